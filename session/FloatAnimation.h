#pragma once

#include <QByteArray>
#include <QObject>

// Animates one float property of its parent from a start to a stop value.
class FloatAnimation : public QObject
{
    Q_OBJECT
public:
    enum Interpolation { Linear, Exponential };

    FloatAnimation(QObject *target, const QByteArray &propertyName, float startValue, float stopValue,
                   double durationSeconds, Interpolation interpolation, bool enabled);

    bool Enabled() const;
    bool Running() const;
    void Start();
    void Stop();
};
