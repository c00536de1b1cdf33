#include "session/PhotoImage.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The opacity in the 256 steps a frame can show.
int OpacityLevel(float opacity)
{
    return qRound(std::clamp(opacity, 0.0f, 1.0f) * 255);
}

// Whether, along one axis, a picture drawn over [fromStart, fromStart + fromLength]
// and now over [toStart, toLength] moves a point visible within [0, extent] by
// limit or more. The farthest moving visible points are the ends of the visible span.
bool MovesVisiblyAlong(qreal fromStart, qreal fromLength, qreal toStart, qreal toLength, qreal extent, qreal limit)
{
    const qreal low = std::max<qreal>(0, fromStart);
    const qreal high = std::min(extent, fromStart + fromLength);
    if (low >= high || fromLength <= 0) // nothing showed along this axis
        return std::max<qreal>(0, toStart) < std::min(extent, toStart + toLength);
    for (const qreal point : {low, high}) {
        const qreal moved = toStart + (point - fromStart) * toLength / fromLength;
        if (std::abs(moved - point) >= limit)
            return true;
    }
    return false;
}

// White minus each colour, for premultiplied pixels: each channel becomes the
// alpha minus itself, so the negative drawn at any opacity over the inverted
// backdrop is exactly the inversion of the picture drawn over the backdrop.
void InvertPremultiplied(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *pixel = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (auto *end = pixel + image.width(); pixel != end; ++pixel) {
            const int alpha = qAlpha(*pixel);
            *pixel = qRgba(alpha - qRed(*pixel), alpha - qGreen(*pixel), alpha - qBlue(*pixel), alpha);
        }
    }
}

} // namespace

PhotoImage::PhotoImage(QWidget *parent)
    : QWidget(parent)
{
    // Growing moves nothing already drawn, and the new strips lie outside the
    // backdrop: the picture itself asks for the frames it needs.
    setAttribute(Qt::WA_StaticContents);
}

void PhotoImage::SetOpacity(float opacity)
{
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    Repaint();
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
    m_resampled = QImage();
    Repaint();
}

void PhotoImage::SetInverted(bool inverted)
{
    if (inverted == m_inverted)
        return;
    m_inverted = inverted;
    if (!m_resampled.isNull())
        InvertPremultiplied(m_resampled);
    update();
}

QRectF PhotoImage::Area() const
{
    return QRectF(m_x, m_y, double(m_width) * m_scaleX, double(m_height) * m_scaleY);
}

PhotoImage::Look PhotoImage::CurrentLook() const
{
    Look look;
    look.opacity = m_picture.isNull() ? 0 : m_opacity;
    look.picture = m_picture.cacheKey();
    const QRectF area = Area();
    look.target = QRectF(QPointF(), m_picture.deviceIndependentSize().scaled(area.size(), Qt::KeepAspectRatio));
    look.target.moveCenter(area.center());
    return look;
}

void PhotoImage::Place()
{
    m_placing = true;
    setGeometry(Area().toAlignedRect());
    m_placing = false;
    Repaint();
}

QRect PhotoImage::Backdrop() const
{
    return parentWidget() ? parentWidget()->rect() : geometry();
}

bool PhotoImage::MovesVisibly(const QRectF &from, const QRectF &to) const
{
    const QRect backdrop = Backdrop();
    const qreal pixel = 1 / devicePixelRatioF();
    return MovesVisiblyAlong(from.x(), from.width(), to.x(), to.width(), backdrop.width(), pixel)
           || MovesVisiblyAlong(from.y(), from.height(), to.y(), to.height(), backdrop.height(), pixel);
}

void PhotoImage::Repaint()
{
    const Look now = CurrentLook();
    const int level = OpacityLevel(now.opacity);
    if (now.picture != m_painted.picture || level != OpacityLevel(m_painted.opacity)
        || (level > 0 && MovesVisibly(m_painted.target, now.target)))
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

void PhotoImage::Resample(const QRectF &target, const QRect &area)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(area.size()) * ratio).toSize();
    if (m_resampled.size() != pixels)
        m_resampled = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_resampled.setDevicePixelRatio(ratio);
    if (!target.contains(QRectF(area)))
        m_resampled.fill(Qt::transparent);
    QPainter painter(&m_resampled);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(-QPointF(area.topLeft()));
    painter.drawPixmap(target, m_picture, QRectF(m_picture.rect()));
    painter.end();
    if (m_inverted)
        InvertPremultiplied(m_resampled);
    m_resampledFor = target;
    m_resampledArea = area;
}

void PhotoImage::paintEvent(QPaintEvent *event)
{
    const QRect visible = rect() & Backdrop().translated(-pos());
    // A frame of its own shows the current values, but keeps the place of the
    // last one while the picture has moved less than a pixel since; a part
    // uncovered by something else shows what the rest of the picture still shows.
    if (m_painted.picture != m_picture.cacheKey()) {
        m_painted = CurrentLook();
    } else if ((QRegion(visible) - event->region()).isEmpty()) {
        const Look now = CurrentLook();
        m_painted.opacity = now.opacity;
        if (MovesVisibly(m_painted.target, now.target))
            m_painted.target = now.target;
    }
    if (m_picture.isNull() || OpacityLevel(m_painted.opacity) == 0)
        return;
    const QRect area = Backdrop() & m_painted.target.toAlignedRect();
    if (area.isEmpty())
        return;
    if (m_resampled.isNull() || m_resampledFor != m_painted.target || m_resampledArea != area)
        Resample(m_painted.target, area);
    QPainter painter(this);
    painter.setOpacity(m_painted.opacity);
    painter.drawImage(area.topLeft() - pos(), m_resampled);
}
