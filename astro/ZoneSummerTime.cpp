#include "astro/ZoneSummerTime.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

struct ZoneRow
{
    const char *entry; // UTF-8, exactly as the list holds it
    const char *zone;  // IANA id, or "" where no city of the entry keeps the entry's offset
};

// Where the cities of one entry disagree about summer time, the row takes the
// one most of the entry's people live by, and says so.
const ZoneRow zoneRows[] = {
    // Kwajalein and Eniwetok keep +12 now; no inhabited place keeps -12.
    {"GMT-12:00 Eniwetok, Kwajalein", ""},
    {"GMT-11:00 Midway Island, Samoa", "Pacific/Pago_Pago"},
    {"GMT-10:00 Hawaii", "Pacific/Honolulu"},
    {"GMT-09:00 Alaska", "America/Anchorage"},
    {"GMT-08:00 Pacific Time (US & Canada); Tijuana", "America/Los_Angeles"},
    // Most of Mountain Time keeps summer time; Arizona does not.
    {"GMT-07:00 Mountain Time (US & Canada), Arizona", "America/Denver"},
    // Most of Central Time keeps summer time; Mexico City and Saskatchewan do not.
    {"GMT-06:00 Central Time (US & Canada), Mexico City, Tegucigalpa, Saskatchewan", "America/Chicago"},
    {"GMT-05:00 Eastern Time (US & Canada), Indiana(East), Bogota, Lima ", "America/New_York"},
    {"GMT-04:00 Atlantic Time (Canada), Caracas, La Paz", "America/Halifax"},
    {"GMT-03:30 Newfoundland", "America/St_Johns"},
    {"GMT-03:00 Brasilia, Buenos Aires, GeorgeTown", "America/Sao_Paulo"},
    // A stretch of ocean, no city.
    {"GMT-02:00 Mid-Atlantic", ""},
    {"GMT-01:00 Azores, Cape Verdes Is.", "Atlantic/Azores"},
    {"GMT-00:00 GMT, Dublin, Edinburgh, London, Lisbon, Monrovia, Casablanca", "Europe/London"},
    {"GMT+01:00 Berlin, Stockholm, Rome, Bern, Brussels, Vienna, Paris, Madrid, Amsterdam, Prague, Warsaw, Budapest",
     "Europe/Berlin"},
    {"GMT+02:00 București, Athens, Helsinki, Istanbul, Cairo, Eastern Europe, Harare, Pretoria, Israel",
     "Europe/Bucharest"},
    {"GMT+03:00 Baghdad, Kuwait, Nairobi, Riyadh, Moscow, St. Petersburg, Kazan, Volgograd", "Asia/Baghdad"},
    {"GMT+03:30 Tehran", "Asia/Tehran"},
    {"GMT+04:00 Abu Dhabi, Muscat, Tbilisi", "Asia/Tbilisi"},
    {"GMT+04:30 Kabul", "Asia/Kabul"},
    {"GMT+05:00 Islamabad, Karachi, Ekaterinburg, Tashkent", "Asia/Karachi"},
    {"GMT+05:30 Bombay, Calcutta, Madras, New Delhi, Colombo", "Asia/Kolkata"},
    // Almaty keeps +5 since 2024.
    {"GMT+06:00 Almaty, Dahka", "Asia/Dhaka"},
    {"GMT+07:00 Bangkok, Jakarta, Hanoi", "Asia/Bangkok"},
    // Beijing's zone; Urumqi keeps +6.
    {"GMT+08:00 Beijing, Chongquing, Urumqi, Hong Kong, Perth, Singapore, Taipei", "Asia/Shanghai"},
    {"GMT+09:00 Tokyo, Osaka, Sapporo, Seoul, Yakutsk", "Asia/Tokyo"},
    // Adelaide keeps summer time; Darwin does not.
    {"GMT+09:30 Adelaide, Darwin", "Australia/Adelaide"},
    // Sydney, Melbourne and Hobart keep summer time; Brisbane and the rest do not.
    {"GMT+10:00 Brisbane, Melbourne, Sydney, Guam, Port Moresby, Vladivostok, Hobart", "Australia/Sydney"},
    {"GMT+11:00 Magadan, Solomon Is., New Caledonia", "Asia/Magadan"},
    // New Zealand keeps summer time; Fiji and Kamchatka do not.
    {"GMT+12:00 Fiji, Kamchatka, Marshall Is., Wellington, Auckland", "Pacific/Auckland"},
    {"", ""},
};

const ZoneRow *rowFor(const QString &entryText)
{
    const QByteArray entry = entryText.toUtf8();
    for (const ZoneRow &row : zoneRows) {
        if (entry == row.entry)
            return &row;
    }
    return nullptr;
}

constexpr int largestSummerTime = 2;

} // namespace

QStringList TimeZoneEntries()
{
    QStringList entries;
    for (const ZoneRow &row : zoneRows)
        entries << QString::fromUtf8(row.entry);
    return entries;
}

bool IsTimeZoneEntry(const QString &entryText)
{
    return rowFor(entryText) != nullptr;
}

QString TimeZoneIdForEntry(const QString &entryText)
{
    const ZoneRow *row = rowFor(entryText);
    return row ? QString::fromLatin1(row->zone) : QString();
}

int SummerTimeHours(const QString &entryText, QDate date)
{
    const QString id = TimeZoneIdForEntry(entryText);
    if (id.isEmpty() || !date.isValid())
        return 0;
    const QTimeZone zone(id.toLatin1());
    if (!zone.isValid())
        return 0;
    // Clocks change at night: noon tells how the day's sun is read.
    const QDateTime noon(date, QTime(12, 0), zone);
    const int seconds = zone.offsetFromUtc(noon) - zone.standardTimeOffset(noon);
    const int hours = int(std::lround(seconds / 3600.0));
    return std::clamp(hours, 0, largestSummerTime);
}
