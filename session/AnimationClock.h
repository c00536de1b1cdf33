#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <vector>

class FloatAnimation;

// The one frame timer of all float animations: it ticks about 60 times a second
// while any animation runs and stands still otherwise, so an idle window costs no
// CPU. Each frame applies the running animations from the last created to the
// first, so that of two driving the same property the earlier one prevails.
class AnimationClock : public QObject
{
    Q_OBJECT
public:
    static AnimationClock &instance();

    // Seconds on a monotonic clock.
    double Now() const;
    bool Ticking() const { return m_frameTimer.isActive(); }

    // Tests: from now on the clock moves only by Advance, which then runs a frame.
    void UseManualTime();
    void Advance(double seconds);

private:
    friend class FloatAnimation;

    explicit AnimationClock(QObject *parent);
    void Add(FloatAnimation *animation);
    void Remove(FloatAnimation *animation);
    // An animation has started: frames are needed.
    void Wake();
    void Frame();

    QTimer m_frameTimer;
    QElapsedTimer m_elapsed;
    bool m_manual = false;
    double m_manualNow = 0;
    std::vector<FloatAnimation *> m_animations; // in creation order
};
