#include "session/PhotoImage.h"

#include <QPainter>

PhotoImage::PhotoImage(QWidget *parent)
    : QWidget(parent)
{
}

void PhotoImage::SetOpacity(float opacity)
{
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    update();
}

void PhotoImage::SetPositionX(float x)
{
    m_x = x;
    Place();
}

void PhotoImage::SetPositionY(float y)
{
    m_y = y;
    Place();
}

void PhotoImage::SetScaleX(float scale)
{
    m_scaleX = scale;
    Place();
}

void PhotoImage::SetScaleY(float scale)
{
    m_scaleY = scale;
    Place();
}

void PhotoImage::SetSize(QSizeF size)
{
    m_width = float(size.width());
    m_height = float(size.height());
    Place();
}

void PhotoImage::SetPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

QRectF PhotoImage::Area() const
{
    return QRectF(m_x, m_y, double(m_width) * m_scaleX, double(m_height) * m_scaleY);
}

void PhotoImage::Place()
{
    m_placing = true;
    setGeometry(Area().toAlignedRect());
    m_placing = false;
    // A move by a fraction of a unit keeps the pixel rectangle, and setGeometry
    // then repaints nothing.
    update();
}

void PhotoImage::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_placing)
        return;
    m_x = float(x());
    m_y = float(y());
}

void PhotoImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_placing)
        return;
    m_width = float(width()) / m_scaleX;
    m_height = float(height()) / m_scaleY;
}

void PhotoImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull() || m_opacity <= 0)
        return;
    const QRectF area = Area().translated(-QPointF(pos()));
    const QSizeF pictureSize = m_picture.deviceIndependentSize();
    const QSizeF fitted = pictureSize.scaled(area.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), fitted);
    target.moveCenter(area.center());

    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, m_picture, QRectF(m_picture.rect()));
}
