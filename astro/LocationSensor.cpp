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
    m_source = m_factory ? m_factory(this) : nullptr;
    if (!m_source)
        return;
    // Some sources report from within startUpdates(); the handler of a report
    // must not run in the middle of the code that switched the sensor on.
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, &LocationSensor::positionUpdated,
            Qt::QueuedConnection);
    m_source->startUpdates();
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
