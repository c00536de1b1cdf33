#include "app/LeftToRightLabel.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

LeftToRightLabel::LeftToRightLabel(const QString &text, QWidget *parent)
    : TextLabel(text, parent)
{
    setLayoutDirection(Qt::LeftToRight);
}

QString LeftToRightLabel::IsolatedLines(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    constexpr QChar firstStrongIsolate(0x2068), popDirectionalIsolate(0x2069);
    QStringList lines = text.split(lineBreak);
    for (QString &line : lines)
        line = firstStrongIsolate + line + popDirectionalIsolate;
    return lines.join(QLatin1Char('\n'));
}

void LeftToRightLabel::paintEvent(QPaintEvent *)
{
    // QLabel would take its alignment and direction from the first strong
    // letter of the whole text, so one right-to-left place name would turn all
    // the lines.
    QPainter painter(this);
    painter.setLayoutDirection(Qt::LeftToRight);
    const Qt::Alignment absolute = (alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft | Qt::AlignAbsolute;
    style()->drawItemText(&painter, contentsRect(), int(absolute), palette(), isEnabled(), IsolatedLines(text()),
                          foregroundRole());
}
