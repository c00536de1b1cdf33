#include "astro/PlaceMemory.h"

#include "solar/SolarPosition.h"

namespace {

bool samePosition(const RememberedPlace &a, const RememberedPlace &b)
{
    return SignedCoordinateText(a.latitude) == SignedCoordinateText(b.latitude)
           && SignedCoordinateText(a.longitude) == SignedCoordinateText(b.longitude);
}

} // namespace

std::optional<RememberedPlace> PlaceMemory::Start(const IniFile &ini)
{
    m_last = RememberedPlace::Load(ini);
    return m_last;
}

bool PlaceMemory::Calculated(IniFile &ini, RememberedPlace place)
{
    if (!m_last) {
        // Without a remembered place the window's own starting place, named or
        // not, is nothing worth writing: a new user's folder stays as it was.
        const RememberedPlace start = RememberedPlace::Defaults();
        if (samePosition(place, start) && place.timeZone == start.timeZone && !place.summerTimeByHand)
            return false;
    } else {
        if (place.place.isEmpty() && samePosition(place, *m_last))
            place.place = m_last->place;
        if (place == *m_last)
            return false;
    }
    // Remembered only once written: a refused write is tried again next time.
    place.Save(ini);
    m_last = place;
    return true;
}

QString PlaceName(const QString &searchText)
{
    if (searchText == QLatin1String("Serviciu indisponibil!")
        || searchText == QStringLiteral("Coordonate invalide! Corectați vă rog!"))
        return QString();
    return searchText;
}
