#pragma once

#include <QTimer>

// A periodic timer whose switch-on keeps a running period: QTimer::start() on an
// active timer would restart it, which would let a held button starve a tick.
// Its periods are exact: Qt's default coarse timers may fire up to 5 % early.
class IntervalTimer : public QTimer
{
public:
    IntervalTimer(int intervalMs, bool enabled, QObject *parent);

    bool Enabled() const { return isActive(); }
    void SetEnabled(bool on);
};
