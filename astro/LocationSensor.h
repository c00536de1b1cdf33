#pragma once

#include <QObject>

struct TLocationCoord2D
{
    double Latitude = 0;
    double Longitude = 0;
};

// The device's position, reported after the sensor is switched on.
class LocationSensor : public QObject
{
    Q_OBJECT
public:
    explicit LocationSensor(QObject *parent = nullptr);

    bool Active() const;
    void SetActive(bool active);

signals:
    void LocationChanged(const TLocationCoord2D &oldLocation, const TLocationCoord2D &newLocation);
};
