#include "tapas/DayCount.h"

#include <cmath>

qint64 WholeDaysBetween(double from, double to)
{
    constexpr qint64 msPerDay = 86400000;
    // Rounded to the millisecond first, so that float noise cannot cost a day.
    const qint64 ms = std::llround(std::fabs(to - from) * msPerDay);
    return ms / msPerDay;
}
