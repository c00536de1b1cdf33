/*
 * Loads, saves and compares the place kept in the IniFile's "Astro" section. Load reads each key
 * on its own, falling back to the Defaults() value key by key, and gives nothing when the section
 * is absent. Save writes every key through WriteChangedString. operator== compares the same texts
 * Save would write, so a caller can skip a save that would change nothing.
 */
#include "astro/RememberedPlace.h"

#include "astro/ZoneSummerTime.h"
#include "tapas/IniFile.h"

#include <cmath>
#include <limits>

namespace {

const QString section = QStringLiteral("Astro");
const QString latitudeKey = QStringLiteral("Latitude");
const QString longitudeKey = QStringLiteral("Longitude");
const QString timeZoneKey = QStringLiteral("TimeZone");
const QString byHandKey = QStringLiteral("SummerTimeByHand");
const QString summerTimeKey = QStringLiteral("SummerTime");
const QString placeKey = QStringLiteral("Place");

// The highest summer-time value Load accepts; a larger stored value reads as the default.
constexpr int largestSummerTime = 2;
// No integer of the file can hold this: it marks a missing or unreadable value.
constexpr qint32 unreadable = std::numeric_limits<qint32>::min();

// "." whatever the user's settings, up to 15 significant digits.
QString degreesText(double degrees)
{
    // Both Save and operator== go through this text, so two doubles that differ only past the
    // fifteenth significant digit count as equal; trailing zeros are dropped, e.g. 26.5 gives
    // "26.5".
    return QString::number(degrees, 'g', 15);
}

// Text that does not parse, that is infinite or NaN, or that lies beyond ±limit gives fallback;
// with limit 90 a stored "91" gives the default latitude, while "-90" is kept.
double readDegrees(const IniFile &ini, const QString &key, double limit, double fallback)
{
    bool ok = false;
    const double value = ini.ReadString(section, key, QString()).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && std::fabs(value) <= limit ? value : fallback;
}

// A value outside lowest..highest gives fallback: for the by-hand flag, read with range 0..1 and
// default false (0), a stored 2 reads as false.
int readInteger(const IniFile &ini, const QString &key, int lowest, int highest, int fallback)
{
    const qint32 value = ini.ReadInteger(section, key, unreadable);
    return value != unreadable && value >= lowest && value <= highest ? value : fallback;
}

} // namespace

// Each call builds a fresh value; place stays empty, so the default position has no name.
RememberedPlace RememberedPlace::Defaults()
{
    RememberedPlace defaults;
    // 44 26 12 N, 26 7 43 E, as DMSToDeg reads the window's coordinate texts.
    defaults.latitude = 44.43666666666666;
    defaults.longitude = 26.128611111111113;
    defaults.timeZone = TimeZoneEntries().value(15);
    defaults.summerTimeByHand = false;
    defaults.summerTime = 1;
    return defaults;
}

std::optional<RememberedPlace> RememberedPlace::Load(const IniFile &ini)
{
    // The section name is matched ignoring case.
    if (!ini.ReadSections().contains(section, Qt::CaseInsensitive))
        return std::nullopt;
    const RememberedPlace defaults = Defaults();
    RememberedPlace place;
    place.latitude = readDegrees(ini, latitudeKey, 90, defaults.latitude);
    place.longitude = readDegrees(ini, longitudeKey, 180, defaults.longitude);
    const QString entry = ini.ReadString(section, timeZoneKey, QString());
    // The empty entry of the list has no offset to calculate with.
    place.timeZone = !entry.isEmpty() && IsTimeZoneEntry(entry) ? entry : defaults.timeZone;
    place.summerTimeByHand = readInteger(ini, byHandKey, 0, 1, defaults.summerTimeByHand) == 1;
    place.summerTime = readInteger(ini, summerTimeKey, 0, largestSummerTime, defaults.summerTime);
    // Read with an empty default and not checked: an empty name means none is known.
    place.place = ini.ReadString(section, placeKey, QString());
    return place;
}

// Keys are written one at a time in this order, so a write that throws leaves the keys before it
// already written. The flag goes out as "1" or "0", the only values Load's range of 0..1 accepts.
void RememberedPlace::Save(IniFile &ini) const
{
    ini.WriteChangedString(section, latitudeKey, degreesText(latitude));
    ini.WriteChangedString(section, longitudeKey, degreesText(longitude));
    ini.WriteChangedString(section, timeZoneKey, timeZone);
    ini.WriteChangedString(section, byHandKey, summerTimeByHand ? QStringLiteral("1") : QStringLiteral("0"));
    ini.WriteChangedString(section, summerTimeKey, QString::number(summerTime));
    ini.WriteChangedString(section, placeKey, place);
}

bool RememberedPlace::operator==(const RememberedPlace &other) const
{
    // Equal when the file would not change: degrees as they are written.
    return degreesText(latitude) == degreesText(other.latitude)
           && degreesText(longitude) == degreesText(other.longitude) && timeZone == other.timeZone
           && summerTimeByHand == other.summerTimeByHand && summerTime == other.summerTime && place == other.place;
}
