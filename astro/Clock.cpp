/*
 * Hands out the current date-time from a replaceable function-local clock, or from
 * DateTimeValue::now() while that function is empty.
 */
#include "astro/Clock.h"

#include "app/DateTimeValue.h"

namespace {
std::function<double()> &clockInUse()
{
    static std::function<double()> clock;
    return clock;
}
} // namespace

double CurrentDateTime()
{
    const auto &clock = clockInUse();
    return clock ? clock() : DateTimeValue::now();
}

void SetClockForTests(std::function<double()> clock)
{
    clockInUse() = std::move(clock);
}
