/*
 * Draws one bar per recent day of minutes practised, against a dashed line at the planned minutes
 * per day, and keeps an accessible description with the same figures. SetMinutes converts seconds
 * to minutes for at most maxDays of the latest elapsed days and schedules a repaint. paintEvent
 * scales the bars and the plan line together to the tallest of them.
 */
#include "tapas/MinutesChart.h"

#include "tapas/ProgrammeProgress.h"

#include <QPainter>

#include <algorithm>

namespace {

const QColor keptRed = QColor::fromRgba(0xFFFF3F55);
const QColor shortRed = QColor::fromRgba(0xFF8A2A38);
const QColor axisGrey = QColor::fromRgba(0xFF707878);
constexpr int labelHeight = 14;

} // namespace

MinutesChart::MinutesChart(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Minute pe zi față de plan"));
}

void MinutesChart::SetMinutes(const QVector<qint64> &secondsPerDay, int daysElapsed, qint64 plannedMinutes)
{
    // Only the latest days are kept: were maxDays 30 with daysElapsed 40, days 10..39 are taken,
    // and any day past the end of secondsPerDay is left out.
    const int shown = qMin(daysElapsed, maxDays);
    const int first = daysElapsed - shown;
    m_minutes.clear();
    for (int day = first; day < daysElapsed && day < secondsPerDay.size(); ++day)
        m_minutes.append(double(secondsPerDay.at(day)) / 60.0);
    m_planned = plannedMinutes;
    update();

    // The same figures in words, for a screen reader.
    if (m_minutes.isEmpty()) {
        setAccessibleDescription(QStringLiteral("nicio zi încă; plan %1 min pe zi").arg(m_planned));
        return;
    }
    double total = 0;
    for (double minutes : std::as_const(m_minutes))
        total += minutes;
    const QString days = m_minutes.size() == 1
                             ? QStringLiteral("o zi")
                             : QStringLiteral("ultimele ") + CountOf(m_minutes.size(), QStringLiteral("zile"));
    setAccessibleDescription(QStringLiteral("%1: în medie %2 min pe zi, plan %3 min; ultima zi %4 min")
                                 .arg(days)
                                 .arg(qRound64(total / m_minutes.size()))
                                 .arg(m_planned)
                                 .arg(qint64(m_minutes.last())));
}

void MinutesChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -labelHeight);
    painter.setPen(QPen(axisGrey, 1));
    painter.drawLine(area.bottomLeft(), area.bottomRight());

    // The floor of 1 keeps the scale finite when the plan and every day are zero; the factor 1.1
    // leaves a tenth of headroom above the tallest figure.
    const double highest = std::max(
        {double(m_planned), 1.0, m_minutes.isEmpty() ? 0.0 : *std::max_element(m_minutes.cbegin(), m_minutes.cend())});
    const double scale = area.height() / (highest * 1.1);
    if (!m_minutes.isEmpty()) {
        // Bars share the width equally, with a gap of a quarter slot capped at 3 px, split across
        // both sides: a 40 px slot gives a 37 px bar.
        const double slot = area.width() / m_minutes.size();
        const double gap = qMin(3.0, slot / 4);
        painter.setPen(Qt::NoPen);
        for (int day = 0; day < m_minutes.size(); ++day) {
            const double height = m_minutes.at(day) * scale;
            // A day counts as kept only with positive minutes that meet the plan, so a zero day
            // under a zero plan still gets shortRed.
            painter.setBrush(m_minutes.at(day) >= double(m_planned) && m_minutes.at(day) > 0 ? keptRed : shortRed);
            painter.drawRect(QRectF(area.left() + day * slot + gap / 2, area.bottom() - height, slot - gap, height));
        }
    }
    if (m_planned > 0) {
        const double y = area.bottom() - double(m_planned) * scale;
        painter.setPen(QPen(Qt::white, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    QFont small = font();
    small.setPixelSize(10);
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRectF labels(area.left(), area.bottom() + 1, area.width(), labelHeight - 1);
    painter.drawText(labels, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("plan: %1 min pe zi").arg(m_planned));
}
