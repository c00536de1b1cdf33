#pragma once

#include <functional>

// The current local date and time as a date-time value, for the sun data and
// its report. Tests fix the moment.
double CurrentDateTime();
// An empty function brings back the system clock.
void SetClockForTests(std::function<double()> clock);
