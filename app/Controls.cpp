#include "app/Controls.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TextLabel::TextLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

void TextLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TextLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void TextLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

GestureRelay::GestureRelay(QWidget *widget)
    : QObject(widget)
{
    widget->grabGesture(Qt::TapAndHoldGesture);
    widget->grabGesture(Qt::PinchGesture);
    widget->installEventFilter(this);
}

GestureRelay *GestureRelay::attach(QWidget *widget)
{
    return new GestureRelay(widget);
}

bool GestureRelay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Gesture)
        return QObject::eventFilter(watched, event);
    auto *gestureEvent = static_cast<QGestureEvent *>(event);
    const auto report = [&](Qt::GestureType type, int id) {
        QGesture *g = gestureEvent->gesture(type);
        if (!g || g->state() != Qt::GestureFinished)
            return;
        TGestureEventInfo info;
        info.GestureID = id;
        bool handled = false;
        emit gesture(info, handled);
        if (handled)
            gestureEvent->accept(g);
    };
    report(Qt::TapAndHoldGesture, igiLongTap);
    report(Qt::PinchGesture, igiZoom);
    return false;
}

RoundRect::RoundRect(QWidget *parent, quint32 fill, qreal radius)
    : QWidget(parent)
    , m_fill(fill)
    , m_radius(radius)
{
}

void RoundRect::SetFill(quint32 argb)
{
    m_fill = argb;
    update();
}

void RoundRect::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_opacity);
    p.setBrush(QColor::fromRgba(m_fill));
    p.setPen(m_hasStroke ? QPen(QColor::fromRgba(m_stroke), 1) : Qt::NoPen);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_ellipse)
        p.drawEllipse(r);
    else
        p.drawRoundedRect(r, m_radius, m_radius);
}

PictureBox::PictureBox(QWidget *parent, Fit fit)
    : QWidget(parent)
    , m_fit(fit)
{
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF size = m_picture.size();
    size.scale(QSizeF(this->size()), m_fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    p.drawPixmap(target, m_picture, QRectF(m_picture.rect()));
}
