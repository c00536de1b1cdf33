#pragma once

#include <QString>

// The standard offset from UTC, in hours, of a time-zone entry ("GMT+05:30
// Bombay, …" gives 5.5). A text that is no such entry throws AppError.
double TimeZoneFromText(const QString &text);
