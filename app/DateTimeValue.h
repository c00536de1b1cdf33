#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// Date-time values count days since 30 December 1899: the integer part is the
// date, the fraction the time of day. These are the only conversions between
// that double and Qt's date and time types.
namespace DateTimeValue {

double fromDate(QDate date);
double fromTime(QTime time);
double fromDateTime(const QDateTime &dateTime);
double now();

// Invalid beyond about 270 million years from the epoch, or for a value that
// is not finite.
QDate toDate(double value);
// Time of day to the nearest millisecond; a value of whole days gives 00:00:00,
// one that is not finite an invalid time.
QTime toTime(double value);
QDateTime toDateTime(double value);

} // namespace DateTimeValue
