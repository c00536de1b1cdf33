#include "NmeaLog.h"

#include "astro/LocationSensor.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(TLocationCoord2D)

// The sensor over Qt Positioning's NMEA source, replaying a log with one fix in
// Sydney (south and east).
class TestLocationSensor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reportsAfterSwitchingOn();
    void restartBringsFreshReport();
    void switchedOffDropsQueuedReport();
    void withoutSourceNeverActive();

private:
    std::unique_ptr<LocationSensor> sensor;
};

void TestLocationSensor::init()
{
    qRegisterMetaType<TLocationCoord2D>();
    sensor = std::make_unique<LocationSensor>();
    sensor->SetSourceFactory(nmeaLogSource(QFINDTESTDATA("../data/sydney_fix.nmea")));
}

void TestLocationSensor::reportsAfterSwitchingOn()
{
    QSignalSpy reports(sensor.get(), &LocationSensor::LocationChanged);
    QVERIFY(!sensor->Active());
    sensor->SetActive(true);
    QVERIFY(sensor->Active());
    // Never from within the switch-on itself.
    QCOMPARE(reports.count(), 0);
    QVERIFY(reports.wait());
    const auto oldLocation = reports.at(0).at(0).value<TLocationCoord2D>();
    const auto newLocation = reports.at(0).at(1).value<TLocationCoord2D>();
    QCOMPARE(oldLocation.Latitude, 0.0);
    QCOMPARE(oldLocation.Longitude, 0.0);
    QCOMPARE(newLocation.Latitude, -33.8688);
    QCOMPARE(newLocation.Longitude, 151.2093);
}

void TestLocationSensor::restartBringsFreshReport()
{
    QSignalSpy reports(sensor.get(), &LocationSensor::LocationChanged);
    sensor->SetActive(true);
    QVERIFY(reports.wait());
    sensor->SetActive(false);
    sensor->SetActive(true);
    QVERIFY(reports.wait());
    QCOMPARE(reports.count(), 2);
    // The second report's previous location is the first one.
    QCOMPARE(reports.at(1).at(0).value<TLocationCoord2D>().Latitude, -33.8688);
}

void TestLocationSensor::switchedOffDropsQueuedReport()
{
    QSignalSpy reports(sensor.get(), &LocationSensor::LocationChanged);
    // The log's source reports at once; the report is queued, then the sensor goes off.
    sensor->SetActive(true);
    sensor->SetActive(false);
    QVERIFY(!sensor->Active());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(reports.count(), 0);
}

void TestLocationSensor::withoutSourceNeverActive()
{
    sensor->SetSourceFactory([](QObject *) { return nullptr; });
    QSignalSpy reports(sensor.get(), &LocationSensor::LocationChanged);
    sensor->SetActive(true);
    QVERIFY(!sensor->Active());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(reports.count(), 0);
}

QTEST_GUILESS_MAIN(TestLocationSensor)
#include "tst_locationsensor.moc"
