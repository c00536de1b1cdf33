#pragma once

#include <QGraphicsEffect>

class PhotoImage;
class RoundRect;

// Inverts the colours of the backdrop it is set on and of the photograph in it:
// a black backdrop turns white and the photograph shows as its negative. What it
// covers draws the inversion itself, each part once per switch (the backdrop its
// negative colour, the photograph a negative of its resampled picture), instead of
// the whole backdrop being copied and inverted in every frame.
class InvertEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit InvertEffect(QObject *parent = nullptr);

    // Lets backdrop, the widget this effect is set on, and photo follow the switch.
    void Cover(RoundRect *backdrop, PhotoImage *photo);

protected:
    void draw(QPainter *painter) override;
};
