#pragma once

#include <QByteArray>
#include <QMetaProperty>
#include <QObject>

// Animates one float property of its parent from a start to a stop value over a
// duration, driven by the shared AnimationClock. The exponential curve eases in:
// progress 2^(10(x - 1)) for the elapsed fraction x, 0 at x = 0.
class FloatAnimation : public QObject
{
    Q_OBJECT
public:
    enum Interpolation { Linear, Exponential };

    FloatAnimation(QObject *target, const QByteArray &propertyName, float startValue, float stopValue,
                   double durationSeconds, Interpolation interpolation, bool enabled);
    ~FloatAnimation() override;

    // The enabled flag only records the description: nothing starts by itself.
    // With no photograph loaded yet a start at load would animate nothing visible
    // and only keep the frame timer busy for twenty seconds.
    bool Enabled() const { return m_enabled; }
    bool Running() const { return m_running; }
    // Applies the start value at once and runs to the stop value; sets the enabled flag.
    void Start();
    // Ends a running animation on its stop value; does nothing to one that is not running.
    void Stop();

    // The progress of the curve at elapsed fraction x (0 to 1) of the duration.
    static double Progress(Interpolation interpolation, double x);
    // The value the property takes `seconds` after the start.
    float ValueAt(double seconds) const;

private:
    friend class AnimationClock;

    // Moves the property to its value at clock time now; ends on the stop value.
    void Advance(double now);
    bool EndedBefore(double now) const { return now - m_startedAt > m_duration; }
    double EndsAt() const { return m_startedAt + m_duration; }
    // Whether the target can be seen: not a widget hidden within its window.
    bool InSight() const;
    // A target shown again is brought to the current values at once.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void Write(float value);

    QObject *m_target;
    QMetaProperty m_property;
    float m_startValue;
    float m_stopValue;
    double m_duration;
    Interpolation m_interpolation;
    bool m_enabled;
    bool m_running = false;
    double m_startedAt = 0;
};
