#include "app/FittedTextLabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Keeps the digits off the label's edges.
constexpr int sidePadding = 4;

int advance(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

FittedTextLabel::FittedTextLabel(const QString &text, QWidget *parent)
    : TextLabel(text, parent)
{
}

QRect FittedTextLabel::TextRect() const
{
    return contentsRect().adjusted(sidePadding, 0, -sidePadding, 0);
}

QFont FittedTextLabel::DisplayFont() const
{
    QFont shown = font();
    const int width = TextRect().width();
    if (advance(shown, text()) <= width)
        return shown;
    // A narrower face keeps the type large; only then does the size give way.
    shown.setStretch(QFont::Condensed);
    int size = shown.pixelSize();
    const int wide = advance(shown, text());
    if (wide > width && wide > 0)
        size = qMax(1, size * width / wide);
    shown.setPixelSize(size);
    while (size > 1 && advance(shown, text()) > width)
        shown.setPixelSize(--size);
    return shown;
}

QSize FittedTextLabel::sizeHint() const
{
    return minimumSizeHint();
}

QSize FittedTextLabel::minimumSizeHint() const
{
    // Any width will do: the type follows it.
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(QLatin1Char('0')) + 2 * sidePadding, metrics.height());
}

void FittedTextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(DisplayFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(TextRect(), int(alignment()), text());
}
