/*
 * Checks how inputs on the astro screen become a sun calculation and place lookups: the single
 * reverse lookup at start, messages for bad coordinates and for a zone entry without an offset,
 * forward lookup of a typed place, recalculation on date, zone and summer-time changes, and the
 * location sensor fed from an NMEA log or from a source that refuses. Each test gets its window
 * and server from ServedWindow. Tests count the server's request targets to know how many lookups
 * ran, compare the LSunPos pointer to tell whether a new calculation replaced the old one, and
 * rebuild TSunPos from the same inputs for the expected sunrise. A clicked coordinate edit gets
 * Tag 1, and then the coordinates rather than the search text name the place.
 */
#include "AstroWindowTesting.h"
#include "NmeaLog.h"

#include "app/DateTimeValue.h"
#include "app/Controls.h"
#include "app/MainPublic.h"
#include "app/ScreenStack.h"
#include "app/Tag.h"
#include "astro/ClockText.h"
#include "astro/ZoneSummerTime.h"

#include <QComboBox>
#include <QGeoPositionInfoSource>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace AstroTesting;

namespace {
// The reverse-lookup query for the default position: latitude first, then longitude, each to 13
// decimals.
const QByteArray bucharestLatLng = "latlng=44.4366666666667,26.1286111111111&";
const QString unavailable = QStringLiteral("Serviciu indisponibil!");
const QString bucharestEntry =
    QStringLiteral("GMT+02:00 București, Athens, Helsinki, Istanbul, Cairo, Eastern Europe, Harare, Pretoria, Israel");
// The summer time the calendar gives the default entry on a day.
int bucharestSummer(QDate day)
{
    // The calendar's summer time for the default entry on a day, used for the expected sunrise of
    // today.
    return SummerTimeHours(bucharestEntry, day);
}
// The one message expected when no position source can be used, whether none exists or it refuses.
const QString sensorUnavailable = QStringLiteral(
    "Poziția geografică actuală nu poate fi aflată: calculatorul nu are un serviciu de localizare sau acesta este "
    "oprit. Porniți localizarea, scrieți coordonatele sau căutați localitatea.");

// A source whose positioning is switched off: it refuses at once, and may
// still report once it is switched on.
class SwitchedOffSource : public QGeoPositionInfoSource
{
public:
    // The parent passed by the sensor's factory owns the source, so the test never deletes it.
    explicit SwitchedOffSource(QObject *parent)
        : QGeoPositionInfoSource(parent)
    {
    }
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    // Always reports an access error, matching the refusal startUpdates emits.
    Error error() const override { return AccessError; }
    // Emitting from startUpdates makes the sensor meet the refusal as soon as it starts.
    void startUpdates() override { emit errorOccurred(AccessError); }
    void stopUpdates() override { }
    void requestUpdate(int) override { }
    // Lets the test emit a position later, as the source would once positioning is switched on;
    // the fix is stamped with the current time.
    void deliver(double latitude, double longitude)
    {
        emit positionUpdated(QGeoPositionInfo(QGeoCoordinate(latitude, longitude), QDateTime::currentDateTime()));
    }
};

} // namespace

// Turning the astro screen's inputs into sun data: start-up, the calculate
// buttons, the date, zone and summer-time changes and the location sensor.
class TestSunData
    : public QObject
    , private ServedWindow
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpCalculatesOnceAtTheDefaultPosition();
    void invalidCoordinates_data();
    void invalidCoordinates();
    void timeZoneEntryWithoutOffset();
    void enteredCoordinateEditNamesThePlace();
    void typedPlaceIsLookedUp();
    void settingsChangeRecalculates_data();
    void settingsChangeRecalculates();
    void settingsChangeWhileFollowingSensorRestartsIt();
    void sensorReportComputesThere();
    void withoutSensorOneMessageAndNoCalculation();
    void switchedOffSourceIsToldAndALatePositionIsUsed();

private:
    void showExtraInputs();
    void useSydneyLog();
};

void TestSunData::initTestCase()
{
    // TLocationCoord2D is registered so that signals carrying it can be queued and spied on.
    qRegisterMetaType<TLocationCoord2D>();
    const QString error = createCertificates();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The window's clock agrees with midsummerNoon(), the moment used for every expected TSunPos.
    fixClockAtMidsummerNoon();
}

void TestSunData::init()
{
    // Each test gets a fresh window and server, so the start-up lookup is the first request target
    // of each test.
    QVERIFY(startServedWindow());
}

void TestSunData::cleanup()
{
    stopServedWindow();
}

void TestSunData::showExtraInputs()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Focus changes reach the edits only in the active window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The tab is set directly; the click on SpeedButton9 then shows the coordinate edits, the zone
    // and the summer-time box.
    window->TabControl1->setCurrentWidget(window->AstroTab);
    QTest::mouseClick(window->SpeedButton9, Qt::LeftButton);
    QVERIFY(window->LayExtraGeoInfo->isVisible());
}

void TestSunData::useSydneyLog()
{
    // The sensor's source becomes a replay of an NMEA log holding a fix in Sydney.
    window->LocationSensor1->SetSourceFactory(nmeaLogSource(QFINDTESTDATA("../data/sydney_fix.nmea")));
    // The service names the reported position and confirms its coordinates.
    answer(found("Sydney NSW, Australia", -33.8688, 151.2093));
}

void TestSunData::startUpCalculatesOnceAtTheDefaultPosition()
{
    // One reverse request: setting the date to today started no second calculation.
    const QList<QByteArray> targets = requestTargets(*server);
    QCOMPARE(targets.size(), 1);
    // Only this first target is checked for the Bucharest coordinates.
    QVERIFY(targets[0].contains(bucharestLatLng));
    QCOMPARE(window->DEDate->date(), QDate::currentDate());
    QCOMPARE(Tag(window->DEDate), 0);
    QCOMPARE(window->EdSearchForCity->text(), bucharestAddress);

    QVERIFY(window->LSunPos);
    T3DVector vector;
    // The expected sunrise uses zone +2 and the calendar's summer time of today for the default
    // entry.
    const TSunPos expected(26.128611111111113, 44.43666666666666, midsummerNoon(), 2,
                           bucharestSummer(QDate::currentDate()), DateTimeValue::fromDate(QDate::currentDate()),
                           vector);
    QCOMPARE(window->LSunPos->sunrise, expected.sunrise);
    QCOMPARE(window->lbSunRaiseTime->text(), ClockText(expected.sunrise));
    QVERIFY(window->Memo1->toPlainText().startsWith("SUNPOS: Longitude: 26  7 43.00, Latitude: 44 26 12.00  "));
    QVERIFY(window->lbGeoLocation->text().startsWith(bucharestAddress + "\r\n"));
    // At start the report memo and the extra inputs are hidden, the sensor is off and the
    // calculate button is enabled.
    QVERIFY(window->Memo1->isHidden());
    QVERIFY(window->LayExtraGeoInfo->isHidden());
    QVERIFY(!window->LocationSensor1->Active());
    QVERIFY(window->BtnCalcToGeoPos->isEnabled());
}

void TestSunData::invalidCoordinates_data()
{
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("message");
    const QString longitudeMessage = "Longitudine invalidă. Se așteaptă 3 valori separate prin spațiu "
                                     "(grade/minute/secunde)";
    const QString latitudeMessage = "Latitundine invalidă. Se așteaptă 3 valori separate prin spațiu "
                                    "(grade/minute/secunde)";
    // Four numbers for the longitude; a sign split from the degrees for the latitude; when both
    // are bad only the longitude message appears, so the longitude is checked first.
    QTest::newRow("longitude") << "26 7 43 1"
                               << "44 26 12" << longitudeMessage;
    QTest::newRow("latitude") << "26 7 43"
                              << "- 44 26 12" << latitudeMessage;
    QTest::newRow("both: longitude first") << ""
                                           << "abc" << longitudeMessage;
}

void TestSunData::invalidCoordinates()
{
    QFETCH(QString, longitude);
    QFETCH(QString, latitude);
    QFETCH(QString, message);
    showExtraInputs();
    // Clicking the latitude edit sets its Tag to 1, marking it as entered.
    QTest::mouseClick(window->EdLatitude, Qt::LeftButton);
    QCOMPARE(Tag(window->EdLatitude), 1);
    window->EdLongitude->setText(longitude);
    window->EdLatitude->setText(latitude);
    // Snapshots of the calculation, report and search text, to show that a refused input leaves
    // all three as they were.
    const TSunPos *before = window->LSunPos.get();
    const QString report = window->Memo1->toPlainText();
    const QString searchText = window->EdSearchForCity->text();

    QTest::mouseClick(window->BtnCalcToGeoPos, Qt::LeftButton);

    QCOMPARE(messageBoxTexts(window.get()), QStringList{message});
    // Same calculation object and still only the start-up lookup: nothing was computed or
    // requested, and the edit keeps its mark.
    QCOMPARE(window->LSunPos.get(), before);
    QCOMPARE(window->Memo1->toPlainText(), report);
    QCOMPARE(window->EdSearchForCity->text(), searchText);
    QCOMPARE(Tag(window->EdLatitude), 1);
    QCOMPARE(requestTargets(*server).size(), 1);
}

void TestSunData::timeZoneEntryWithoutOffset()
{
    const TSunPos *before = window->LSunPos.get();
    const QString report = window->Memo1->toPlainText();
    // The longitude edit is marked as entered, to see the mark cleared even though the calculation
    // stops.
    SetTag(window->EdLongitude, 1);

    // The list ends with an empty entry.
    window->cbTimeZone->setCurrentIndex(window->cbTimeZone->count() - 1);
    QCOMPARE(window->cbTimeZone->currentText(), QString());

    // The empty entry has no offset, and reading it as a whole number fails with this message.
    QCOMPARE(messageBoxTexts(window.get(), "ErrorDisplay"), QStringList{"'' nu este un număr întreg valid."});
    QCOMPARE(window->LSunPos.get(), before);
    QCOMPARE(window->Memo1->toPlainText(), report);
    QCOMPARE(requestTargets(*server).size(), 1);
    // The coordinates had been read: their flags are cleared.
    QCOMPARE(Tag(window->EdLongitude), 0);
}

void TestSunData::enteredCoordinateEditNamesThePlace()
{
    showExtraInputs();
    // The search box says Paris, but the longitude edit was entered, so the coordinates win: the
    // second request is a reverse lookup for Bucharest and the box takes its address.
    window->EdSearchForCity->setText("Paris");
    QTest::mouseClick(window->EdLongitude, Qt::LeftButton);
    QCOMPARE(Tag(window->EdLongitude), 1);

    QTest::mouseClick(window->BtnCalcToGeoPos, Qt::LeftButton);
    QVERIFY(placeAnswered());

    const QList<QByteArray> targets = requestTargets(*server);
    QCOMPARE(targets.size(), 2);
    QVERIFY(targets[1].contains(bucharestLatLng));
    QCOMPARE(Tag(window->EdLongitude), 0);
    QCOMPARE(window->EdSearchForCity->text(), bucharestAddress);
}

void TestSunData::typedPlaceIsLookedUp()
{
    showExtraInputs();
    // The answer is set before typing so the forward lookup finds Paris.
    answer(found("Paris, Franța", 48.856614, 2.3522219));
    window->EdSearchForCity->clear();
    QTest::keyClicks(window->EdSearchForCity, "Paris");

    QTest::mouseClick(window->BtnCalcToGeoPos, Qt::LeftButton);
    QVERIFY(placeAnswered());

    // One forward request: the recomputation at the place found searches no more.
    const QList<QByteArray> targets = requestTargets(*server);
    QCOMPARE(targets.size(), 2);
    QVERIFY(targets[1].contains("address=Paris&"));
    // 48.856614 is 48°, 0.856614 × 60 = 51.397 minutes and 0.397 × 60 ≈ 23.81 seconds; 2.3522219
    // gives 2° 21′ 7.999″, shown as 8.00.
    QCOMPARE(window->EdLatitude->text(), " 48 51 23.81");
    QCOMPARE(window->EdLongitude->text(), "  2 21  8.00");
    // The report and the label describe the place found, not the edits' old position.
    QVERIFY(window->Memo1->toPlainText().startsWith("SUNPOS: Longitude:  2 21  8.00, Latitude: 48 51 23.81  "));
    QCOMPARE(window->lbGeoLocation->text(),
             "Paris, Franța\r\nLatitudine:  48 51 23.81 Nord\r\nLongitudine:   2 21  8.00 Est");
}

void TestSunData::settingsChangeRecalculates_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<float>("sunrise");
    T3DVector vector;
    const double bucharest[] = {26.128611111111113, 44.43666666666666};
    // Builds the expected sunrise for Bucharest at midsummer noon for a day, zone and summer time;
    // vector serves only as the output argument.
    const auto sunrise = [&](QDate day, double zone, int summer) {
        return TSunPos(bucharest[0], bucharest[1], midsummerNoon(), zone, summer, DateTimeValue::fromDate(day), vector)
            .sunrise;
    };
    const QDate today = QDate::currentDate();
    // Date and entry bring the calendar's summer time; the box, the person's own.
    QTest::newRow("date") << 0 << sunrise(QDate(2018, 12, 21), 2, 0);
    // The GMT+05:30 entry gives zone 5.5 with no summer time.
    QTest::newRow("time zone") << 1 << sunrise(today, 5.5, 0);
    QTest::newRow("summer time") << 2 << sunrise(today, 2, bucharestSummer(today) + 1);
}

void TestSunData::settingsChangeRecalculates()
{
    QFETCH(int, control);
    QFETCH(float, sunrise);
    showExtraInputs();
    const TSunPos *before = window->LSunPos.get();
    // An entered edit: the coordinates are computed and named, one request.
    QTest::mouseClick(window->EdLatitude, Qt::LeftButton);

    switch (control) {
    case 0: window->DEDate->setDate(QDate(2018, 12, 21)); break;
    // findText with MatchStartsWith picks the first entry whose text begins with "GMT+05:30".
    case 1: window->cbTimeZone->setCurrentIndex(window->cbTimeZone->findText("GMT+05:30", Qt::MatchStartsWith)); break;
    case 2: QTest::keyClick(window->sbSummerTime, Qt::Key_Up); break;
    }
    // placeAnswered waits until the lookup the change started has been answered.
    QVERIFY(placeAnswered());

    // A new calculation object replaces the old one; comparing pointers tells a recalculation from
    // an unchanged result.
    QVERIFY(window->LSunPos.get() != before);
    QCOMPARE(window->LSunPos->sunrise, sunrise);
    QCOMPARE(window->lbSunRaiseTime->text(), ClockText(sunrise));
    // Two requests: the start-up lookup and the one this change caused.
    QCOMPARE(requestTargets(*server).size(), 2);
}

void TestSunData::settingsChangeWhileFollowingSensorRestartsIt()
{
    showExtraInputs();
    useSydneyLog();
    QSignalSpy reports(window->LocationSensor1, &LocationSensor::LocationChanged);
    // Pressing the current-position button starts the sensor; its first report both computes and
    // is named by a lookup.
    QTest::mouseClick(window->BtnCalcToCurrentGeoPos, Qt::LeftButton);
    QVERIFY(reports.wait());
    QVERIFY(placeAnswered());
    // While the sensor is followed, the calculate-at-position button is disabled.
    QVERIFY(!window->BtnCalcToGeoPos->isEnabled());
    const TSunPos *following = window->LSunPos.get();

    window->DEDate->setDate(QDate(2018, 12, 21));

    // No calculation at once: the search box is cleared and the sensor's
    // next report computes under the new date.
    QCOMPARE(window->LSunPos.get(), following);
    QCOMPARE(window->EdSearchForCity->text(), QString());
    QVERIFY(window->LocationSensor1->Active());
    QVERIFY(reports.wait());
    QVERIFY(window->LSunPos.get() != following);
    T3DVector vector;
    // Expected with Sydney's coordinates, zone +2, no summer time and the new date.
    const TSunPos expected(151.2093, -33.8688, midsummerNoon(), 2, 0, DateTimeValue::fromDate(QDate(2018, 12, 21)),
                           vector);
    QCOMPARE(window->LSunPos->sunrise, expected.sunrise);
}

void TestSunData::sensorReportComputesThere()
{
    showExtraInputs();
    useSydneyLog();
    QSignalSpy reports(window->LocationSensor1, &LocationSensor::LocationChanged);
    const int requestsBefore = requestTargets(*server).size();

    QTest::mouseClick(window->BtnCalcToCurrentGeoPos, Qt::LeftButton);
    // The button stays pressed while the sensor is followed.
    QVERIFY(window->BtnCalcToCurrentGeoPos->isChecked());
    QCOMPARE(window->EdSearchForCity->text(), QString()); // cleared without a search
    // Clearing the box sends no request of its own.
    QCOMPARE(requestTargets(*server).size(), requestsBefore);
    QVERIFY(reports.wait());
    QVERIFY(placeAnswered());

    // The reported -33.8688 shows with a minus in the edit, while the label below uses Sud without
    // a sign.
    QCOMPARE(window->EdLatitude->text(), "-33 52  7.68");
    QCOMPARE(window->EdLongitude->text(), "151 12 33.48");
    QVERIFY(window->LocationSensor1->Active());
    QVERIFY(!window->BtnCalcToGeoPos->isEnabled());
    const QList<QByteArray> targets = requestTargets(*server);
    QCOMPARE(targets.size(), requestsBefore + 1);
    // The reverse lookup carries the sensor's coordinates.
    QVERIFY(targets.last().contains("latlng=-33.8688,151.2093&"));
    T3DVector vector;
    const TSunPos expected(151.2093, -33.8688, midsummerNoon(), 2, bucharestSummer(QDate::currentDate()),
                           DateTimeValue::fromDate(QDate::currentDate()), vector);
    QCOMPARE(window->LSunPos->sunrise, expected.sunrise);
    QVERIFY(window->lbGeoLocation->text().endsWith("Latitudine:  33 52  7.68 Sud\r\nLongitudine: 151 12 33.48 Est"));

    // Releasing the button: one more report, after which the sensor stops.
    QTest::mouseClick(window->BtnCalcToCurrentGeoPos, Qt::LeftButton);
    QVERIFY(!window->BtnCalcToCurrentGeoPos->isChecked());
    QVERIFY(reports.wait());
    QVERIFY(!window->LocationSensor1->Active());
    // Once the sensor stops, calculating at the typed position is enabled again.
    QVERIFY(window->BtnCalcToGeoPos->isEnabled());
}

void TestSunData::withoutSensorOneMessageAndNoCalculation()
{
    showExtraInputs();
    // A factory that returns no source, as when the computer offers no positioning.
    window->LocationSensor1->SetSourceFactory([](QObject *) { return nullptr; });
    const TSunPos *before = window->LSunPos.get();

    QTest::mouseClick(window->BtnCalcToCurrentGeoPos, Qt::LeftButton);
    // Lets queued work run so the message box exists before it is read.
    QCoreApplication::processEvents();

    QCOMPARE(messageBoxTexts(window.get()), QStringList{sensorUnavailable});
    QCOMPARE(window->EdSearchForCity->text(), QString());
    QVERIFY(!window->LocationSensor1->Active());
    QVERIFY(window->BtnCalcToGeoPos->isEnabled());
    // The calculation object and the request count are still those of start-up: nothing was
    // calculated or requested.
    QCOMPARE(window->LSunPos.get(), before);
    QCOMPARE(requestTargets(*server).size(), 1);

    // A later date change still calculates at once.
    window->DEDate->setDate(QDate(2018, 12, 21));
    // Unlike while the sensor is followed, the new date gives a new calculation at once.
    QVERIFY(window->LSunPos.get() != before);
}

void TestSunData::switchedOffSourceIsToldAndALatePositionIsUsed()
{
    showExtraInputs();
    SwitchedOffSource *source = nullptr;
    // The factory keeps a pointer to the source it creates so the test can make it emit; the
    // sensor's owner becomes its parent.
    window->LocationSensor1->SetSourceFactory([&source](QObject *owner) {
        source = new SwitchedOffSource(owner);
        return source;
    });
    // The answer for the later reverse lookup is set in advance.
    answer(found("Sydney NSW, Australia", -33.8688, 151.2093));

    QTest::mouseClick(window->BtnCalcToCurrentGeoPos, Qt::LeftButton);
    // The source is created by the click, when the sensor starts.
    QVERIFY(source);
    // The source says it again: still one message.
    emit source->errorOccurred(QGeoPositionInfoSource::AccessError);
    QTRY_COMPARE(messageBoxTexts(window.get()), QStringList{sensorUnavailable});
    QCoreApplication::processEvents();
    // After queued events have run, the second refusal has added no message.
    QCOMPARE(messageBoxTexts(window.get()).size(), 1);

    // Switched on later, the source reports: the position is used.
    source->deliver(-33.8688, 151.2093);
    // QTRY waits until the late position reaches the edits.
    QTRY_COMPARE(window->EdLatitude->text(), "-33 52  7.68");
    QCOMPARE(window->EdLongitude->text(), "151 12 33.48");
    // A reverse lookup for the late position is the last request.
    QTRY_VERIFY(requestTargets(*server).last().contains("latlng=-33.8688,151.2093&"));
    // The late position brings no new message.
    QCOMPARE(messageBoxTexts(window.get()).size(), 1);
}

QTEST_MAIN(TestSunData)
#include "tst_sundata.moc"
