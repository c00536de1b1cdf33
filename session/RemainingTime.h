#pragma once

#include <QtGlobal>

// The countdown's remaining time as a time of day in whole milliseconds,
// from 00:00:00 up to, not including, 24:00:00.
namespace RemainingTime {

constexpr qint64 msPerDay = 24LL * 60 * 60 * 1000;

// The remaining time after a signed step: a sum reaching 24 hours wraps around
// to the start of the day; a down step larger than what is left stops at
// 00:00:00, so that holding a down arrow never jumps to the previous day.
qint64 afterStep(qint64 remainingMs, qint64 stepMs);

} // namespace RemainingTime
