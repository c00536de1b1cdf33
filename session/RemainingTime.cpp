/*
 * Adds a signed step to the remaining time, stopping at zero and wrapping at 24 hours.
 */
#include "session/RemainingTime.h"

namespace RemainingTime {

qint64 afterStep(qint64 remainingMs, qint64 stepMs)
{
    const qint64 sum = remainingMs + stepMs;
    if (sum < 0)
        return 0;
    return sum % msPerDay;
}

} // namespace RemainingTime
