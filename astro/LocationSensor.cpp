#include "astro/LocationSensor.h"

#include <QGeoPositionInfoSource>

LocationSensor::LocationSensor(QObject *parent)
    : QObject(parent)
    , m_factory([](QObject *owner) { return QGeoPositionInfoSource::createDefaultSource(owner); })
{
}

void LocationSensor::SetSourceFactory(SourceFactory factory)
{
    SetActive(false);
    m_factory = std::move(factory);
}

void LocationSensor::SetActive(bool active)
{
    if (active == Active())
        return;
    if (!active) {
        m_source->stopUpdates();
        m_source->deleteLater();
        m_source = nullptr;
        return;
    }
    ++m_switchOns;
    m_source = m_factory ? m_factory(this) : nullptr;
    if (!m_source) {
        QMetaObject::invokeMethod(this, &LocationSensor::tellUnavailable, Qt::QueuedConnection);
        return;
    }
    connect(
        m_source, &QGeoPositionInfoSource::errorOccurred, this,
        [this, source = m_source](QGeoPositionInfoSource::Error error) {
            // A fix that is late may still come; these errors mean none will.
            const bool none = error == QGeoPositionInfoSource::AccessError
                              || error == QGeoPositionInfoSource::ClosedError
                              || error == QGeoPositionInfoSource::UnknownSourceError;
            if (none && source == m_source)
                tellUnavailable();
        },
        Qt::QueuedConnection);
    // Some sources report from within startUpdates(); the handler of a report
    // must not run in the middle of the code that switched the sensor on.
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, &LocationSensor::positionUpdated,
            Qt::QueuedConnection);
    m_source->startUpdates();
}

void LocationSensor::tellUnavailable()
{
    if (m_toldSwitchOn == m_switchOns)
        return;
    m_toldSwitchOn = m_switchOns;
    emit Unavailable();
}

void LocationSensor::positionUpdated(const QGeoPositionInfo &info)
{
    // A report still queued from a source that has been switched off is stale.
    if (sender() != m_source || !info.coordinate().isValid())
        return;
    const TLocationCoord2D previous = m_location;
    m_location = {info.coordinate().latitude(), info.coordinate().longitude()};
    emit LocationChanged(previous, m_location);
}
