/*
 * Drives one writable float property of its target from a start to a stop value along a linear or
 * exponential curve. The animation registers with the shared AnimationClock for its whole life.
 * Start stamps the clock time and writes the start value. The clock, a friend, then calls Advance
 * with later times until the elapsed time reaches the duration, when the stop value is written and
 * running ends. For widget targets, an event filter asks the clock for a frame when the target is
 * shown during a run.
 */
#include "session/FloatAnimation.h"

#include "session/AnimationClock.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

#include <cmath>

FloatAnimation::FloatAnimation(QObject *target, const QByteArray &propertyName, float startValue, float stopValue,
                               double durationSeconds, Interpolation interpolation, bool enabled)
    : QObject(target)
    , m_target(target)
    , m_property(target->metaObject()->property(target->metaObject()->indexOfProperty(propertyName)))
    , m_startValue(startValue)
    , m_stopValue(stopValue)
    , m_duration(durationSeconds)
    , m_interpolation(interpolation)
    , m_enabled(enabled)
{
    Q_ASSERT_X(m_property.isWritable(), "FloatAnimation", propertyName.constData());
    AnimationClock::instance().Add(this);
    if (m_target->isWidgetType())
        m_target->installEventFilter(this);
}

FloatAnimation::~FloatAnimation()
{
    AnimationClock::instance().Remove(this);
}

void FloatAnimation::Start()
{
    m_enabled = true;
    m_running = true;
    AnimationClock &clock = AnimationClock::instance();
    // The start time is read before the write, so the first Advance measures from the frame that
    // showed the start value.
    m_startedAt = clock.Now();
    Write(m_startValue);
    clock.Wake();
}

void FloatAnimation::Stop()
{
    if (!m_running)
        return;
    m_running = false;
    Write(m_stopValue);
}

double FloatAnimation::Progress(Interpolation interpolation, double x)
{
    if (interpolation == Linear)
        return x;
    // At x = 0.5 this gives 2^-5, about 0.031, and at x = 1 exactly 1; near zero the curve is
    // about 0.001, so x <= 0 is pinned to 0.
    return x <= 0 ? 0.0 : std::pow(2.0, 10.0 * (x - 1.0));
}

float FloatAnimation::ValueAt(double seconds) const
{
    // A zero duration makes x = 1 at once. For example, start 1, stop 1.3, duration 20 and linear
    // give 1.15 at 10 seconds.
    const double x = m_duration > 0 ? seconds / m_duration : 1.0;
    if (x >= 1.0)
        return m_stopValue;
    return float(m_startValue + (double(m_stopValue) - m_startValue) * Progress(m_interpolation, std::max(x, 0.0)));
}

void FloatAnimation::Advance(double now)
{
    const double elapsed = now - m_startedAt;
    Write(ValueAt(elapsed));
    // The last write is exactly the stop value, because ValueAt returns it for any x >= 1.
    if (elapsed >= m_duration)
        m_running = false;
}

bool FloatAnimation::InSight() const
{
    if (!m_target->isWidgetType())
        return true;
    const auto *widget = static_cast<const QWidget *>(m_target);
    return widget->isVisibleTo(widget->window());
}

bool FloatAnimation::eventFilter(QObject *watched, QEvent *event)
{
    // Before the shown target is painted; the clock's frame also resumes ticking.
    if (event->type() == QEvent::Show && m_running && watched == m_target)
        AnimationClock::instance().Frame();
    return QObject::eventFilter(watched, event);
}

void FloatAnimation::Write(float value)
{
    m_property.write(m_target, QVariant(value));
}
