#include "SolarPosition.h"

#include <cmath>
#include <cstdint>

namespace {
// Day 0 of the date-time values, 1899-12-30, counted from 0000-03-01 of the
// proleptic Gregorian calendar (the origin of the era arithmetic below).
constexpr std::int64_t DateTimeEpoch = 693899;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Years start on 1 March here, so the leap day is the last day of a year.
std::int64_t YearOfDay(std::int64_t days)
{
    const std::int64_t z = days + DateTimeEpoch;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t year = yearOfEra + era * 400;
    return shiftedMonth >= 10 ? year + 1 : year;
}

// Date-time value of 31 December of the given year.
std::int64_t LastDayOfYear(std::int64_t year)
{
    // 31 December is day 305 of a March-based year.
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + 305;
    return era * 146097 + dayOfEra - DateTimeEpoch;
}
}

int DayOfYearNumber(double DateTime)
{
    const auto days = static_cast<std::int64_t>(std::trunc(DateTime));
    const double previousYearEnd = static_cast<double>(LastDayOfYear(YearOfDay(days) - 1));
    return static_cast<int>(std::trunc(DateTime - previousYearEnd));
}
