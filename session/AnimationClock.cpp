#include "session/AnimationClock.h"

#include "session/FloatAnimation.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cmath>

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
    m_endTimer.setSingleShot(true);
    m_endTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_endTimer, &QTimer::timeout, this, &AnimationClock::Frame);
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
    m_endTimer.stop();
    if (!m_frameTimer.isActive())
        m_frameTimer.start();
}

void AnimationClock::SleepUntilEnd(double now)
{
    double earliest = -1;
    for (const FloatAnimation *animation : m_animations) {
        if (animation->Running() && (earliest < 0 || animation->EndsAt() < earliest))
            earliest = animation->EndsAt();
    }
    if (earliest < 0) {
        m_endTimer.stop();
        return;
    }
    // Never early: an animation ends only once its whole duration has passed.
    m_endTimer.start(std::max(1, int(std::ceil((earliest - now) * 1000))));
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
    bool anyInSight = false;
    for (auto it = m_animations.rbegin(); it != m_animations.rend(); ++it) {
        // Out of sight, one is left alone until it reaches its end.
        if (!(*it)->Running() || (!(*it)->InSight() && now < (*it)->EndsAt()))
            continue;
        (*it)->Advance(now);
        anyInSight = anyInSight || (*it)->Running();
    }
    if (anyInSight) {
        Wake();
        return;
    }
    m_frameTimer.stop();
    SleepUntilEnd(now);
}
