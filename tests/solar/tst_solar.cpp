/*
 * Checks the solar position library with Qt Test: degree trigonometry, the day of the year,
 * degrees-minutes-seconds text written by DegToDMS and SignedCoordinateText and read back by
 * DMSToDeg, and the sun's times, angles and position vector for real places and edge cases. The
 * decimal separator is global state that many tests set from a locale, so cleanup puts it back to
 * a point after every test function. compute() builds a TSunPos from the inputs and then calls
 * ProcessSunPosAtCoordinates again to get its rise-and-set flag. The numericFields table lets a
 * test read any numeric result by name, or scan all of them for a non-finite value.
 */
#include "SolarPosition.h"

#include <QDate>
#include <QLocale>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Days since 1899-12-30, the fraction being the time of day.
double dateTime(int year, int month, int day, double hours = 0)
{
    // Whole days come from QDate and the hour is added as a fraction of a day, e.g. dateTime(1899,
    // 12, 31, 12) = 1 + 12/24 = 1.5; dates before 1899-12-30 give negative values.
    return QDate(1899, 12, 30).daysTo(QDate(year, month, day)) + hours / 24;
}

// Results are checked to six decimals.
constexpr double SixDecimals = 5.01e-7;

// Half of the last printed digit of the seconds.
constexpr double DmsMargin = 0.005 / 3600;

// Bundles one computation so that the table readers and the finiteness scan can see the sun fields
// and the position vector together.
struct SunResult
{
    // Copy of the TSunPos after the computation.
    TSunPos sun;
    // Position vector filled in alongside the sun fields.
    T3DVector position;
    // Return value of ProcessSunPosAtCoordinates; false in the polar rows where the sun never sets
    // or never rises.
    bool risesAndSets;
};

using FieldReader = std::function<double(const SunResult &)>;

// The names match the keys of the expected maps in referenceValues_data, and the order decides
// which field firstNonFiniteField reports first; float fields are widened to double so one reader
// type serves all of them.
const std::vector<std::pair<QString, FieldReader>> &numericFields()
{
    static const std::vector<std::pair<QString, FieldReader>> fields = {
        {"sunrise", [](const SunResult &r) { return double(r.sun.sunrise); }},
        {"sunset", [](const SunResult &r) { return double(r.sun.sunset); }},
        {"Civilsunrise", [](const SunResult &r) { return double(r.sun.Civilsunrise); }},
        {"Civilsunset", [](const SunResult &r) { return double(r.sun.Civilsunset); }},
        {"sunriseangle", [](const SunResult &r) { return r.sun.sunriseangle; }},
        {"sunsetangle", [](const SunResult &r) { return r.sun.sunsetangle; }},
        {"az", [](const SunResult &r) { return r.sun.az; }},
        {"alt", [](const SunResult &r) { return r.sun.alt; }},
        {"midday", [](const SunResult &r) { return r.sun.midday; }},
        {"middayaz", [](const SunResult &r) { return r.sun.middayaz; }},
        {"middayalt", [](const SunResult &r) { return r.sun.middayalt; }},
        {"Hourangle", [](const SunResult &r) { return r.sun.Hourangle; }},
        {"declination", [](const SunResult &r) { return r.sun.declination; }},
        {"EqOfTimeMinutes", [](const SunResult &r) { return r.sun.EqOfTimeMinutes; }},
        {"SunPos.x", [](const SunResult &r) { return r.position.x; }},
        {"SunPos.y", [](const SunResult &r) { return r.position.y; }},
        {"SunPos.z", [](const SunResult &r) { return r.position.z; }},
    };
    return fields;
}

// Linear search by name; an unknown name calls qFatal, which ends the whole run, so a misspelt key
// in an expected map cannot pass silently.
double numericField(const SunResult &result, const QString &name)
{
    for (const auto &[fieldName, read] : numericFields()) {
        if (fieldName == name)
            return read(result);
    }
    qFatal("unknown field %s", qPrintable(name));
}

// Empty when every number is finite, else the first offending field.
QString firstNonFiniteField(const SunResult &result)
{
    // Walks the table in order and stops at the first NaN or infinity.
    for (const auto &[fieldName, read] : numericFields()) {
        if (!std::isfinite(read(result)))
            return fieldName;
    }
    return {};
}

// The constructor gets the same inputs; the second call is there only because its bool return, the
// rise-and-set flag, cannot come out of a constructor. The TSunPos is returned by value inside
// SunResult.
SunResult compute(double longitude, double latitude, double hrTime, double timeZone, int daylightSavings, double date)
{
    T3DVector position;
    TSunPos sun(longitude, latitude, hrTime, timeZone, daylightSavings, date, position);
    const bool risesAndSets =
        sun.ProcessSunPosAtCoordinates(longitude, latitude, hrTime, timeZone, daylightSavings, date, position);
    return {sun, position, risesAndSets};
}

// Bucharest, 44 26 12 N, 26 7 43 E, zone +2.
constexpr double BucharestLongitude = 26.128611111111113;
// Degrees plus minutes/60 plus seconds/3600: 44 + 26/60 + 12/3600 = 44.436666…, and 26 + 7/60 +
// 43/3600 = 26.128611… for the longitude.
constexpr double BucharestLatitude = 44.43666666666666;

// C gives a point and Romanian a comma; tests hand this to SetDecimalSeparator before formatting
// or parsing.
QString separatorOf(const QLocale &locale)
{
    return locale.decimalPoint();
}

} // namespace

// Qt Test runs the slots in declaration order, and each slot named with _data feeds its rows to
// the slot of the same name without the suffix.
class TestSolar : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void degreeTrigKeepsItsFactors();

    void dayOfYearNumber_data();
    void dayOfYearNumber();
    void dayOfYearNumberMatchesCalendar();

    void degToDms_data();
    void degToDms();
    void signedCoordinateText_data();
    void signedCoordinateText();
    void dmsToDeg_data();
    void dmsToDeg();
    void dmsToDegRejects_data();
    void dmsToDegRejects();
    void dmsRoundTrip_data();
    void dmsRoundTrip();
    void coordinateTextReadsBack_data();
    void coordinateTextReadsBack();

    void referenceValues_data();
    void referenceValues();
    void hourAngleKeepsWholeTurns();
    void rerunKeepsFieldsTheBranchDoesNotWrite();

    void sunriseAzimuthInPolarBand_data();
    void sunriseAzimuthInPolarBand();
    void currentAzimuthAtThePoles_data();
    void currentAzimuthAtThePoles();
    void latitudeEqualToDeclination();
    void sunOnTheMeridian_data();
    void sunOnTheMeridian();
    void everyFieldFiniteAcrossTheGlobe();
    void absurdCoordinatesStillFinish();
};

void TestSolar::cleanup()
{
    // Runs after every test function, so a comma set from the Romanian locale never leaks into the
    // next test.
    SetDecimalSeparator(".");
}

void TestSolar::degreeTrigKeepsItsFactors()
{
    // Sine and cosine use a factor a little below pi/180, tangent the exact one.
    QVERIFY(CosD(90) > 2.9e-13 && CosD(90) < 3.0e-13);
    // The residue at 180 degrees is about twice the one at 90, as expected when the same slightly
    // short factor scales a larger angle.
    QVERIFY(SinD(180) > 5.9e-13 && SinD(180) < 6.0e-13);
    // The tangent of the double nearest pi/2 is about 1.63e16, so a finite value in this band
    // shows that the exact factor is used.
    QVERIFY(TanD(90) > 1.6e16 && TanD(90) < 1.7e16);
    // Looser than the tangent check below, because the shortened sine factor leaves an error far
    // above 1e-15.
    QVERIFY(std::fabs(SinD(30) - 0.5) < 1e-12);
    QVERIFY(std::fabs(TanD(45) - 1) < 1e-15);
}

// Each row pairs a date value with its day of the year; 1900 and 2100 check the century rule of
// leap years and 2000 the four-century exception.
void TestSolar::dayOfYearNumber_data()
{
    QTest::addColumn<double>("dateTime");
    QTest::addColumn<int>("expected");

    QTest::newRow("1 January") << dateTime(2018, 1, 1) << 1;
    QTest::newRow("1 March, leap year") << dateTime(2024, 3, 1) << 61;
    QTest::newRow("1 March, common year") << dateTime(2023, 3, 1) << 60;
    QTest::newRow("31 December, leap year") << dateTime(2024, 12, 31) << 366;
    QTest::newRow("1900 is not a leap year") << dateTime(1900, 12, 31) << 365;
    QTest::newRow("2000 is a leap year") << dateTime(2000, 12, 31) << 366;
    QTest::newRow("2100 is not a leap year") << dateTime(2100, 12, 31) << 365;
    // At 23.99 hours the value is just short of the next day, yet only the whole day counts: still
    // 61.
    QTest::newRow("time of day dropped") << dateTime(2024, 3, 1, 23.99) << 61;
    // Day zero is 1899-12-30, the 364th day of a common year.
    QTest::newRow("day zero") << 0.0 << 364;
    // A value before day zero is negative; 1 March 1800 is day 60 because 1800 is not a leap year.
    QTest::newRow("before day zero") << dateTime(1800, 3, 1) << 60;
}

void TestSolar::dayOfYearNumber()
{
    QFETCH(double, dateTime);
    QFETCH(int, expected);
    QCOMPARE(DayOfYearNumber(dateTime), expected);
}

// Compares with QDate for every day from 1900 to 2100, about 73,400 of them, at 18:00 so that a
// large fraction of a day is present; the first mismatching date is named in the failure.
void TestSolar::dayOfYearNumberMatchesCalendar()
{
    const QDate last(2100, 12, 31);
    for (QDate day(1900, 1, 1); day <= last; day = day.addDays(1)) {
        const double value = dateTime(day.year(), day.month(), day.day(), 18);
        if (DayOfYearNumber(value) != day.dayOfYear())
            QFAIL(qPrintable(day.toString(Qt::ISODate)));
    }
}

// The rows show the layout: degrees right-aligned to three places, minutes to two, seconds with
// two decimals in five places, and no sign. Larger degrees just widen the first field.
void TestSolar::degToDms_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    const QLocale c(QLocale::C);
    const QLocale ro(QLocale::Romanian, QLocale::Romania);
    QTest::newRow("Bucharest latitude") << 44.43666666666666 << c << " 44 26 12.00";
    QTest::newRow("Bucharest longitude") << 26.128611111111113 << c << " 26  7 43.00";
    QTest::newRow("negative shows magnitude") << -33.8688 << c << " 33 52  7.68";
    QTest::newRow("between -1 and 0") << -0.5 << c << "  0 30  0.00";
    // The seconds round to 60.00 and carry into the next degree, giving 27 0 0.00.
    QTest::newRow("carry to next degree") << 26.99999999999999 << c << " 27  0  0.00";
    // A little further from 27 the seconds also print as 60.00, but no carry happens.
    QTest::newRow("below the carry threshold") << 26.99999999999 << c << " 26 59 60.00";
    QTest::newRow("negative carry") << -26.99999999999999 << c << " 27  0  0.00";
    QTest::newRow("decimal comma") << 44.43666666666666 << ro << " 44 26 12,00";
    QTest::newRow("decimal comma, small seconds") << -33.8688 << ro << " 33 52  7,68";
    // Degrees beyond the 32-bit and 64-bit integer ranges are still printed with all their digits.
    QTest::newRow("degrees past 32 bits") << 2147483648.5 << c << "2147483648 30  0.00";
    QTest::newRow("service latitude 1e10") << 1e10 << c << "10000000000  0  0.00";
    QTest::newRow("service longitude -3e9") << -3e9 << c << "3000000000  0  0.00";
    QTest::newRow("past 64 bits") << -1e20 << c << "100000000000000000000  0  0.00";
    // NaN and both infinities print as right-aligned text twelve wide, and the minus of negative
    // infinity is dropped like any other sign.
    QTest::newRow("not a number") << std::nan("") << c << "         nan";
    QTest::newRow("infinite") << HUGE_VAL << c << "         inf";
    QTest::newRow("minus infinite") << -HUGE_VAL << c << "         inf";
}

void TestSolar::degToDms()
{
    QFETCH(double, angle);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    // The separator is set from the row's locale before formatting; cleanup restores the point
    // afterwards.
    SetDecimalSeparator(separatorOf(locale).toStdString());
    QCOMPARE(QString::fromStdString(DegToDMS(angle)), expected);
}

// The same layout as DegToDMS, except that a negative angle shows a minus in the place of the
// padding blank.
void TestSolar::signedCoordinateText_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    const QLocale c(QLocale::C);
    QTest::newRow("positive keeps padding") << 44.43666666666666 << c << " 44 26 12.00";
    QTest::newRow("zero") << 0.0 << c << "  0  0  0.00";
    QTest::newRow("negative") << -33.8688 << c << "-33 52  7.68";
    QTest::newRow("negative three-digit") << -151.2093 << c << "-151 12 33.48";
    // -0.5 gives "-0 30 0.00": the sign is kept even though the degrees are zero, which the
    // unsigned form cannot express.
    QTest::newRow("between -1 and 0") << -0.5 << c << "-0 30  0.00";
    QTest::newRow("decimal comma") << -33.8688 << QLocale(QLocale::Romanian, QLocale::Romania) << "-33 52  7,68";
    QTest::newRow("one sign past 32 bits") << -3e9 << c << "-3000000000  0  0.00";
    QTest::newRow("one sign at -2^31") << -2147483648.0 << c << "-2147483648  0  0.00";
}

void TestSolar::signedCoordinateText()
{
    QFETCH(double, angle);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    SetDecimalSeparator(separatorOf(locale).toStdString());
    QCOMPARE(QString::fromStdString(SignedCoordinateText(angle)), expected);
}

// The accepted syntax: one to three fields split by blanks, whole degrees and minutes, and seconds
// that may carry the current decimal separator; a leading sign applies to the whole angle.
void TestSolar::dmsToDeg_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("expected");

    const QLocale c(QLocale::C);
    const QLocale ro(QLocale::Romanian, QLocale::Romania);
    QTest::newRow("three fields") << "44 26 12" << c << 44.43666666666666;
    QTest::newRow("blanks around and between") << " 44  26  12 " << c << 44.43666666666666;
    // A trailing control character such as a newline is accepted like a blank.
    QTest::newRow("trailing control character") << "44 26 12\n" << c << 44.43666666666666;
    QTest::newRow("decimal seconds") << "33 52 7.68" << c << 33.8688;
    QTest::newRow("minus for the whole angle") << "-0 30 0" << c << -0.5;
    QTest::newRow("signed coordinate text") << "-33 52  7.68" << c << -33.8688;
    QTest::newRow("plus sign") << "+44 26 12" << c << 44.43666666666666;
    QTest::newRow("one field") << "44" << c << 44.0;
    QTest::newRow("two fields") << "44 26" << c << 44.43333333333333;
    // Fields are not range-checked: 100 + 75/60 + 80/3600 = 101.27222….
    QTest::newRow("no range check") << "100 75 80" << c << 101.27222222222223;
    // A sign on the minutes applies only to them: 44 − 26/60 + 12/3600 = 43.57.
    QTest::newRow("signed minutes") << "44 -26 12" << c << 43.57;
    QTest::newRow("decimal comma seconds") << "33 52 7,68" << ro << 33.8688;
    QTest::newRow("decimal comma, one field") << "44" << ro << 44.0;
    QTest::newRow("decimal comma, two fields") << "44 26" << ro << 44.43333333333333;
    QTest::newRow("decimal comma, whole seconds") << "-0 30 0" << ro << -0.5;
    // 99999999999999/3600 = 27777777777.7775 degrees.
    QTest::newRow("seconds of 27 billion degrees") << "0 0 99999999999999" << c << 27777777777.7775;
    QTest::newRow("largest degrees") << "-2147483647 30 0" << c << -2147483647.5;
    // A one followed by 300 zeros is 1e300 seconds, still within the range of a double.
    QTest::newRow("seconds near the double's limit") << "0 0 1" + QString(300, '0') << c << 1e300 / 3600;
}

void TestSolar::dmsToDeg()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(double, expected);
    SetDecimalSeparator(separatorOf(locale).toStdString());
    double value = 0;
    QVERIFY(DMSToDeg(text.toStdString(), value));
    // On failure the value is printed with 17 significant digits.
    QVERIFY2(std::fabs(value - expected) < 1e-12, qPrintable(QString::number(value, 'g', 17)));
}

// Each row must make DMSToDeg fail; the rows cover signs, separators, number forms and sizes the
// parser refuses.
void TestSolar::dmsToDegRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");

    const QLocale c(QLocale::C);
    const QLocale ro(QLocale::Romanian, QLocale::Romania);
    QTest::newRow("empty") << "" << c;
    QTest::newRow("blanks only") << "   " << c;
    QTest::newRow("minus only") << "-" << c;
    // A blank between the minus and the digits is refused.
    QTest::newRow("blank after minus") << "- 44 26 12" << c;
    QTest::newRow("four fields") << "44 26 12 5" << c;
    QTest::newRow("letters") << "abc" << c;
    QTest::newRow("tabs are no separators") << "44\t26\t12" << c;
    QTest::newRow("fractional degrees") << "44.5" << c;
    QTest::newRow("fractional minutes") << "44 26.5" << c;
    // Degrees and minutes must fit in 32 bits; "-2147483648" is refused as well, as the minus
    // applies to a magnitude that does not fit.
    QTest::newRow("degrees past 32 bits") << "2147483648" << c;
    QTest::newRow("minus and degrees past 32 bits") << "-2147483648 0 0" << c;
    QTest::newRow("minutes past 32 bits") << "0 2147483648 0" << c;
    QTest::newRow("seconds past any double") << "0 0 1" + QString(400, '0') << c;
    QTest::newRow("hexadecimal degrees") << "0x2C" << c;
    QTest::newRow("sign inside degrees") << "4-4 26 12" << c;
    QTest::newRow("exponent seconds") << "44 26 1e1" << c;
    QTest::newRow("infinite seconds") << "44 26 inf" << c;
    QTest::newRow("group separator") << "44 26 1,012.5" << c;
    QTest::newRow("separator without digits after") << "44 26 12." << c;
    QTest::newRow("separator without digits before") << "44 26 .5" << c;
    QTest::newRow("two signs on seconds") << "44 26 --1" << c;
    // Only the separator that was set is accepted: a comma under the point, and a point under the
    // comma.
    QTest::newRow("comma where point is used") << "44 26 12,5" << c;
    QTest::newRow("point where comma is used") << "44 26 12.5" << ro;
    QTest::newRow("decimal comma, letters") << "abc" << ro;
}

void TestSolar::dmsToDegRejects()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    SetDecimalSeparator(separatorOf(locale).toStdString());
    // Preset to 99 so that the check below shows a failed parse writes zero to the output.
    double value = 99;
    QVERIFY(!DMSToDeg(text.toStdString(), value));
    QCOMPARE(value, 0.0);
}

// Every angle is run in both locales; the row name is the locale name and the angle to eleven
// significant digits.
void TestSolar::dmsRoundTrip_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QLocale>("locale");

    const QLocale c(QLocale::C);
    const QLocale ro(QLocale::Romanian, QLocale::Romania);
    const double angles[] = {
        44.43666666666666, 26.128611111111113, -33.8688, 151.2093,          -0.5,           0.0,       -0.0000001,
        89.99999999,       -179.999999,        180.0,    26.99999999999999, 26.99999999999, 12.3456789};
    for (const QLocale &locale : {c, ro}) {
        for (double angle : angles) {
            QTest::addRow("%s %.11g", qPrintable(locale.name()), angle) << angle << locale;
        }
    }
}

void TestSolar::dmsRoundTrip()
{
    QFETCH(double, angle);
    QFETCH(QLocale, locale);
    SetDecimalSeparator(separatorOf(locale).toStdString());

    // DegToDMS drops the sign, so what is read back is compared with the magnitude of the angle.
    double magnitude = -1;
    QVERIFY(DMSToDeg(DegToDMS(angle), magnitude));
    // DmsMargin is half of the last printed digit of the seconds: 0.005/3600, about 1.4e-6 degree.
    QVERIFY2(std::fabs(magnitude - std::fabs(angle)) <= DmsMargin, qPrintable(QString::number(magnitude, 'g', 17)));

    double signedValue = 1000;
    // The signed form must come back with its sign as well.
    QVERIFY(DMSToDeg(SignedCoordinateText(angle), signedValue));
    QVERIFY2(std::fabs(signedValue - angle) <= DmsMargin, qPrintable(QString::number(signedValue, 'g', 17)));
}

// The limit is ±2^31 because the degrees field must fit in 32 bits; 2147483647.999 still prints
// 2147483647 degrees and reads back.
void TestSolar::coordinateTextReadsBack_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("readsBack");

    QTest::newRow("Sydney") << -33.8688 << true;
    QTest::newRow("just below 2^31") << 2147483647.999 << true;
    QTest::newRow("just above -2^31") << -2147483647.999 << true;
    QTest::newRow("2^31") << 2147483648.0 << false;
    QTest::newRow("-2^31") << -2147483648.0 << false;
    QTest::newRow("1e10") << 1e10 << false;
    QTest::newRow("-3e9") << -3e9 << false;
    QTest::newRow("not a number") << std::nan("") << false;
    QTest::newRow("infinite") << HUGE_VAL << false;
    QTest::newRow("minus infinite") << -HUGE_VAL << false;
}

// Whatever a coordinate edit is given reads back as the same angle, or not at
// all: never with the other sign or another size.
void TestSolar::coordinateTextReadsBack()
{
    QFETCH(double, angle);
    QFETCH(bool, readsBack);
    // Fixed to the point, as the rows carry no locale.
    SetDecimalSeparator(".");

    // CoordinateTextReadsBack must predict what DMSToDeg makes of the signed text, and the check
    // below confirms the text itself.
    QCOMPARE(CoordinateTextReadsBack(angle), readsBack);
    const std::string text = SignedCoordinateText(angle);
    double value = 99;
    QCOMPARE(DMSToDeg(text, value), readsBack);
    if (readsBack)
        QVERIFY2(std::fabs(value - angle) <= DmsMargin, text.c_str());
}

// Only the fields listed in a row's map are compared, to six decimals; the two message columns and
// the flag must match exactly.
void TestSolar::referenceValues_data()
{
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("hrTime");
    QTest::addColumn<double>("timeZone");
    QTest::addColumn<int>("daylightSavings");
    QTest::addColumn<double>("date");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<QString>("errmsg");
    QTest::addColumn<QString>("civilerrmsg");
    QTest::addColumn<bool>("risesAndSets");

    const double june = dateTime(2018, 6, 21);
    const double december = dateTime(2018, 12, 21);
    const QVariantMap bucharestJune = {
        {"declination", 23.448902},  {"EqOfTimeMinutes", -1.5},   {"midday", 13.283093},
        {"middayaz", 180.0},         {"middayalt", 69.012236},    {"sunrise", 5.510869},
        {"sunset", 21.055317},       {"Civilsunrise", 4.896804},  {"Civilsunset", 21.669380},
        {"sunriseangle", 56.130233}, {"sunsetangle", 303.869767}, {"az", 136.821092},
        {"alt", 63.772407},          {"SunPos.x", 0.684279},      {"SunPos.y", 0.729221},
        {"SunPos.z", 0.933657}};

    QTest::newRow("Bucharest, June solstice noon")
        << BucharestLongitude << BucharestLatitude << june + 0.5 << 2.0 << 1 << june << bucharestJune << ""
        << "" << true;
    // The hour value lies ten days later but the date argument is unchanged, and the same map is
    // expected, so the whole days of the hour value change none of these fields.
    QTest::newRow("Bucharest, same clock time ten days later")
        << BucharestLongitude << BucharestLatitude << june + 10.5 << 2.0 << 1 << june << bucharestJune << ""
        << "" << true;
    // 9.5/24 is 09:30 on the clock, in winter time.
    QTest::newRow("Bucharest, December solstice morning")
        << BucharestLongitude << BucharestLatitude << december + 9.5 / 24 << 2.0 << 0 << december
        << QVariantMap{{"declination", -23.449878},
                       {"EqOfTimeMinutes", 1.029130},
                       {"midday", 12.240940},
                       {"middayalt", 22.113455},
                       {"sunrise", 7.825881},
                       {"sunset", 16.656000},
                       {"Civilsunrise", 7.268387},
                       {"Civilsunset", 17.213493},
                       {"sunriseangle", 123.871277},
                       {"az", 141.852769},
                       {"alt", 12.410064}}
        << ""
        << "" << true;
    // At 70 N in June the sun never sets: sunrise 0, sunset 24, both angles 0, no civil sunset,
    // and the flag is false.
    QTest::newRow("midnight sun") << BucharestLongitude << 70.0 << june + 0.5 << 2.0 << 1 << june
                                  << QVariantMap{{"sunrise", 0.0},
                                                 {"sunset", 24.0},
                                                 {"sunriseangle", 0.0},
                                                 {"sunsetangle", 0.0}}
                                  << "Sun never sets"
                                  << "no Civil Sunset" << false;
    // The sun stays below the horizon, but civil twilight still begins and ends. The midday
    // altitude is 90 − 70 − 23.449878 = −3.449878.
    QTest::newRow("polar night with civil twilight")
        << BucharestLongitude << 70.0 << december + 0.5 << 2.0 << 0 << december
        << QVariantMap{{"sunrise", 0.0},
                       {"sunset", 0.0},
                       {"Civilsunrise", 10.185263},
                       {"Civilsunset", 14.296618},
                       {"middayalt", -3.449878}}
        << "Sun never rises"
        << "" << false;
    // At Sydney's June noon the current azimuth is near 359, in the north, while middayaz is still
    // 180.
    QTest::newRow("Sydney, June noon: sun in the north")
        << 151.2093 << -33.8688 << june + 0.5 << 10.0 << 0 << june
        << QVariantMap{{"sunrise", 6.996766}, {"sunset", 16.891994}, {"az", 359.090679}, {"middayaz", 180.0}} << ""
        << "" << true;
}

void TestSolar::referenceValues()
{
    QFETCH(double, longitude);
    QFETCH(double, latitude);
    QFETCH(double, hrTime);
    QFETCH(double, timeZone);
    QFETCH(int, daylightSavings);
    QFETCH(double, date);
    QFETCH(QVariantMap, expected);
    QFETCH(QString, errmsg);
    QFETCH(QString, civilerrmsg);
    QFETCH(bool, risesAndSets);

    // Everything is computed once; the loop below looks up each expected field by name.
    const SunResult computed = compute(longitude, latitude, hrTime, timeZone, daylightSavings, date);
    const TSunPos &sun = computed.sun;

    QCOMPARE(computed.risesAndSets, risesAndSets);
    QCOMPARE(QString::fromStdString(sun.errmsg), errmsg);
    QCOMPARE(QString::fromStdString(sun.civilerrmsg), civilerrmsg);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const double actual = numericField(computed, it.key());
        // The failure message names the field and gives its value to nine decimals.
        QVERIFY2(std::fabs(actual - it.value().toDouble()) <= SixDecimals,
                 qPrintable(QStringLiteral("%1 = %2").arg(it.key()).arg(actual, 0, 'f', 9)));
    }
}

// The hour value goes three days ahead while the date stays the same.
void TestSolar::hourAngleKeepsWholeTurns()
{
    const double june = dateTime(2018, 6, 21);
    const SunResult today = compute(BucharestLongitude, BucharestLatitude, june + 0.5, 2, 1, june);
    const SunResult later = compute(BucharestLongitude, BucharestLatitude, june + 3.5, 2, 1, june);

    // The stored angle counts every day since day zero.
    QVERIFY(today.sun.Hourangle < -1.5e7);
    // About 43,270 days since day zero times 360 is over 1.5e7 degrees; the angle falls as the
    // hour value grows, so today minus later is three whole turns.
    const double turns = (today.sun.Hourangle - later.sun.Hourangle) / 360;
    QVERIFY(std::fabs(turns - 3.0) < 1e-9);
}

// The constructor computes Bucharest; the rerun at 70 N takes the never-sets branch.
void TestSolar::rerunKeepsFieldsTheBranchDoesNotWrite()
{
    const double june = dateTime(2018, 6, 21);
    T3DVector position;
    TSunPos sun(BucharestLongitude, BucharestLatitude, june + 0.5, 2, 1, june, position);
    const double sunriseAngle = sun.sunriseangle;
    const float civilSunrise = sun.Civilsunrise;

    QVERIFY(!sun.ProcessSunPosAtCoordinates(BucharestLongitude, 70, june + 0.5, 2, 1, june, position));
    QCOMPARE(sun.errmsg, std::string("Sun never sets"));
    // That branch writes sunset but leaves the sunrise angle and civil sunrise from the earlier
    // run in place.
    QCOMPARE(sun.sunset, 24.0f);
    QCOMPARE(sun.sunriseangle, sunriseAngle);
    QCOMPARE(sun.Civilsunrise, civilSunrise);

    // Back at Bucharest both messages are emptied again, so a message never stays from an earlier
    // run.
    QVERIFY(sun.ProcessSunPosAtCoordinates(BucharestLongitude, BucharestLatitude, june + 0.5, 2, 1, june, position));
    QVERIFY(sun.errmsg.empty());
    QVERIFY(sun.civilerrmsg.empty());
}

// Rows just inside the polar band on the winter solstice; the angle is where the sun rises, and it
// sets at 360 minus that angle.
void TestSolar::sunriseAzimuthInPolarBand_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("date");
    QTest::addColumn<double>("sunriseAngle");

    QTest::newRow("67 N in December") << 67.0 << dateTime(2018, 12, 21) << 180.0;
    QTest::newRow("67.3 N in December") << 67.3 << dateTime(2018, 12, 21) << 180.0;
    QTest::newRow("67 S in June") << -67.0 << dateTime(2018, 6, 21) << 0.0;
}

// Only refraction lifts the sun here: it peeps over the horizon at noon.
void TestSolar::sunriseAzimuthInPolarBand()
{
    QFETCH(double, latitude);
    QFETCH(double, date);
    QFETCH(double, sunriseAngle);

    // Noon of the date, in winter time.
    const SunResult result = compute(BucharestLongitude, latitude, date + 0.5, 2, 0, date);
    QVERIFY(result.risesAndSets);
    QCOMPARE(firstNonFiniteField(result), QString());
    QVERIFY(std::fabs(result.sun.sunriseangle - sunriseAngle) < 1e-9);
    QVERIFY(std::fabs(result.sun.sunsetangle - (360 - sunriseAngle)) < 1e-9);
    // Sunrise and sunset each lie within 1.5 hours of midday, and rise comes before set.
    QVERIFY(std::fabs(result.sun.sunrise - result.sun.midday) < 1.5);
    QVERIFY(std::fabs(result.sun.sunset - result.sun.midday) < 1.5);
    QVERIFY(result.sun.sunrise < result.sun.sunset);
}

// Both poles in summer, in winter, and near the equinox at the south pole.
void TestSolar::currentAzimuthAtThePoles_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("date");

    QTest::newRow("north pole, June") << 90.0 << dateTime(2018, 6, 21);
    QTest::newRow("north pole, December") << 90.0 << dateTime(2018, 12, 21);
    QTest::newRow("south pole, June") << -90.0 << dateTime(2018, 6, 21);
    QTest::newRow("south pole, March") << -90.0 << dateTime(2018, 3, 20);
}

void TestSolar::currentAzimuthAtThePoles()
{
    QFETCH(double, latitude);
    QFETCH(double, date);

    // One TSunPos and one vector are reused through the whole day, as a program stepping the clock
    // would use them.
    T3DVector position;
    TSunPos sun(BucharestLongitude, latitude, date, 2, 0, date, position);
    // 1440 runs, one per minute; each must leave every field finite and the azimuth between 0 and
    // 360.
    for (int minute = 0; minute < 24 * 60; ++minute) {
        const double moment = date + minute / 1440.0;
        sun.ProcessSunPosAtCoordinates(BucharestLongitude, latitude, moment, 2, 0, date, position);
        const SunResult result{sun, position, true};
        QVERIFY2(firstNonFiniteField(result).isEmpty(), qPrintable(QString::number(minute)));
        QVERIFY(sun.az >= 0 && sun.az <= 360);
    }
}

void TestSolar::latitudeEqualToDeclination()
{
    const double june = dateTime(2018, 6, 21);
    // The declination is taken from a run at latitude 0, longitude 0 at midnight of the same date.
    const double declination = compute(0, 0, june, 0, 0, june).sun.declination;

    // At a latitude equal to the declination the sun stands overhead at midday: altitude 90 within
    // 1e-3 and azimuth 180.
    const SunResult result = compute(BucharestLongitude, declination, june + 0.5, 2, 1, june);
    QCOMPARE(firstNonFiniteField(result), QString());
    QVERIFY(std::fabs(result.sun.middayaz - 180) < 1e-6);
    QVERIFY(std::fabs(result.sun.middayalt - 90) < 1e-3);
}

// At 70 S in June the sun stays below the northern horizon, so its azimuth on the meridian is 360,
// or 0 on the other side.
void TestSolar::sunOnTheMeridian_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("azimuth");

    QTest::newRow("Bucharest, sun in the south") << BucharestLatitude << 180.0;
    QTest::newRow("70 S, sun below the northern horizon") << -70.0 << 360.0;
}

void TestSolar::sunOnTheMeridian()
{
    QFETCH(double, latitude);
    QFETCH(double, azimuth);

    const double june = dateTime(2018, 6, 21);
    // Run at midnight only to learn the hour of midday.
    const SunResult noon = compute(BucharestLongitude, latitude, june, 2, 1, june);

    // The last bits of the moment decide on which side of the meridian the sun is.
    double moment = june + noon.sun.midday / 24;
    // Step 50 representable doubles back from midday, then walk forward through 101 consecutive
    // doubles across it.
    for (int step = 0; step < 50; ++step)
        moment = std::nextafter(moment, 0.0);
    for (int step = -50; step <= 50; ++step, moment = std::nextafter(moment, 1e9)) {
        const SunResult result = compute(BucharestLongitude, latitude, moment, 2, 1, june);
        QVERIFY2(firstNonFiniteField(result).isEmpty(), qPrintable(QString::number(step)));
        const double offset = std::fabs(result.sun.az - azimuth);
        // Taking the shorter way round makes 0 and 360 count as the same direction.
        QVERIFY2(std::min(offset, 360 - offset) < 0.01, qPrintable(QString::number(result.sun.az)));
        // At each of these moments the altitude must equal the midday altitude.
        QVERIFY(std::fabs(result.sun.alt - noon.sun.middayalt) < 1e-3);
    }
}

// A grid of 5 years, 10 days per year, 181 latitudes, 7 longitudes and 5 hours gives 316,750 runs
// on one TSunPos.
void TestSolar::everyFieldFiniteAcrossTheGlobe()
{
    T3DVector position;
    TSunPos sun(0, 0, 0, 0, 0, 0, position);
    for (int year = 1900; year <= 2100; year += 50) {
        for (int day = 0; day < 366; day += 37) {
            const double date = dateTime(year, 1, 1) + day;
            for (int latitude = -90; latitude <= 90; ++latitude) {
                for (int longitude = -180; longitude <= 180; longitude += 60) {
                    for (int hour = 0; hour < 24; hour += 5) {
                        // The zone follows the longitude, e.g. −180 gives −12 and 60 gives 4; hour
                        // % 2 switches summer time on and off across the five hours.
                        const double timeZone = std::round(longitude / 15.0);
                        sun.ProcessSunPosAtCoordinates(longitude, latitude, date + hour / 24.0, timeZone, hour % 2,
                                                       date, position);
                        // firstNonFiniteField reads only the sun fields and the vector, so the
                        // flag here is never checked.
                        const SunResult result{sun, position, true};
                        const QString field = firstNonFiniteField(result);
                        if (!field.isEmpty()) {
                            QFAIL(qPrintable(QStringLiteral("%1 at %2, %3, %4 %5h")
                                                 .arg(field)
                                                 .arg(latitude)
                                                 .arg(longitude)
                                                 .arg(date)
                                                 .arg(hour)));
                        }
                    }
                }
            }
        }
    }
}

// Typed coordinates are not range-checked; the computation must still end.
void TestSolar::absurdCoordinatesStillFinish()
{
    // Longitudes of ±1e300 and the largest 32-bit value; the run must return, with a midday that
    // is not negative.
    const double june = dateTime(2018, 6, 21);
    for (double longitude : {1e300, -1e300, 2147483647.0}) {
        const SunResult result = compute(longitude, 45, june + 0.5, 2, 1, june);
        QVERIFY(result.sun.midday >= 0);
    }
}

// Builds a main without a GUI application object.
QTEST_GUILESS_MAIN(TestSolar)
#include "tst_solar.moc"
