/*
 * Turns a planned value into a "0 / N min" label; zero or a negative value gives empty text.
 */
#include "tapas/ExerciseTag.h"

QString PlannedValueText(qint64 plannedValue)
{
    return plannedValue > 0 ? QStringLiteral("0 / %1 min").arg(plannedValue) : QString();
}
