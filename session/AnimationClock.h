#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <vector>

class FloatAnimation;

// The one frame timer of all float animations: it ticks about 60 times a second
// while any animation runs in sight and stands still otherwise, so an idle window
// costs no CPU. Each frame applies the running animations from the last created to
// the first, so that of two driving the same property the earlier one prevails.
// An animation whose target widget is hidden within its window (a page not shown)
// is out of sight: its values are a function of elapsed time, so it is not driven
// frame by frame but brought to its exact value when its target is shown again;
// the clock only wakes once at its end, so it still ends on time.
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
    // Wakes at the earliest end of the running animations out of sight.
    void SleepUntilEnd(double now);

    QTimer m_frameTimer;
    QTimer m_endTimer;
    QElapsedTimer m_elapsed;
    bool m_manual = false;
    double m_manualNow = 0;
    std::vector<FloatAnimation *> m_animations; // in creation order
};
