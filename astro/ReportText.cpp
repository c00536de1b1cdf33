/*
 * Builds the astro screen's texts from one TSunPos result. SunPosReportLines gives the report as a
 * list of lines in a fixed order: heading, sunrise and sunset or the calculator's message, civil
 * twilight or its message, solar noon, equation of time, declination, a blank line, then the
 * present moment's azimuth, altitude and position vector. GeoLocationText gives the location
 * label. Angles go through DegToDMS; dates, times and formatted numbers go through the
 * RegionalSettings passed in.
 */
#include "astro/ReportText.h"

#include "app/RegionalSettings.h"
#include "astro/BrahmaMuhurta.h"
#include "astro/ClockText.h"

namespace {

// Wraps the std::string that DegToDMS returns for the QString texts below.
QString dms(double angle)
{
    return QString::fromStdString(DegToDMS(angle));
}

} // namespace

QStringList SunPosReportLines(const TSunPos &r, double longitude, double latitude, double moment,
                              const T3DVector &vector, const RegionalSettings &settings)
{
    const QString date = settings.formatShortDate(moment);
    // Each number uses the same settings; the formats are printf-style width and precision, such
    // as "%6.1f" for one decimal in six places.
    const auto number = [&settings](const char *format, double value) { return settings.formatNumber(format, value); };

    QStringList lines;
    lines << QStringLiteral("SUNPOS: Longitude:") + dms(longitude) + QStringLiteral(", Latitude:") + dms(latitude)
                 + QStringLiteral("  ") + date;
    // An empty errmsg means there are sunrise and sunset times to show. Otherwise the message
    // replaces both lines, finishing the sentence "For <date> the sun …". The Brahma muhurta line
    // appears in both branches.
    if (r.errmsg.empty()) {
        lines << QStringLiteral("Sunrise:     ") + ClockText(r.sunrise) + QStringLiteral(", Azimuth ")
                     + number("%6.1f", r.sunriseangle) + QStringLiteral(" degrees from North");
        lines << BrahmaMuhurtaText(r);
        lines << QStringLiteral("Sunset:      ") + ClockText(r.sunset) + QStringLiteral(", Azimuth ")
                     + number("%6.1f", r.sunsetangle) + QStringLiteral(" degrees from North");
    } else {
        lines << QStringLiteral("For ") + date + QStringLiteral(" the sun ") + QString::fromStdString(r.errmsg);
        lines << BrahmaMuhurtaText(r);
    }
    // Civil twilight has its own message, checked apart from errmsg, so sunrise and civil twilight
    // can each succeed or fail on their own.
    if (r.civilerrmsg.empty()) {
        lines << QStringLiteral("Civil Twilight - AM (For VFR pilots  - 6 degrees below horizon) :     ")
                     + ClockText(r.Civilsunrise);
        lines << QStringLiteral("Civil Twilight - PM (For VFR pilots - 6 degrees below horizon:      ")
                     + ClockText(r.Civilsunset);
    } else {
        lines << QStringLiteral("Civil Twilight - For ") + date + QStringLiteral(" there is ")
                     + QString::fromStdString(r.civilerrmsg);
    }
    // midday is in hours, and dividing by 24 gives the day fraction passed to formatLongTime; e.g.
    // 12.5 gives 0.520833…, which is half past twelve.
    lines << QStringLiteral("Solar noon: ") + settings.formatLongTime(r.midday / 24) + QStringLiteral(", Azimuth: ")
                 + dms(r.middayaz) + QStringLiteral(", Altitude:") + dms(r.middayalt);
    lines << QStringLiteral("Eq of time:  ") + number("%4.2f", r.EqOfTimeMinutes) + QStringLiteral(" minutes")
                 + QStringLiteral(" This is the amount that sun position varies from average because ")
                 + QStringLiteral(" earth's equator and orbit do not lie in the same plane and the ")
                 + QStringLiteral("because the earth's orbit is slightly elliptical.");
    // South of the equator in the northern winter: the sign tells which.
    lines << QStringLiteral("Declination: ") + QString::fromStdString(SignedCoordinateText(r.declination))
                 + QStringLiteral(" degrees(D M S).  The angle of the sun today ")
                 + QStringLiteral("if observed from the equator (because the earth's axis is tilted relative to ")
                 + QStringLiteral("it's orbit)");
    // An empty line separates the day's figures from those of the present moment.
    lines << QString();
    lines << settings.formatLongTime(moment) + QStringLiteral(" local time,  Azimuth: ") + number("%5.1f", r.az)
                 + QStringLiteral(", Altitude: ") + number("%5.1f", r.alt) + QStringLiteral(",  ");
    lines << QStringLiteral("Position Vector (E,N,Up): ") + number("%6.3f", vector.x) + QLatin1Char(',')
                 + number("%6.3f", vector.y) + QLatin1Char(',') + number("%6.3f", vector.z);
    return lines;
}

// Only an empty text or the service's failure message gives the unknown-place wording. Any other
// text is shown as it is, including the coordinates' error message.
QString GeoLocationText(const QString &searchText, double longitude, double latitude)
{
    const bool unknown = searchText.isEmpty() || searchText == QLatin1String("Serviciu indisponibil!");
    const QString place = unknown ? QStringLiteral("< Locație Necunoscută! >") : searchText;
    // Only a strictly positive value gets "Nord" or "Est", so a latitude of exactly 0 shows "Sud"
    // and a longitude of 0 shows "Vest". The lines are joined by CR LF.
    return QStringLiteral("%1\r\nLatitudine: %2 %3\r\nLongitudine: %4 %5")
        .arg(place, dms(latitude), latitude > 0 ? QStringLiteral("Nord") : QStringLiteral("Sud"), dms(longitude),
             longitude > 0 ? QStringLiteral("Est") : QStringLiteral("Vest"));
}
