#include "astro/SummerTimeChoice.h"

#include "astro/RememberedPlace.h"
#include "astro/ZoneSummerTime.h"
#include "solar/SolarPosition.h"

namespace {

// A place is what the coordinate edits show: a position remembered with more
// digits than the edits hold is still the same place.
QString coordinateText(double degrees)
{
    return QString::fromStdString(SignedCoordinateText(degrees));
}

} // namespace

void SummerTimeChoice::SetByHand(int hours)
{
    m_byHand = true;
    m_handHours = hours;
    m_anchored = false;
}

void SummerTimeChoice::Restore(const RememberedPlace &place)
{
    m_byHand = place.summerTimeByHand;
    m_handHours = place.summerTime;
    m_anchored = true;
    m_entry = place.timeZone;
    m_latitude = coordinateText(place.latitude);
    m_longitude = coordinateText(place.longitude);
}

int SummerTimeChoice::HoursFor(const QString &entry, double latitude, double longitude, QDate date)
{
    const QString latitudeText = coordinateText(latitude);
    const QString longitudeText = coordinateText(longitude);
    if (m_anchored && (entry != m_entry || latitudeText != m_latitude || longitudeText != m_longitude))
        m_byHand = false;
    m_anchored = true;
    m_entry = entry;
    m_latitude = latitudeText;
    m_longitude = longitudeText;
    return m_byHand ? m_handHours : SummerTimeHours(entry, date);
}
