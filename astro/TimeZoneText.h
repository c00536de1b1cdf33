#pragma once

#include <QString>

// Zone offset in hours of a time-zone list entry such as "GMT+05:30 Bombay, …";
// throws AppError when the entry has no whole hour where the offset stands.
double TimeZoneFromText(const QString &text);
