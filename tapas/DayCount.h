#pragma once

#include <QtGlobal>

// Whole days between two date-time values, either order: the absolute
// difference in milliseconds divided by a day's, the fraction dropped.
qint64 WholeDaysBetween(double from, double to);
