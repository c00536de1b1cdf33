#include "session/AnimationClock.h"

#include "session/FloatAnimation.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace {
constexpr int frameMs = 16;
}

AnimationClock &AnimationClock::instance()
{
    // Owned by the application, so that its timer goes before the event loop does.
    static QPointer<AnimationClock> clock;
    if (!clock)
        clock = new AnimationClock(QCoreApplication::instance());
    return *clock;
}

AnimationClock::AnimationClock(QObject *parent)
    : QObject(parent)
{
    m_frameTimer.setInterval(frameMs);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &AnimationClock::Frame);
    m_elapsed.start();
}

double AnimationClock::Now() const
{
    return m_manual ? m_manualNow : double(m_elapsed.nsecsElapsed()) / 1e9;
}

void AnimationClock::UseManualTime()
{
    m_manualNow = Now();
    m_manual = true;
}

void AnimationClock::Advance(double seconds)
{
    m_manualNow += seconds;
    Frame();
}

void AnimationClock::Add(FloatAnimation *animation)
{
    m_animations.push_back(animation);
}

void AnimationClock::Remove(FloatAnimation *animation)
{
    m_animations.erase(std::remove(m_animations.begin(), m_animations.end(), animation), m_animations.end());
}

void AnimationClock::Wake()
{
    if (!m_frameTimer.isActive())
        m_frameTimer.start();
}

void AnimationClock::Frame()
{
    const double now = Now();
    // Those that ended before this frame go first: after a long gap between frames
    // their stop values must not cover an animation that still runs.
    for (auto it = m_animations.rbegin(); it != m_animations.rend(); ++it) {
        if ((*it)->Running() && (*it)->EndedBefore(now))
            (*it)->Advance(now);
    }
    bool anyRunning = false;
    for (auto it = m_animations.rbegin(); it != m_animations.rend(); ++it) {
        if (!(*it)->Running())
            continue;
        (*it)->Advance(now);
        anyRunning = anyRunning || (*it)->Running();
    }
    if (!anyRunning)
        m_frameTimer.stop();
}
