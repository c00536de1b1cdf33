#include "app/DateTimeValue.h"

#include <cmath>

namespace {
const QDate epoch(1899, 12, 30);
constexpr qint64 msPerDay = 86400000;
}

namespace DateTimeValue {

double fromDate(QDate date)
{
    return double(epoch.daysTo(date));
}

double fromTime(QTime time)
{
    return double(time.msecsSinceStartOfDay()) / msPerDay;
}

double fromDateTime(const QDateTime &dateTime)
{
    return fromDate(dateTime.date()) + fromTime(dateTime.time());
}

double now()
{
    return fromDateTime(QDateTime::currentDateTime());
}

QDate toDate(double value)
{
    // Before the epoch the fraction still counts forward from the day's start,
    // so the day is the truncated part, as the value's own convention has it.
    return epoch.addDays(qint64(std::trunc(value)));
}

QTime toTime(double value)
{
    return toDateTime(value).time();
}

QDateTime toDateTime(double value)
{
    const double fraction = std::fabs(value - std::trunc(value));
    const qint64 ms = qint64(std::llround(fraction * msPerDay));
    // Rounding may reach the next midnight: carry it into the date.
    return QDateTime(toDate(value), QTime(0, 0)).addMSecs(ms);
}

} // namespace DateTimeValue
