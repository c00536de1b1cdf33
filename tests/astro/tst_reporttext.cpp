/*
 * Checks the texts the astro code builds from a sun-position calculation: the full report for a
 * place and moment, the report when the sun never rises or never sets, the signed declination, the
 * Brahma muhurta window, the location label and the clock text of an hour value. Most tests
 * construct a TSunPos from longitude, latitude, moment, zone 2, a summer-time value and a day.
 * They then compare what SunPosReportLines, BrahmaMuhurtaText, GeoLocationText or ClockText return
 * with literal expected strings. The decimal separator is global state: useLocale sets the current
 * RegionalSettings and then the separator taken from them, and cleanup puts both back to the C
 * locale after each run.
 */
#include "app/DateTimeValue.h"
#include "app/RegionalSettings.h"
#include "astro/BrahmaMuhurta.h"
#include "astro/ClockText.h"
#include "astro/ReportText.h"

#include <QtTest>

namespace {

// Bucharest in decimal degrees: 26 + 7/60 + 43/3600 = 26.128611… and 44 + 26/60 + 12/3600 =
// 44.436666…, which is why the expected texts read "26  7 43.00" and "44 26 12.00".
const double bucharestLongitude = 26.128611111111113;
const double bucharestLatitude = 44.43666666666666;

double at(int year, int month, int day, int hour, int minute)
{
    // Builds a local date and time with zero seconds and turns it into the double that TSunPos,
    // the report and the regional formatting functions take as a moment.
    return DateTimeValue::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute)));
}

// Numbers in report and DMS texts follow one separator: "#" in the expected texts.
QString withSeparator(QString text, const QString &separator)
{
    // The parameter is a copy, so replacing every '#' leaves the caller's literal as it was; with
    // "," the text "43#00" becomes "43,00".
    return text.replace(QLatin1Char('#'), separator);
}

} // namespace

// Data-driven tests: QtTest runs each slot once per row added by the slot of the same name with
// the _data suffix, and calls cleanup after each of those runs.
class TestReportText : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void bucharestReport_data();
    void bucharestReport();
    void sunNeverRisesOrSets_data();
    void sunNeverRisesOrSets();
    void declinationLine_data();
    void declinationLine();
    void brahmaMuhurta_data();
    void brahmaMuhurta();
    void locationLabel_data();
    void locationLabel();
    void clockText_data();
    void clockText();
    void absurdTypedCoordinates_data();
    void absurdTypedCoordinates();

private:
    void useLocale(const QLocale &locale);
};

void TestReportText::useLocale(const QLocale &locale)
{
    // The settings are made current first because the next line reads the separator back from
    // RegionalSettings::current(), which keeps the two in step; the QChar becomes a QString only
    // to reach std::string.
    RegionalSettings::setCurrent(RegionalSettings(locale));
    SetDecimalSeparator(QString(RegionalSettings::current().decimalSeparator()).toStdString());
}

void TestReportText::cleanup()
{
    // Returning to the C locale leaves "." as the separator for the tests that set no locale and
    // expect "43.00" literally; without it the Romanian row of bucharestReport would leave "," in
    // force for them.
    useLocale(QLocale::c());
}

void TestReportText::bucharestReport_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    // The rows differ only in locale: US English writes fractions with "." and Romanian with ",",
    // while the expected lines are otherwise the same apart from the date and long times the
    // locale formats.
    QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates) << ".";
    QTest::newRow("decimal comma") << QLocale(QLocale::Romanian, QLocale::Romania) << ",";
}

void TestReportText::bucharestReport()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    useLocale(locale);
    const RegionalSettings &settings = RegionalSettings::current();
    // Noon on 21 June 2018; the calculation uses zone 2 with one hour of summer time, and its day
    // is the same date as the moment.
    const double moment = at(2018, 6, 21, 12, 0);
    T3DVector vector;
    // The same vector object is given to the constructor and then to SunPosReportLines, whose last
    // line prints the position vector.
    const TSunPos r(bucharestLongitude, bucharestLatitude, moment, 2, 1, DateTimeValue::fromDate(QDate(2018, 6, 21)),
                    vector);

    const QStringList lines = SunPosReportLines(r, bucharestLongitude, bucharestLatitude, moment, vector, settings);

    // The date and the long times come from the settings, so each row expects its own locale's
    // formats rather than a fixed text.
    const QString date = settings.formatShortDate(moment);
    // Twelve lines in order. Clock times are in 12-hour form in both locales; only numbers with a
    // fraction take the separator. The Brahma muhurta line follows from the sunrise: 05:30 minus 1
    // h 36 min is 03:54, and 48 minutes later is 04:42.
    const QStringList expected = {
        withSeparator("SUNPOS: Longitude: 26  7 43#00, Latitude: 44 26 12#00  ", separator) + date,
        withSeparator("Sunrise:     05:30 AM, Azimuth   56#1 degrees from North", separator),
        "Brahma muhurta: 03:54 AM – 04:42 AM",
        withSeparator("Sunset:      09:03 PM, Azimuth  303#9 degrees from North", separator),
        "Civil Twilight - AM (For VFR pilots  - 6 degrees below horizon) :     04:53 AM",
        "Civil Twilight - PM (For VFR pilots - 6 degrees below horizon:      09:40 PM",
        "Solar noon: " + settings.formatLongTime(DateTimeValue::fromTime(QTime(13, 16, 59)))
            + withSeparator(", Azimuth: 180  0  0#00, Altitude: 69  0 44#05", separator),
        withSeparator("Eq of time:  -1#50 minutes This is the amount that sun position varies from average because  "
                      "earth's equator and orbit do not lie in the same plane and the because the earth's orbit is "
                      "slightly elliptical.",
                      separator),
        withSeparator("Declination:  23 26 56#05 degrees(D M S).  The angle of the sun today if observed from the "
                      "equator (because the earth's axis is tilted relative to it's orbit)",
                      separator),
        "",
        settings.formatLongTime(moment) + withSeparator(" local time,  Azimuth: 136#8, Altitude:  63#8,  ", separator),
        withSeparator("Position Vector (E,N,Up):  0#684, 0#729, 0#934", separator),
    };
    // Comparing the whole list checks the number and order of the lines as well as each text.
    QCOMPARE(lines, expected);
}

void TestReportText::sunNeverRisesOrSets_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("sunLine");
    QTest::addColumn<QStringList>("twilightLines");
    // Polar day expects one twilight line naming the date, polar night two twilight lines with
    // times, so the number of lines before "Solar noon" differs between the rows.
    QTest::newRow("polar day") << QDate(2018, 6, 21) << " the sun Sun never sets"
                               << QStringList{"Civil Twilight - For %1 there is no Civil Sunset"};
    QTest::newRow("polar night")
        << QDate(2018, 12, 21) << " the sun Sun never rises"
        << QStringList{"Civil Twilight - AM (For VFR pilots  - 6 degrees below horizon) :     10:11 AM",
                       "Civil Twilight - PM (For VFR pilots - 6 degrees below horizon:      02:17 PM"};
}

void TestReportText::sunNeverRisesOrSets()
{
    QFETCH(QDate, day);
    QFETCH(QString, sunLine);
    QFETCH(QStringList, twilightLines);
    const RegionalSettings &settings = RegionalSettings::current();
    // The moment is another day than the one computed: the texts show the moment's date.
    const double moment = at(2019, 3, 4, 9, 15);
    const QString momentDate = settings.formatShortDate(moment);
    T3DVector vector;
    // Latitude 70 north in both rows; summer time is 1 for the June day and 0 otherwise, chosen
    // from the month of the calculation day.
    const TSunPos r(bucharestLongitude, 70, moment, 2, day.month() == 6 ? 1 : 0, DateTimeValue::fromDate(day), vector);

    const QStringList lines = SunPosReportLines(r, bucharestLongitude, 70, moment, vector, settings);

    // The separator is "." because this test sets no locale and cleanup leaves the C locale;
    // latitude 70 shows as "70  0  0.00".
    QCOMPARE(lines.at(0), "SUNPOS: Longitude: 26  7 43.00, Latitude: 70  0  0.00  " + momentDate);
    QCOMPARE(lines.at(1), "For " + momentDate + sunLine);
    QCOMPARE(lines.at(2), "Brahma muhurta: --:-- – --:--");
    // Twilight lines start at index 3, after the SUNPOS, sun and Brahma muhurta lines; "%1" is
    // replaced by the moment's date in a copy, since at() gives a const reference.
    for (int i = 0; i < twilightLines.size(); ++i)
        QCOMPARE(lines.at(3 + i), QString(twilightLines.at(i)).replace("%1", momentDate));
    // The line right after the last twilight line must be the solar noon line, so no extra line
    // may sit between them.
    QVERIFY(lines.at(3 + twilightLines.size()).startsWith("Solar noon: "));
}

void TestReportText::declinationLine_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("declination");
    // The north value carries a leading space in place of a sign; "-0 54 26.70" shows the minus
    // kept even when the whole degrees are zero.
    QTest::newRow("June: north, no sign") << QDate(2018, 6, 21) << " 23 26 56.05";
    QTest::newRow("December: south") << QDate(2026, 12, 13) << "-23 13  4.05";
    QTest::newRow("December solstice") << QDate(2018, 12, 21) << "-23 26 59.56";
    QTest::newRow("just south of the equator in March") << QDate(2018, 3, 20) << "-0 54 26.70";
}

void TestReportText::declinationLine()
{
    QFETCH(QDate, day);
    QFETCH(QString, declination);
    const double moment = at(2019, 3, 4, 9, 15);
    T3DVector vector;
    const TSunPos r(bucharestLongitude, bucharestLatitude, moment, 2, 0, DateTimeValue::fromDate(day), vector);

    const QStringList lines =
        SunPosReportLines(r, bucharestLongitude, bucharestLatitude, moment, vector, RegionalSettings::current());

    const QString line = "Declination: " + declination + " degrees(D M S).  The angle of the sun today ";
    // filter keeps the lines containing "Declination: ", and value(0) yields an empty string when
    // there is none, so a missing line fails the comparison instead of reading past the list;
    // left() limits the check to the start of the line.
    QCOMPARE(lines.filter("Declination: ").value(0).left(line.size()), line);
    // Every other angle keeps its unsigned text.
    QVERIFY(lines.at(0).startsWith("SUNPOS: Longitude: 26  7 43.00, Latitude: 44 26 12.00  "));
}

void TestReportText::brahmaMuhurta_data()
{
    // Sunrise in hours, written into the float field of the calculation so that only this value
    // and errmsg decide the text.
    QTest::addColumn<double>("sunrise");
    QTest::addColumn<QString>("errmsg");
    QTest::addColumn<QString>("text");
    // Each window starts 1 h 36 min before sunrise and lasts 48 minutes: a sunrise at 7:41 gives
    // 06:05 to 06:53, and one at 1:00 gives 11:24 PM to 12:12 AM, crossing midnight.
    QTest::newRow("Bucharest in December") << 7 + 41 / 60.0 << ""
                                           << "Brahma muhurta: 06:05 AM – 06:53 AM";
    QTest::newRow("seconds dropped as in the sunrise") << 5.510869 << ""
                                                       << "Brahma muhurta: 03:54 AM – 04:42 AM";
    QTest::newRow("across noon") << 13.0 << ""
                                 << "Brahma muhurta: 11:24 AM – 12:12 PM";
    QTest::newRow("begins the evening before") << 1.0 << ""
                                               << "Brahma muhurta: 11:24 PM – 12:12 AM";
    QTest::newRow("wholly the evening before") << 0.5 << ""
                                               << "Brahma muhurta: 10:54 PM – 11:42 PM";
    // A sunrise of 24.5 h gives the same window as 0.5 h.
    QTest::newRow("sunrise after midnight of the next day") << 24.5 << ""
                                                            << "Brahma muhurta: 10:54 PM – 11:42 PM";
    // The polar rows keep sunrise 0.0 yet expect dashes, so a non-empty errmsg decides over the
    // hour.
    QTest::newRow("polar day") << 0.0 << "Sun never sets"
                               << "Brahma muhurta: --:-- – --:--";
    QTest::newRow("polar night") << 0.0 << "Sun never rises"
                                 << "Brahma muhurta: --:-- – --:--";
}

void TestReportText::brahmaMuhurta()
{
    QFETCH(double, sunrise);
    QFETCH(QString, errmsg);
    QFETCH(QString, text);
    T3DVector vector;
    // Not const, because the next two lines overwrite the sunrise and message the constructor
    // computed.
    TSunPos r(bucharestLongitude, bucharestLatitude, at(2018, 6, 21, 12, 0), 2, 1,
              DateTimeValue::fromDate(QDate(2018, 6, 21)), vector);
    r.sunrise = float(sunrise);
    r.errmsg = errmsg.toStdString();
    QCOMPARE(BrahmaMuhurtaText(r), text);
}

void TestReportText::locationLabel_data()
{
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<QString>("label");
    // The label is the search text, then latitude and longitude in degrees, minutes and seconds
    // with a hemisphere word, joined by "\r\n".
    QTest::newRow("place found") << "București, România" << bucharestLongitude << bucharestLatitude
                                 << "București, România\r\nLatitudine:  44 26 12.00 Nord\r\n"
                                    "Longitudine:  26  7 43.00 Est";
    // Sydney's -33.8688 gives 33°, 0.8688 × 60 = 52.128 minutes and 0.128 × 60 = 7.68 seconds,
    // shown as "33 52  7.68 Sud" with no sign; 151.2093 gives 151 12 33.48 the same way.
    QTest::newRow("south and east, each under its own name")
        << "Sydney NSW, Australia" << 151.2093 << -33.8688
        << "Sydney NSW, Australia\r\nLatitudine:  33 52  7.68 Sud\r\nLongitudine: 151 12 33.48 Est";
    QTest::newRow("north and west") << "New York, NY, USA" << -74.0060 << 40.7128
                                    << "New York, NY, USA\r\nLatitudine:  40 42 46.08 Nord\r\n"
                                       "Longitudine:  74  0 21.60 Vest";
    // Exactly zero counts as south and west, so only positive values get Nord and Est.
    QTest::newRow("zero is south and west")
        << "x" << 0.0 << 0.0 << "x\r\nLatitudine:   0  0  0.00 Sud\r\nLongitudine:   0  0  0.00 Vest";
    // An empty box and the service-unavailable text both give the unknown-location text, while the
    // invalid-coordinates message and text with "%1" or "%2" stay as typed, so the search text is
    // not used as a format pattern.
    QTest::newRow("empty box") << "" << 1.5 << 2.5
                               << "< Locație Necunoscută! >\r\nLatitudine:   2 30  0.00 Nord\r\n"
                                  "Longitudine:   1 30  0.00 Est";
    QTest::newRow("service unavailable")
        << "Serviciu indisponibil!" << 1.5 << 2.5
        << "< Locație Necunoscută! >\r\nLatitudine:   2 30  0.00 Nord\r\nLongitudine:   1 30  0.00 Est";
    QTest::newRow("invalid coordinates message is a place text")
        << "Coordonate invalide! Corectați vă rog!" << 1.5 << 2.5
        << "Coordonate invalide! Corectați vă rog!\r\nLatitudine:   2 30  0.00 Nord\r\n"
           "Longitudine:   1 30  0.00 Est";
    QTest::newRow("place text with percent signs") << "%2 %1" << 1.5 << 2.5
                                                   << "%2 %1\r\nLatitudine:   2 30  0.00 Nord\r\n"
                                                      "Longitudine:   1 30  0.00 Est";
}

void TestReportText::locationLabel()
{
    QFETCH(QString, searchText);
    QFETCH(double, longitude);
    QFETCH(double, latitude);
    QFETCH(QString, label);
    QCOMPARE(GeoLocationText(searchText, longitude, latitude), label);
}

void TestReportText::clockText_data()
{
    QTest::addColumn<double>("hours");
    QTest::addColumn<QString>("text");
    // 5.999 h is 5:59:56, shown as 05:59, so seconds are dropped rather than rounded; 24 h and
    // 1e20 h both show 12:00 AM.
    QTest::newRow("Bucharest sunrise") << 5.5 << "05:30 AM";
    QTest::newRow("seconds dropped") << 5.999 << "05:59 AM";
    QTest::newRow("next day") << 24.0 << "12:00 AM";
    // 0.4 ms short of 24 h shows 12:00 AM rather than 11:59 PM.
    QTest::newRow("a millisecond before midnight rounds up") << 24 - 0.4 / 3600000 << "12:00 AM";
    QTest::newRow("past any date") << 1e20 << "12:00 AM";
    // HUGE_VALF is float infinity; both infinities and NaN give dashes instead of a time.
    QTest::newRow("infinite") << double(HUGE_VALF) << "--:--";
    QTest::newRow("minus infinite") << -double(HUGE_VALF) << "--:--";
    QTest::newRow("not a number") << std::nan("") << "--:--";
}

void TestReportText::clockText()
{
    QFETCH(double, hours);
    QFETCH(QString, text);
    QCOMPARE(ClockText(hours), text);
}

void TestReportText::absurdTypedCoordinates_data()
{
    QTest::addColumn<QString>("longitudeText");
    QTest::addColumn<QString>("latitudeText");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("sunrise");
    // 99999999999999 seconds is 27777777777.7775 degrees; 0.7775 × 60 = 46.65 minutes and 0.65 ×
    // 60 = 39 seconds, hence "27777777777 46 39.00". In the next row "1" followed by 300 zeros is
    // 1e300 seconds, so the degrees are 1e300/3600 printed with no fraction.
    QTest::newRow("seconds of 27 billion degrees")
        << "26 7 43"
        << "0 0 99999999999999"
        << "x\r\nLatitudine: 27777777777 46 39.00 Nord\r\nLongitudine:  26  7 43.00 Est"
        << "10:45 AM";
    // The sunrise is infinite there.
    QTest::newRow("longitude of 3e296 degrees west") << "-0 0 1" + QString(300, '0') << "44 26 12"
                                                     << "x\r\nLatitudine:  44 26 12.00 Nord\r\nLongitudine: "
                                                            + QString::number(1e300 / 3600, 'f', 0) + "  0  0.00 Vest"
                                                     << "--:--";
}

// Typed texts are not range-checked: what they give is computed and shown
// with every number in its own digits, or as no time at all.
void TestReportText::absurdTypedCoordinates()
{
    QFETCH(QString, longitudeText);
    QFETCH(QString, latitudeText);
    QFETCH(QString, label);
    QFETCH(QString, sunrise);
    double longitude = 0;
    double latitude = 0;
    // DMSToDeg reports success and writes the degrees into its second argument; both absurd texts
    // must still parse.
    QVERIFY(DMSToDeg(longitudeText.toStdString(), longitude));
    QVERIFY(DMSToDeg(latitudeText.toStdString(), latitude));
    const double moment = at(2018, 6, 21, 12, 0);
    T3DVector vector;
    const TSunPos r(longitude, latitude, moment, 2, 1, DateTimeValue::fromDate(QDate(2018, 6, 21)), vector);

    QCOMPARE(GeoLocationText("x", longitude, latitude), label);
    const QStringList lines = SunPosReportLines(r, longitude, latitude, moment, vector, RegionalSettings::current());
    // Even with these coordinates the report keeps its twelve lines.
    QCOMPARE(lines.size(), 12);
    QVERIFY2(lines.at(1).startsWith("Sunrise:     " + sunrise + ", Azimuth"), qPrintable(lines.at(1)));
    // 2147483648 is 2^31, the magnitude a value forced into a 32-bit int would print; no line may
    // show it.
    for (const QString &line : lines)
        QVERIFY2(!line.contains("2147483648"), qPrintable(line));
}

// No QApplication is created, since these tests call text functions only.
QTEST_APPLESS_MAIN(TestReportText)
#include "tst_reporttext.moc"
