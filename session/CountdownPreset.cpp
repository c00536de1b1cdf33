#include "session/CountdownPreset.h"

#include "session/RemainingTime.h"

namespace {
constexpr qint64 secondMs = 1000;
constexpr qint64 minuteMs = 60 * secondMs;
} // namespace

qint64 PlannedCountdownMs(qint64 plannedMinutes, qint64 practisedSeconds)
{
    // A plan read from a hand-edited file may be anything: bounded before multiplying.
    const qint64 lastSecondMs = RemainingTime::msPerDay - secondMs;
    const qint64 plannedMs = qMin(qMax<qint64>(plannedMinutes, 0), lastSecondMs / minuteMs + 1) * minuteMs;
    const qint64 leftMs = plannedMs - qMin(qMax<qint64>(practisedSeconds, 0), plannedMs / secondMs) * secondMs;
    return qMin(qMax(leftMs, minuteMs), lastSecondMs);
}
