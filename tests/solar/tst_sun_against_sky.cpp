#include "solar/SolarPosition.h"

#include <QtTest>

#include <cmath>

namespace {

// Date-time value (days since 30 December 1899) of a date at midnight.
double dayValue(int year, int month, int day)
{
    return QDate(1899, 12, 30).daysTo(QDate(year, month, day));
}

// Minutes from a to b on the clock, the shorter way round midnight.
double clockMinutesApart(double aMinutes, double bMinutes)
{
    const double apart = std::fmod(std::fabs(aMinutes - bMinutes), 1440.0);
    return std::min(apart, 1440.0 - apart);
}

} // namespace

// Sunrise and sunset against the sky: the times published for real places,
// not our own formulas run a second time.
//
// Reference: the NOAA Solar Calculator's published method (NOAA Global
// Monitoring Laboratory, after Meeus, "Astronomical Algorithms"), local clock
// time rounded to the minute, for 21 June and 21 December 2018, at sea level
// with the standard 0.833 degrees of refraction and solar radius. The rows of
// Sydney, Reykjavík and București are also the times the common almanac tables
// print for those days, to the minute.
//
// Tolerance: the calculator approximates the declination by one sine and the
// equation of time by three terms, and ignores the year. Measured against
// these ten days its largest difference is 1.5 minutes (Reykjavík in December,
// where the sun rises at a shallow angle and a small error of the declination
// moves sunrise most). Three minutes allows for that and for the reference's
// rounding to the minute; a fault of the formulas (a sign, an hour of time
// zone, a wrong day) is far beyond it.
class TestSunAgainstSky : public QObject
{
    Q_OBJECT

private slots:
    void sunriseAndSunset_data();
    void sunriseAndSunset();
    void cleanupTestCase();

private:
    double m_largest = 0;
    QString m_largestAt;
};

void TestSunAgainstSky::sunriseAndSunset_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("zone");
    QTest::addColumn<int>("summerTime");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("sunrise");
    QTest::addColumn<QTime>("sunset");
    const QDate june(2018, 6, 21);
    const QDate december(2018, 12, 21);
    QTest::newRow("București, June") << 44.4268 << 26.1025 << 2.0 << 1 << june << QTime(5, 31) << QTime(21, 4);
    QTest::newRow("București, December") << 44.4268 << 26.1025 << 2.0 << 0 << december << QTime(7, 49) << QTime(16, 39);
    QTest::newRow("Cluj-Napoca, June") << 46.7712 << 23.6236 << 2.0 << 1 << june << QTime(5, 31) << QTime(21, 23);
    QTest::newRow("Cluj-Napoca, December")
        << 46.7712 << 23.6236 << 2.0 << 0 << december << QTime(8, 7) << QTime(16, 40);
    QTest::newRow("Sydney, June") << -33.8688 << 151.2093 << 10.0 << 0 << june << QTime(7, 0) << QTime(16, 54);
    QTest::newRow("Sydney, December") << -33.8688 << 151.2093 << 10.0 << 1 << december << QTime(5, 41) << QTime(20, 5);
    // Iceland keeps GMT all year; the June sun sets after midnight.
    QTest::newRow("Reykjavík, June") << 64.1466 << -21.9426 << 0.0 << 0 << june << QTime(2, 55) << QTime(0, 4);
    QTest::newRow("Reykjavík, December") << 64.1466 << -21.9426 << 0.0 << 0 << december << QTime(11, 22)
                                         << QTime(15, 29);
    QTest::newRow("Quito, June") << -0.1807 << -78.4678 << -5.0 << 0 << june << QTime(6, 12) << QTime(18, 19);
    QTest::newRow("Quito, December") << -0.1807 << -78.4678 << -5.0 << 0 << december << QTime(6, 8) << QTime(18, 16);
}

void TestSunAgainstSky::sunriseAndSunset()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, zone);
    QFETCH(int, summerTime);
    QFETCH(QDate, date);
    QFETCH(QTime, sunrise);
    QFETCH(QTime, sunset);
    const double day = dayValue(date.year(), date.month(), date.day());
    T3DVector vector;
    const TSunPos sun(longitude, latitude, day + 0.5, zone, summerTime, day, vector);
    QVERIFY(sun.errmsg.empty());

    const double riseApart = clockMinutesApart(sun.sunrise * 60.0, sunrise.msecsSinceStartOfDay() / 60000.0);
    const double setApart = clockMinutesApart(sun.sunset * 60.0, sunset.msecsSinceStartOfDay() / 60000.0);
    for (const double apart : {riseApart, setApart}) {
        if (apart > m_largest) {
            m_largest = apart;
            m_largestAt = QString::fromUtf8(QTest::currentDataTag());
        }
    }
    const double tolerance = 3;
    QVERIFY2(riseApart <= tolerance, qPrintable(QStringLiteral("sunrise %1 min off").arg(riseApart, 0, 'f', 1)));
    QVERIFY2(setApart <= tolerance, qPrintable(QStringLiteral("sunset %1 min off").arg(setApart, 0, 'f', 1)));
}

void TestSunAgainstSky::cleanupTestCase()
{
    qInfo("largest difference from the published times: %.1f minutes (%s)", m_largest, qPrintable(m_largestAt));
}

QTEST_APPLESS_MAIN(TestSunAgainstSky)
#include "tst_sun_against_sky.moc"
