#pragma once

#include <QObject>

#include <functional>

class QGeoPositionInfo;
class QGeoPositionInfoSource;

struct TLocationCoord2D
{
    double Latitude = 0;
    double Longitude = 0;
};

// The device's position, reported after the sensor is switched on. Without a
// position source on the system it never becomes active and never reports;
// that, and a source that refuses or is switched off, is told once per switch-on.
class LocationSensor : public QObject
{
    Q_OBJECT
public:
    // Makes the position source for one switch-on; may give null.
    using SourceFactory = std::function<QGeoPositionInfoSource *(QObject *parent)>;

    explicit LocationSensor(QObject *parent = nullptr);

    // Replaces the system's default source (tests read an NMEA log).
    void SetSourceFactory(SourceFactory factory);

    bool Active() const { return m_source != nullptr; }
    // Each switch-on starts a new source, so switching off and on again brings
    // a fresh report.
    void SetActive(bool active);

signals:
    // Always delivered from the event loop, never from within SetActive.
    void LocationChanged(const TLocationCoord2D &oldLocation, const TLocationCoord2D &newLocation);
    // No position can come: no source, or one that is off or refuses. Also
    // delivered from the event loop; a source that reports later still does.
    void Unavailable();

private:
    void positionUpdated(const QGeoPositionInfo &info);
    void tellUnavailable();

    SourceFactory m_factory;
    QGeoPositionInfoSource *m_source = nullptr;
    TLocationCoord2D m_location;
    int m_switchOns = 0;     // counts switch-ons, so that each is told about at most once
    int m_toldSwitchOn = -1; // the switch-on last told to be unavailable
};
