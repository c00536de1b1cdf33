/*
 * Sets up a precise periodic timer. SetEnabled starts it only when it is stopped, so a running
 * period is kept.
 */
#include "app/IntervalTimer.h"

IntervalTimer::IntervalTimer(int intervalMs, bool enabled, QObject *parent)
    : QTimer(parent)
{
    setTimerType(Qt::PreciseTimer);
    setInterval(intervalMs);
    SetEnabled(enabled);
}

void IntervalTimer::SetEnabled(bool on)
{
    if (!on)
        stop();
    else if (!isActive())
        start();
}
