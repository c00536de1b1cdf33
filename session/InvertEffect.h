#pragma once

#include <QGraphicsEffect>

// Inverts the colours of the widget it is set on (and of that widget's children):
// a black backdrop turns white and a photograph shows as its negative.
class InvertEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit InvertEffect(QObject *parent = nullptr);

protected:
    void draw(QPainter *painter) override;
};
