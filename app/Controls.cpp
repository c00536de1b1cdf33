#include "app/Controls.h"

#include "app/RenderedPictures.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QSysInfo>
#include <QTimer>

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

void TextLabel::SetPressable(Press press)
{
    m_pressable = true;
    m_press = press;
    // Reached with Tab; a click leaves the focus where it was, as before.
    setFocusPolicy(Qt::TabFocus);
}

void TextLabel::Activate()
{
    if (!m_pressable || !isEnabled())
        return;
    if (m_press == Press::DoubleClick)
        emit doubleClicked();
    else
        emit clicked();
}

// Space acts on release and Enter at once, as on Qt's own buttons; a held key
// acts once.
void TextLabel::keyPressEvent(QKeyEvent *event)
{
    if (m_pressable && event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Space:
            if (!event->isAutoRepeat())
                m_spaceDown = true;
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!event->isAutoRepeat())
                Activate();
            event->accept();
            return;
        default: break;
        }
    }
    QLabel::keyPressEvent(event);
}

void TextLabel::keyReleaseEvent(QKeyEvent *event)
{
    if (m_pressable && event->key() == Qt::Key_Space) {
        event->accept();
        if (event->isAutoRepeat() || !m_spaceDown)
            return;
        m_spaceDown = false;
        Activate();
        return;
    }
    QLabel::keyReleaseEvent(event);
}

void TextLabel::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    if (m_pressable && parentWidget())
        parentWidget()->update();
}

void TextLabel::focusOutEvent(QFocusEvent *event)
{
    // Space let go elsewhere is no press here.
    m_spaceDown = false;
    QLabel::focusOutEvent(event);
    if (m_pressable && parentWidget())
        parentWidget()->update();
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

void RoundRect::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (m_radius <= 0 && !m_ellipse && !m_hasStroke && m_opacity >= 1) {
        // A plain rectangle, such as the session screen's backdrop under every
        // frame of its photograph: a fill of the repainted part, no outline to smooth.
        p.fillRect(event->rect(), QColor::fromRgba(m_fill));
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_opacity);
    p.setBrush(QColor::fromRgba(m_fill));
    p.setPen(m_hasStroke ? QPen(QColor::fromRgba(m_stroke), 1) : Qt::NoPen);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_ellipse)
        p.drawEllipse(r);
    else
        p.drawRoundedRect(r, m_radius, m_radius);
    if (HoldsFocusedPressable())
        paintFocusRing(p);
}

bool RoundRect::HoldsFocusedPressable() const
{
    // Marks show while the keyboard is in use, as the style's own focus marks do.
    const auto *text = qobject_cast<const TextLabel *>(QApplication::focusWidget());
    return text && text->IsPressable() && text->parentWidget() == this
           && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

// The button whose text has the focus wears a white ring on its edge, inside a
// black one: it shows on the black page and on every fill of the design.
void RoundRect::paintFocusRing(QPainter &p) const
{
    p.setOpacity(1.0);
    p.setBrush(Qt::NoBrush);
    const QRectF outer = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(Qt::white, 3));
    p.drawRoundedRect(outer, m_radius, m_radius);
    const QRectF inner = outer.adjusted(2.5, 2.5, -2.5, -2.5);
    const qreal innerRadius = qMax<qreal>(0, m_radius - 2.5);
    p.setPen(QPen(Qt::black, 1));
    p.drawRoundedRect(inner, innerRadius, innerRadius);
}

PictureBox::PictureBox(QWidget *parent, Fit fit)
    : QWidget(parent)
    , m_fit(fit)
{
}

PictureBox::~PictureBox() = default;

void PictureBox::SetPictureFile(const QString &fileName, Keep keep)
{
    m_file = fileName;
    m_keep = keep;
    m_kept = false;
    m_renderer.reset();
    m_sourceHash.clear();
    m_rendered = QPixmap();
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_file.isEmpty())
        return;
    if (!m_renderer) {
        QFile source(m_file);
        const QByteArray svg = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
        if (m_keep == Keep::AcrossStarts)
            m_sourceHash = QCryptographicHash::hash(svg, QCryptographicHash::Sha1).toHex();
        m_renderer = std::make_unique<QSvgRenderer>(svg);
    }
    if (!m_renderer->isValid())
        return;
    QSizeF size = m_renderer->defaultSize();
    size.scale(QSizeF(this->size()), m_fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF picture(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    // Only what the widget shows is rendered: a covering picture loses its
    // overhang. Whole pixels, so that the picture keeps its place to a fraction.
    const QRect shown = picture.intersected(QRectF(rect())).toAlignedRect() & rect();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(shown.size()) * ratio).toSize();
    if (pixels.isEmpty())
        return;
    if (m_rendered.size() != pixels) {
        QImage image = renderShown(picture.translated(-QPointF(shown.topLeft())), pixels, ratio);
        image.setDevicePixelRatio(ratio);
        m_rendered = QPixmap::fromImage(std::move(image));
    }
    QPainter p(this);
    p.drawPixmap(shown.topLeft(), m_rendered);
}

QImage PictureBox::renderShown(const QRectF &picture, QSize pixels, qreal ratio)
{
    // Only a box's first rendering, the size a start shows, is looked up and
    // kept: a box being resized would otherwise read and write the file again
    // at every step, and the next start would find the last size, not its own.
    const bool keep = m_keep == Keep::AcrossStarts && !m_kept;
    QString keptFile;
    QByteArray key;
    if (keep) {
        m_kept = true;
        keptFile = RenderedPictureFile(QFileInfo(m_file).completeBaseName());
        // Everything the pixels depend on; another Qt may render differently.
        key = m_sourceHash + ' ' + QByteArray::number(picture.x(), 'g', 17) + ' '
              + QByteArray::number(picture.y(), 'g', 17) + ' ' + QByteArray::number(picture.width(), 'g', 17) + ' '
              + QByteArray::number(picture.height(), 'g', 17) + ' ' + QByteArray::number(ratio, 'g', 17) + ' '
              + qVersion() + (QSysInfo::ByteOrder == QSysInfo::LittleEndian ? " le" : " be");
        QImage kept = LoadRenderedPicture(keptFile, key, pixels);
        if (!kept.isNull())
            return kept;
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter render(&image);
    m_renderer->render(&render, picture);
    render.end();
    // Written once the frame is on screen, not before.
    if (keep)
        QTimer::singleShot(0, this, [keptFile, key, image] { StoreRenderedPicture(keptFile, key, image); });
    return image;
}
