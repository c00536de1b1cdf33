#pragma once

#include <QtGlobal>

// An exercise item's Tag packs its planned value and a kind digit:
// Tag = planned value × 10 + kind digit. The kind digit says what the planned
// value counts: repetitions for the exercises practised with the counter,
// minutes for every other.
constexpr qint64 minutesKind = 0;
constexpr qint64 repetitionsKind = 1;
// The largest plans: 1008 rounds of a mala, five hours.
constexpr qint64 maxPlannedRepetitions = 1008;
constexpr qint64 maxPlannedMinutes = 300;

// Truncating remainder: a negative Tag has a negative digit.
inline qint64 KindDigit(qint64 tag)
{
    return tag % 10;
}
// The truncated quotient, made non-negative.
inline qint64 PlannedValue(qint64 tag)
{
    return qAbs(tag / 10);
}
inline qint64 ExerciseTag(qint64 kindDigit, qint64 plannedValue)
{
    return kindDigit + plannedValue * 10;
}
inline bool CountsRepetitions(qint64 tag)
{
    return KindDigit(tag) > 0;
}
