#include "session/CountdownPreset.h"

#include "app/ExerciseItem.h"
#include "app/MainPublic.h"
#include "app/Tag.h"
#include "session/ExerciseName.h"
#include "session/RemainingTime.h"
#include "tapas/ExerciseTag.h"
#include "tapas/PracticeJournal.h"

#include <QListWidgetItem>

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

qint64 TMainForm::CountdownPresetMs(const QListWidgetItem *item) const
{
    // Only the current programme's plan counts, and only a plan in minutes.
    const qint64 tag = Tag(item);
    if (!m_rememberedTapas || item->data(AccessoryRole).toInt() != aMore || CountsRepetitions(tag)
        || PlannedValue(tag) <= 0)
        return 0;
    const QString exercise = ExerciseName(item->text());
    qint64 practisedSeconds = 0;
    for (const Practice &practice : TodaysPractice()) {
        if (practice.exercise == exercise && practice.unit == PracticeUnit::Minutes)
            practisedSeconds += practice.amount;
    }
    return PlannedCountdownMs(PlannedValue(tag), practisedSeconds);
}
