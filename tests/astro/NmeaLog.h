#pragma once

#include "astro/LocationSensor.h"

#include <QFile>
#include <QNmeaPositionInfoSource>

// Position sources that replay an NMEA log from its start at every switch-on.
inline LocationSensor::SourceFactory nmeaLogSource(const QString &logFile)
{
    return [logFile](QObject *owner) -> QGeoPositionInfoSource * {
        auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, owner);
        auto *log = new QFile(logFile, source);
        if (!log->open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(logFile));
        source->setDevice(log);
        return source;
    };
}
