#pragma once

#include <QWidget>

// The session screen's photograph: drawn with its own opacity, scaled about its
// top-left corner and placed relative to its parent (the backdrop).
class PhotoImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(float Opacity READ Opacity WRITE SetOpacity)
    Q_PROPERTY(float PositionX READ PositionX WRITE SetPositionX)
    Q_PROPERTY(float PositionY READ PositionY WRITE SetPositionY)
    Q_PROPERTY(float ScaleX READ ScaleX WRITE SetScaleX)
    Q_PROPERTY(float ScaleY READ ScaleY WRITE SetScaleY)
public:
    explicit PhotoImage(QWidget *parent);

    float Opacity() const;
    void SetOpacity(float opacity);
    float PositionX() const;
    void SetPositionX(float x);
    float PositionY() const;
    void SetPositionY(float y);
    float ScaleX() const;
    void SetScaleX(float scale);
    float ScaleY() const;
    void SetScaleY(float scale);
};
