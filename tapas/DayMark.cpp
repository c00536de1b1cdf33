/*
 * Draws a calendar day as a shape chosen by its state, with an optional number and a today frame,
 * plus a legend widget that reuses the same painter for each state in legendStates. PaintDayMark
 * saves and restores the painter, so the caller's pen, brush, font and hints survive the call. The
 * legend lays the states out in three columns of 26-pixel rows, each mark followed by its
 * DayStateText.
 */
#include "tapas/DayMark.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor practisedRed = QColor::fromRgba(0xFFFF3F55);
const QColor partialOrange = QColor::fromRgba(0xFFFFA726);
const QColor missedGrey = QColor::fromRgba(0xFF8A9A9A);
const QColor futureGrey = QColor::fromRgba(0xFF707878);

// The order matters twice: it sets each state's place in the legend, and the accessible
// description fills %1 to %5 from it.
constexpr DayState legendStates[] = {DayState::Practised, DayState::Partial, DayState::Missed, DayState::Today,
                                     DayState::Future};
constexpr int legendColumns = 3;
constexpr int legendRowHeight = 26;

} // namespace

void PaintDayMark(QPainter &painter, const QRectF &cell, DayState state, bool today, const QString &number)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A square centred in the cell, 3 pixels in from each end of its shorter side.
    const qreal side = qMin(cell.width(), cell.height()) - 6;
    const QRectF mark(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
    QColor text = Qt::white;
    switch (state) {
    case DayState::Practised:
        painter.setPen(Qt::NoPen);
        painter.setBrush(practisedRed);
        painter.drawEllipse(mark);
        break;
    case DayState::Partial: {
        const QRectF ring = mark.adjusted(1.5, 1.5, -1.5, -1.5);
        QPainterPath lower;
        lower.moveTo(ring.center());
        // Qt angles run counter-clockwise from three o'clock, so starting at 180 and sweeping 180
        // fills the lower half; the 3-pixel ring is drawn over it.
        lower.arcTo(ring, 180, 180);
        lower.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(partialOrange.darker(160));
        painter.drawPath(lower);
        painter.setPen(QPen(partialOrange, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ring);
        break;
    }
    case DayState::Missed: {
        const QRectF square = mark.adjusted(3, 3, -3, -3);
        painter.setPen(QPen(missedGrey.darker(150), 2));
        painter.drawLine(square.bottomLeft(), square.topRight());
        painter.setPen(QPen(missedGrey, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(square);
        text = missedGrey;
        break;
    }
    // Nothing drawn here: the frame below shows it, and its number stays white.
    case DayState::Today: break;
    case DayState::Future:
        painter.setPen(Qt::NoPen);
        painter.setBrush(futureGrey);
        // Under the number, or in its place where none is shown.
        painter.drawEllipse(QPointF(mark.center().x(), number.isEmpty() ? mark.center().y() : mark.bottom() - 2), 1.8,
                            1.8);
        text = futureGrey;
        break;
    }
    if (today || state == DayState::Today) {
        painter.setPen(QPen(Qt::white, 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(cell.adjusted(2, 2, -2, -2), 6, 6);
    }
    if (!number.isEmpty()) {
        QFont font = painter.font();
        font.setBold(state == DayState::Practised || state == DayState::Today || today);
        painter.setFont(font);
        painter.setPen(text);
        painter.drawText(mark, Qt::AlignCenter, number);
    }
    painter.restore();
}

DayMarkLegend::DayMarkLegend(QWidget *parent)
    : QWidget(parent)
{
    QStringList words;
    for (DayState state : legendStates)
        words << DayStateText(state);
    // A screen reader gets the shapes in words.
    setAccessibleName(QStringLiteral("Legenda calendarului"));
    setAccessibleDescription(QStringLiteral("disc roșu plin: %1; cerc portocaliu pe jumătate plin: %2; pătrat gri "
                                            "tăiat: %3; chenar alb: %4; punct gri: %5")
                                 .arg(words.at(0), words.at(1), words.at(2), words.at(3), words.at(4)));
}

QSize DayMarkLegend::sizeHint() const
{
    // Five states in three columns: (5 + 2) / 3 = 2 rows, 52 pixels high.
    const int rows = (int(std::size(legendStates)) + legendColumns - 1) / legendColumns;
    return QSize(350, rows * legendRowHeight);
}

void DayMarkLegend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int columnWidth = width() / legendColumns;
    int n = 0;
    for (DayState state : legendStates) {
        // Example: the fourth state, n = 3, goes to column 0 of row 1.
        const QRect place((n % legendColumns) * columnWidth, (n / legendColumns) * legendRowHeight, columnWidth,
                          legendRowHeight);
        // A 30 by 26 cell gives a 20-pixel mark, and the text starts 4 pixels past the cell; with
        // no number, the future dot sits at the mark's centre.
        const QRectF mark(place.left(), place.top(), legendRowHeight + 4, legendRowHeight);
        PaintDayMark(painter, mark, state, false, QString());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(place.adjusted(legendRowHeight + 8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         DayStateText(state));
        ++n;
    }
}
