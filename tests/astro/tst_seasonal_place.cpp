/*
 * Drives the main window through WindowDriver against a local HTTPS server that answers place
 * lookups. It checks how the summer-time box follows the calendar of the chosen date, when a value
 * set by hand is kept or dropped, what is written to the "Astro" section of the user file, and
 * what a restart reads back. initTestCase creates the certificates once and fixes the clock at
 * midsummer noon; init gives each test offline window settings and a new server answering with
 * Bucharest, and cleanup destroys it. Tests count the server's request targets before and after a
 * step to prove one lookup per change, and expectedSunrise recomputes the sunrise from the
 * window's own inputs.
 */
#include "AstroWindowTesting.h"
#include "WindowDriver.h"
#include "tests/TestFiles.h"

#include "app/Controls.h"
#include "app/DateTimeValue.h"
#include "app/IntervalTimer.h"
#include "app/MainPublic.h"
#include "astro/ClockText.h"
#include "astro/SunQuery.h"
#include "astro/ZoneSummerTime.h"

#include <QComboBox>
#include <QDir>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

using namespace AstroTesting;

namespace {

// The default time-zone entry: compared with the box's text and passed to SummerTimeHours for the
// calendar's summer time.
const QString bucharestEntry =
    QStringLiteral("GMT+02:00 București, Athens, Helsinki, Istanbul, Cairo, Eastern Europe, Harare, Pretoria, Israel");
const QString clujAddress = QStringLiteral("Cluj-Napoca, România");

double coordinate(const QLineEdit *edit)
{
    double value = 0;
    // NaN on a parse failure makes a comparison with an expected coordinate fail instead of using
    // the 0 left in value.
    return DMSToDeg(edit->text().toStdString(), value) ? value : qQNaN();
}

// The sunrise the window should show for the coordinates and settings it holds.
float expectedSunrise(const TMainForm &form, double zone, int summerTime)
{
    T3DVector vector;
    // Same inputs as the window: the coordinate edits, the date box, the fixed midsummer-noon
    // moment and the caller's zone and summer time, so float equality with the window's sunrise
    // holds only if the window calculated from them.
    return TSunPos(coordinate(form.EdLongitude), coordinate(form.EdLatitude), midsummerNoon(), zone, summerTime,
                   DateTimeValue::fromDate(form.DEDate->date()), vector)
        .sunrise;
}

} // namespace

// The summer time of the season and the place kept from one start to the next,
// as a person meets them in the window.
class TestSeasonalPlace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void summerTimeFollowsTheDate_data();
    void summerTimeFollowsTheDate();
    void valueSetByHand_data();
    void valueSetByHand();
    void placeComesBackAfterRestart();
    void refusedWriteIsShownAndTheSunStillFollows();
    void withoutARememberedPlaceStartsInBucharest_data();
    void withoutARememberedPlaceStartsInBucharest();

private:
    // Number of request targets the server has recorded so far; taken before a step and compared
    // with before + 1 after it.
    int requests() const { return requestTargets(*m_server).size(); }
    void openAstroInputs(WindowDriver &window);
    void retype(QLineEdit *edit, const QString &text);

    TestCertificates m_certificates;
    // Recreated in init for each test, so recorded requests and a changed answer never carry over;
    // the certificates above last the whole run.
    std::unique_ptr<HttpsTestServer> m_server;
};

void TestSeasonalPlace::initTestCase()
{
    const QString error = m_certificates.create();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Makes the window's clock agree with midsummerNoon(), which expectedSunrise uses as the
    // moment.
    fixClockAtMidsummerNoon();
}

void TestSeasonalPlace::init()
{
    UseOfflineWindowSettings();
    m_server = std::make_unique<HttpsTestServer>(m_certificates.trusted());
    // found takes the address, then latitude, then longitude, as with Cluj's 46.77 and 23.59
    // below.
    m_server->setResponse(HttpsTestServer::response(found(bucharestAddress, 44.4366666666667, 26.1286111111111)));
    QVERIFY(m_server->startListening());
    useService(*m_server, m_certificates);
}

void TestSeasonalPlace::cleanup()
{
    m_server.reset();
}

void TestSeasonalPlace::openAstroInputs(WindowDriver &window)
{
    // Clicking the sunrise label opens the Astro tab; SpeedButton9 then shows the extra inputs
    // holding the coordinates, zone and summer time.
    WindowDriver::click(window->LbSunriseTime);
    QCOMPARE(window.page(), window->AstroTab);
    WindowDriver::click(window->SpeedButton9);
    QVERIFY(window->LayExtraGeoInfo->isVisible());
}

void TestSeasonalPlace::retype(QLineEdit *edit, const QString &text)
{
    WindowDriver::click(edit);
    // Focus is checked first because the key presses go to the focused widget; Ctrl+A selects the
    // old text so typing replaces it.
    QCOMPARE(QApplication::focusWidget(), edit);
    WindowDriver::press(Qt::Key_A, Qt::ControlModifier);
    WindowDriver::type(text);
}

void TestSeasonalPlace::summerTimeFollowsTheDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("summerTime");
    // For the default entry the calendar gives no summer time on 21 December 2026 and one hour on
    // 21 July 2026.
    QTest::newRow("December") << QDate(2026, 12, 21) << 0;
    QTest::newRow("July") << QDate(2026, 7, 21) << 1;
}

void TestSeasonalPlace::summerTimeFollowsTheDate()
{
    QFETCH(QDate, date);
    QFETCH(int, summerTime);
    WindowDriver window;
    QCOMPARE(window->cbTimeZone->currentText(), bucharestEntry);
    QCOMPARE(window->sbSummerTime->value(), SummerTimeHours(bucharestEntry, QDate::currentDate()));
    // The start-up lookup must be finished before counting, or it would be taken for the one the
    // date change causes.
    QTRY_VERIFY(!window->SunQuery1->PlaceRequestPending());
    const int before = requests();
    QSignalSpy calculations(window->SunQuery1, &SunQuery::ResultChanged);

    window->DEDate->setDate(date);

    // The box follows the date as soon as it is set, before any lookup is answered.
    QCOMPARE(window->sbSummerTime->value(), summerTime);
    // The date's own calculation, and no second one for the box's new value.
    QCOMPARE(calculations.count(), 1);
    QTRY_VERIFY(!window->SunQuery1->PlaceRequestPending());
    // Exactly one new lookup for the date change.
    QCOMPARE(requests(), before + 1);
    QCOMPARE(window->LSunPos->sunrise, expectedSunrise(window.form(), 2, summerTime));
    QCOMPARE(window->lbSunRaiseTime->text(), ClockText(expectedSunrise(window.form(), 2, summerTime)));
    // The starting place following the calendar is nothing to keep: the next
    // start follows the calendar too.
    QCOMPARE(window.stored("Astro", "SummerTime"), QStringLiteral("-"));
}

void TestSeasonalPlace::valueSetByHand_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("summerTime");
    QTest::addColumn<bool>("byHand");
    // Starting from a hand value of 1 in December: a new date or the same place keeps it, while
    // another zone entry or another place returns to the calendar's 0.
    QTest::newRow("another date keeps it") << "date" << 1 << true;
    QTest::newRow("the same place again keeps it") << "calculate" << 1 << true;
    QTest::newRow("another entry drops it") << "entry" << 0 << false;
    QTest::newRow("another place drops it") << "place" << 0 << false;
}

void TestSeasonalPlace::valueSetByHand()
{
    QFETCH(QString, change);
    QFETCH(int, summerTime);
    QFETCH(bool, byHand);
    WindowDriver window;
    openAstroInputs(window);
    // December, so the calendar gives 0 and the hand value 1 differs from it.
    window->DEDate->setDate(QDate(2026, 12, 21));
    QCOMPARE(window->sbSummerTime->value(), 0);

    // The person says there is summer time: one calculation, with it.
    WindowDriver::click(window->sbSummerTime);
    QTRY_VERIFY(!window->SunQuery1->PlaceRequestPending());
    int before = requests();
    QSignalSpy calculations(window->SunQuery1, &SunQuery::ResultChanged);
    // One Up press raises the box from 0 to 1, which counts as a value set by hand.
    WindowDriver::press(Qt::Key_Up);
    QCOMPARE(window->sbSummerTime->value(), 1);
    QCOMPARE(calculations.count(), 1);
    QTRY_VERIFY(!window->SunQuery1->PlaceRequestPending());
    QCOMPARE(requests(), before + 1);
    QCOMPARE(window->LSunPos->sunrise, expectedSunrise(window.form(), 2, 1));
    QCOMPARE(window.stored("Astro", "SummerTimeByHand"), "1");

    before = requests();
    calculations.clear();
    // Only the entry change alters the zone; the other rows stay at +2.
    double zone = 2;
    if (change == "date") {
        window->DEDate->setDate(QDate(2026, 12, 22));
    } else if (change == "calculate") {
        WindowDriver::click(window->BtnCalcToGeoPos);
    } else if (change == "entry") {
        QVERIFY(WindowDriver::tabTo(window->cbTimeZone));
        WindowDriver::press(Qt::Key_Up);
        // Up from the default entry selects index 14, for which the expected sunrise is computed
        // with zone 1.
        QCOMPARE(window->cbTimeZone->currentIndex(), 14);
        zone = 1;
    } else {
        // The answer is changed before typing so the lookup after the click returns Cluj; 46 46 12
        // is 46 + 46/60 + 12/3600 = 46.77, and 23 35 24 is 23.59.
        m_server->setResponse(HttpsTestServer::response(found(clujAddress, 46.77, 23.59)));
        retype(window->EdLatitude, "46 46 12");
        retype(window->EdLongitude, "23 35 24");
        WindowDriver::click(window->BtnCalcToGeoPos);
    }

    QCOMPARE(calculations.count(), 1);
    QTRY_VERIFY(!window->SunQuery1->PlaceRequestPending());
    QCOMPARE(requests(), before + 1);
    QCOMPARE(window->sbSummerTime->value(), summerTime);
    QCOMPARE(window->LSunPos->sunrise, expectedSunrise(window.form(), zone, summerTime));
    QCOMPARE(window.stored("Astro", "SummerTimeByHand"), byHand ? "1" : "0");
    // The stored value is a number even when the hand flag drops back to "0", unlike the "-"
    // written when the calendar was followed all along.
    QCOMPARE(window.stored("Astro", "SummerTime"), QString::number(summerTime));
}

void TestSeasonalPlace::placeComesBackAfterRestart()
{
    WindowDriver window;
    openAstroInputs(window);
    m_server->setResponse(HttpsTestServer::response(found(clujAddress, 46.77, 23.59)));
    retype(window->EdLatitude, "46 46 12");
    retype(window->EdLongitude, "23 35 24");
    QVERIFY(WindowDriver::tabTo(window->cbTimeZone));
    WindowDriver::press(Qt::Key_Down); // Baghdad, …: +3, no summer time
    WindowDriver::press(Qt::Key_Up);   // back to București, …: the place is calculated
    QCOMPARE(window->cbTimeZone->currentText(), bucharestEntry);
    // Coming back to the default entry brings the calendar's value for today again.
    const int calendar = SummerTimeHours(bucharestEntry, QDate::currentDate());
    QCOMPARE(window->sbSummerTime->value(), calendar);
    // The person's own summer time, for Cluj.
    WindowDriver::click(window->sbSummerTime);
    WindowDriver::press(Qt::Key_Up);
    const int byHand = calendar + 1;
    // Waiting for the first label line to read Cluj makes sure the lookup has finished before the
    // stored values are read.
    QTRY_COMPARE(window->lbGeoLocation->text().section("\r\n", 0, 0), clujAddress);

    // Written as another program reads it.
    QCOMPARE(window.stored("Astro", "Latitude"), "46.77");
    QCOMPARE(window.stored("Astro", "Longitude"), "23.59");
    QCOMPARE(window.stored("Astro", "TimeZone"), bucharestEntry);
    QCOMPARE(window.stored("Astro", "SummerTimeByHand"), "1");
    QCOMPARE(window.stored("Astro", "SummerTime"), QString::number(byHand));
    QCOMPARE(window.stored("Astro", "Place"), clujAddress);
    // The file as written, to show later that the restart leaves it byte for byte.
    const QByteArray written = window.fileBytes();

    // A new window starts from the same file.
    window.restart();

    // Read back from 46.77 and 23.59, the edits show the degrees with a leading space and the
    // seconds with two decimals.
    QCOMPARE(window->EdLatitude->text(), " 46 46 12.00");
    QCOMPARE(window->EdLongitude->text(), " 23 35 24.00");
    QCOMPARE(window->cbTimeZone->currentText(), bucharestEntry);
    QCOMPARE(window->sbSummerTime->value(), byHand);
    // The title bar's sunrise is Cluj's from the start.
    QCOMPARE(window->lbSunRaiseTime->text(), ClockText(expectedSunrise(window.form(), 2, byHand)));
    // Running the ChangeSunriseLabelWithText timer copies the title's sunrise into LbSunriseTime.
    WindowDriver::elapse(window->ChangeSunriseLabelWithText);
    QCOMPARE(window->LbSunriseTime->text(), window->lbSunRaiseTime->text());
    QTRY_COMPARE(window->lbGeoLocation->text().section("\r\n", 0, 0), clujAddress);
    // The same place calculated again at start: nothing to write.
    QCOMPARE(window.fileBytes(), written);

    // Still the person's value, in another season too.
    window->DEDate->setDate(QDate(2026, 7, 21));
    QCOMPARE(window->sbSummerTime->value(), byHand);
}

void TestSeasonalPlace::refusedWriteIsShownAndTheSunStillFollows()
{
    // A folder where the file should be: every write is refused, whoever runs the test.
    QTemporaryDir folder;
    // WindowDriver is given this folder, so the window's user.data path names a directory and
    // cannot be opened as a file.
    QVERIFY(QDir(folder.path()).mkdir("user.data"));
    WindowDriver window(folder.path());
    openAstroInputs(window);
    QVERIFY(window.errorBoxes().isEmpty());

    // The person's own summer time: a place worth keeping, and the file refuses it.
    const int summerTime = SummerTimeHours(bucharestEntry, QDate::currentDate()) + 1;
    WindowDriver::click(window->sbSummerTime);
    WindowDriver::press(Qt::Key_Up);

    // QTRY waits for exactly one error box to appear after the key press.
    QTRY_COMPARE(window.messageBoxTexts("ErrorDisplay").size(), 1);
    const QStringList errors = window.messageBoxTexts("ErrorDisplay");
    QVERIFY2(errors[0].startsWith("Nu se poate scrie în "), qPrintable(errors[0]));
    // The refused write changes neither the new value nor the sunrise, which is still recomputed
    // with it.
    QCOMPARE(window->sbSummerTime->value(), summerTime);
    QCOMPARE(window->lbSunRaiseTime->text(), ClockText(expectedSunrise(window.form(), 2, summerTime)));
    QVERIFY(window->lbBrahmaMuhurta->text().startsWith("Brahma muhurta: "));
}

void TestSeasonalPlace::withoutARememberedPlaceStartsInBucharest_data()
{
    QTest::addColumn<QByteArray>("userData");
    QTest::addColumn<bool>("untouched");
    // Rows: no file, a file from the test data, and an Astro section whose values cannot be read;
    // the file is compared byte for byte only in the first two.
    QTest::newRow("new user") << QByteArray() << true;
    QTest::newRow("file of the original program")
        << readBytes(QFINDTESTDATA("../data/tapas/original-user.data")) << true;
    QTest::newRow("section of unreadable values")
        << QByteArray("[Astro]\r\nLatitude=abc\r\nLongitude=999\r\nTimeZone=GMT+99:00 Nowhere\r\n"
                      "SummerTimeByHand=yes\r\nSummerTime=-4\r\n")
        << false;
}

void TestSeasonalPlace::withoutARememberedPlaceStartsInBucharest()
{
    QFETCH(QByteArray, userData);
    QFETCH(bool, untouched);
    // The bytes become the window's user file before start; empty bytes mean no file.
    WindowDriver window(userData);

    QCOMPARE(coordinate(window->EdLatitude), 44.43666666666666);
    QCOMPARE(coordinate(window->EdLongitude), 26.128611111111113);
    QCOMPARE(window->cbTimeZone->currentText(), bucharestEntry);
    const int calendar = SummerTimeHours(bucharestEntry, QDate::currentDate());
    QCOMPARE(window->sbSummerTime->value(), calendar);
    QCOMPARE(window->lbSunRaiseTime->text(), ClockText(expectedSunrise(window.form(), 2, calendar)));
    // Unreadable values fall back to the Bucharest defaults without any error or message box.
    QVERIFY(window.errorBoxes().isEmpty());
    QVERIFY(window.messageBoxes().isEmpty());
    if (untouched) {
        QCOMPARE(window.fileBytes(), userData);
        // The file exists afterwards only if it had content, so starting without a remembered
        // place writes none.
        QCOMPARE(QFileInfo::exists(window.path("user.data")), !userData.isEmpty());
    }
}

// QTEST_MAIN builds the application that the widgets need.
QTEST_MAIN(TestSeasonalPlace)
#include "tst_seasonal_place.moc"
