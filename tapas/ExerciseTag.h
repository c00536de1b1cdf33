#pragma once

#include <QString>
#include <QtGlobal>

// An exercise item's Tag packs its planned value and a kind digit:
// Tag = planned value × 10 + kind digit.

// Truncating remainder: a negative Tag has a negative digit.
inline qint64 KindDigit(qint64 tag) { return tag % 10; }
// The truncated quotient, made non-negative.
inline qint64 PlannedValue(qint64 tag) { return qAbs(tag / 10); }
inline qint64 ExerciseTag(qint64 kindDigit, qint64 plannedValue) { return kindDigit + plannedValue * 10; }

// The item's detail text: empty until a planned value above 0 is applied.
QString PlannedValueText(qint64 plannedValue);
