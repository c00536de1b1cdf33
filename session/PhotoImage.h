#pragma once

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

// The session screen's photograph: drawn with its own opacity, scaled about its
// top-left corner and placed relative to its parent (the backdrop). Position, size
// and scale are kept in floats, as the animations move them in fractions of a
// unit; the widget's geometry is the rectangle they cover, rounded outwards. A
// geometry set from outside becomes the position and the unscaled size.
//
// The animations change these values about sixty times a second, yet the drawn
// photograph moves by a few pixels a second: a change is painted only once it
// would move a visible point of the photograph by a whole device pixel or change
// its opacity by one step of 1/255, measured from what was last painted. A painted
// frame shows the exact current values, each of place and opacity as soon as it
// has changed visibly. The photograph is kept resampled at its drawn place for
// the part the backdrop shows, so a frame that changes only the opacity is one blit.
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

    float Opacity() const { return m_opacity; }
    void SetOpacity(float opacity);
    float PositionX() const { return m_x; }
    void SetPositionX(float x);
    float PositionY() const { return m_y; }
    void SetPositionY(float y);
    float ScaleX() const { return m_scaleX; }
    void SetScaleX(float scale);
    float ScaleY() const { return m_scaleY; }
    void SetScaleY(float scale);
    // The unscaled size of the picture area.
    QSizeF Size() const { return QSizeF(m_width, m_height); }
    void SetSize(QSizeF size);

    // Shown scaled to fit the picture area, centred, with its proportions kept.
    const QPixmap &Picture() const { return m_picture; }
    void SetPicture(const QPixmap &picture);
    // Shows the picture's negative (for a backdrop turned to its own negative).
    void SetInverted(bool inverted);

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // What a frame shows: where the picture is drawn, in the parent's
    // coordinates, and how opaque.
    struct Look
    {
        QRectF target;
        float opacity = 0;
        qint64 picture = 0;
    };

    // The drawn area in the parent's coordinates.
    QRectF Area() const;
    Look CurrentLook() const;
    void Place();
    // Asks for a frame when the current values would change a pixel of the last one.
    void Repaint();
    // The part of the parent's coordinates that can show the picture.
    QRect Backdrop() const;
    // Whether the picture drawn at to instead of from moves any visible point by a device pixel.
    bool MovesVisibly(const QRectF &from, const QRectF &to) const;
    // The picture drawn at target, for area of the parent.
    void Resample(const QRectF &target, const QRect &area);

    QPixmap m_picture;
    float m_opacity = 1;
    float m_x = 0;
    float m_y = 0;
    float m_width = 0;
    float m_height = 0;
    float m_scaleX = 1;
    float m_scaleY = 1;
    bool m_placing = false;
    bool m_inverted = false;

    Look m_painted; // what the last frame showed
    QImage m_resampled;
    QRectF m_resampledFor;
    QRect m_resampledArea;
};
