#include "app/DateTimeValue.h"

#include <cmath>

namespace {
const QDate epoch(1899, 12, 30);
constexpr qint64 msPerDay = 86400000;
// About 270 million years either way: a date-time counts milliseconds in 64 bits.
constexpr double maxDays = 1e11;

// The fraction's milliseconds, to the nearest one: may reach a whole day.
qint64 roundedMsOfDay(double value)
{
    return std::llround(std::fabs(value - std::trunc(value)) * msPerDay);
}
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
    const double days = std::trunc(value);
    // Beyond what a date-time holds (or not a number) there is no date.
    if (!(std::fabs(days) <= maxDays))
        return QDate();
    return epoch.addDays(qint64(days));
}

QTime toTime(double value)
{
    if (!std::isfinite(value))
        return QTime();
    // Rounding may reach the next midnight, which is the start of a day.
    return QTime::fromMSecsSinceStartOfDay(int(roundedMsOfDay(value) % msPerDay));
}

QDateTime toDateTime(double value)
{
    const QDate date = toDate(value);
    if (!date.isValid())
        return QDateTime();
    // Rounding may reach the next midnight: carry it into the date.
    return QDateTime(date, QTime(0, 0)).addMSecs(roundedMsOfDay(value));
}

} // namespace DateTimeValue
