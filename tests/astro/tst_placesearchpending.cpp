#include "AstroWindowTesting.h"

#include "WindowDriver.h"

#include "app/Controls.h"
#include "astro/SunQuery.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>

#include <memory>

using namespace AstroTesting;

namespace {

const QString paris = QStringLiteral("Paris, Franța");
const QString rome = QStringLiteral("Roma, Italia");

// Objects a screen reader was told have a new description.
QList<QObject *> g_descriptionsChanged;

void recordDescriptionChange(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::DescriptionChanged)
        g_descriptionsChanged << event->object();
}

} // namespace

// The window while a place request waits for a slow service: it is drawn,
// answers the user and shows that a search is under way; the newest search
// wins and closing the window ends the request.
class TestPlaceSearchPending : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowShownBeforeTheAnswer();
    void practiceGoesOnWhileASearchIsPending();
    void pendingSearchIsShownAndAnnounced();
    void secondSearchWins();
    void typingIsNewerThanAPendingAnswer();
    void closingEndsTheRequestAtOnce();
    void programEndsAtOnceDuringARequest();

private:
    bool pending() const { return window->form().SunQuery1->PlaceRequestPending(); }
    bool answered(int timeoutMs = 30000) const
    {
        return QTest::qWaitFor([this] { return !pending(); }, timeoutMs);
    }
    void searchFor(const QString &text);

    TestCertificates certificates;
    std::unique_ptr<HttpsTestServer> server;
    std::unique_ptr<WindowDriver> window;
};

void TestPlaceSearchPending::initTestCase()
{
    const QString error = certificates.create();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    fixClockAtMidsummerNoon();
    UseOfflineWindowSettings();
}

void TestPlaceSearchPending::init()
{
    server = std::make_unique<HttpsTestServer>(certificates.trusted());
    server->setResponse(HttpsTestServer::response(found(bucharestAddress, 44.4366666666667, 26.1286111111111)));
    server->addResponseFor("address=paris&", HttpsTestServer::response(found(paris, 48.856614, 2.3522219)));
    server->addResponseFor("address=roma&", HttpsTestServer::response(found(rome, 41.9027835, 12.4963655)));
    QVERIFY(server->startListening());
    useService(*server, certificates);
}

void TestPlaceSearchPending::cleanup()
{
    window.reset();
    server.reset();
}

void TestPlaceSearchPending::searchFor(const QString &text)
{
    TMainForm &form = window->form();
    WindowDriver::click(form.EdSearchForCity);
    WindowDriver::press(Qt::Key_A, Qt::ControlModifier);
    WindowDriver::type(text);
    WindowDriver::press(Qt::Key_Return);
}

void TestPlaceSearchPending::windowShownBeforeTheAnswer()
{
    server->setAnswerDelay(5000);

    window = std::make_unique<WindowDriver>();
    TMainForm &form = window->form();

    // Drawn, with the default place's report, while the name is still asked for.
    QVERIFY(form.isVisible());
    QVERIFY(pending());
    QCOMPARE(form.EdSearchForCity->text(), QString());
    QCOMPARE(form.Memo1->toPlainText().split('\n').size(), 12);
    QVERIFY(form.Memo1->toPlainText().startsWith("SUNPOS: Longitude: 26  7 43.00, Latitude: 44 26 12.00  "));
    QVERIFY(form.lbGeoLocation->text().startsWith("< Locație Necunoscută! >\r\n"));
    QVERIFY(!form.lbSunRaiseTime->text().isEmpty());

    QVERIFY(answered());
    QCOMPARE(form.EdSearchForCity->text(), bucharestAddress);
    QCOMPARE(form.lbGeoLocation->text(),
             bucharestAddress + "\r\nLatitudine:  44 26 12.00 Nord\r\nLongitudine:  26  7 43.00 Est");
    QCOMPARE(form.EdLatitude->text(), " 44 26 12.00");
    QCOMPARE(requestTargets(*server).size(), 1);
}

void TestPlaceSearchPending::practiceGoesOnWhileASearchIsPending()
{
    server->setAnswerDelay(8000);
    window = std::make_unique<WindowDriver>();
    TMainForm &form = window->form();
    QVERIFY(pending());

    window->openExercise(QStringLiteral("NAULI-KRIYA"));
    QCOMPARE(window->page(), form.AsanaCounterTab);
    WindowDriver::click(form.SbIncCounter);
    QCOMPARE(form.TxtCnt->text(), "1");
    WindowDriver::back();
    QCOMPARE(window->page(), form.StartScreenTab);

    window->openExercise(QStringLiteral("BHUJANGASANA"));
    WindowDriver::clickTimes(form.SpeedButton6, 3);
    WindowDriver::click(form.TxtBtnStartStop);
    // Real seconds of the countdown, not a period forced to end.
    QTRY_COMPARE_WITH_TIMEOUT(form.TxtCrono->text(), "00:00:02", 2500);
    QVERIFY(pending());

    QVERIFY(answered());
    QCOMPARE(form.EdSearchForCity->text(), bucharestAddress);
}

void TestPlaceSearchPending::pendingSearchIsShownAndAnnounced()
{
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordDescriptionChange);
    const auto restore = qScopeGuard([platform, previous] {
        QAccessible::installUpdateHandler(previous);
        platform->setActive(false);
    });

    window = std::make_unique<WindowDriver>();
    TMainForm &form = window->form();
    QVERIFY(answered());
    WindowDriver::click(form.LbSunriseTime);
    WindowDriver::click(form.SpeedButton9);
    QVERIFY(form.EdSearchForCity->isVisible());
    QVERIFY(form.TxtSearchBusy->isHidden());
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(form.EdSearchForCity);
    // Without a description of its own the box is described by its prompt.
    const QString prompt = form.EdSearchForCity->placeholderText();
    QCOMPARE(box->text(QAccessible::Description), prompt);

    server->setAnswerDelay(3000);
    g_descriptionsChanged.clear();
    searchFor("paris");

    QVERIFY(pending());
    QVERIFY(form.TxtSearchBusy->isVisible());
    QCOMPARE(form.TxtSearchBusy->text(), "Se caută…");
    QCOMPARE(box->text(QAccessible::Description), "Căutare în curs…");
    QVERIFY(g_descriptionsChanged.contains(form.EdSearchForCity));

    g_descriptionsChanged.clear();
    QVERIFY(answered());
    QVERIFY(form.TxtSearchBusy->isHidden());
    QCOMPARE(box->text(QAccessible::Description), prompt);
    QVERIFY(g_descriptionsChanged.contains(form.EdSearchForCity));
    QCOMPARE(form.EdSearchForCity->text(), paris);
}

void TestPlaceSearchPending::secondSearchWins()
{
    window = std::make_unique<WindowDriver>();
    TMainForm &form = window->form();
    QVERIFY(answered());
    WindowDriver::click(form.LbSunriseTime);
    WindowDriver::click(form.SpeedButton9);
    server->setAnswerDelay(3000);

    searchFor("paris");
    // The first request has reached the service and waits for its answer.
    QTRY_COMPARE(server->requestHeads().size(), 2);
    searchFor("roma");

    QVERIFY(answered());
    // Give a dropped answer time to turn up, were it not dropped.
    QTest::qWait(500);
    QCOMPARE(server->abandonedRequests(), 1);
    const QList<QByteArray> targets = requestTargets(*server);
    QCOMPARE(targets.size(), 3);
    QVERIFY(targets[1].contains("address=paris&"));
    QVERIFY(targets[2].contains("address=roma&"));
    QCOMPARE(form.EdSearchForCity->text(), rome);
    QCOMPARE(form.EdLatitude->text(), " 41 54 10.02");
    QCOMPARE(form.EdLongitude->text(), " 12 29 46.92");
    QVERIFY(form.lbGeoLocation->text().startsWith(rome + "\r\n"));
    QVERIFY(form.Memo1->toPlainText().startsWith("SUNPOS: Longitude: 12 29 46.92, Latitude: 41 54 10.02"));
}

void TestPlaceSearchPending::typingIsNewerThanAPendingAnswer()
{
    // The place of the start-up calculation, remembered from the last run, is
    // still asked for while the user types a search of their own.
    server->setAnswerDelay(3000);
    window = std::make_unique<WindowDriver>(
        QByteArray("[Astro]\r\nLatitude=44.4366666666667\r\nLongitude=26.1286111111111\r\nPlace=București\r\n"));
    TMainForm &form = window->form();
    QVERIFY(pending());
    WindowDriver::click(form.LbSunriseTime);
    WindowDriver::click(form.SpeedButton9);
    WindowDriver::click(form.EdSearchForCity);
    WindowDriver::type(QStringLiteral("paris"));

    QVERIFY(answered());
    // The typing stays; the answer names the place the report is about.
    QCOMPARE(form.EdSearchForCity->text(), "paris");
    QCOMPARE(QApplication::focusWidget(), form.EdSearchForCity);
    QVERIFY(form.lbGeoLocation->text().startsWith(bucharestAddress + "\r\n"));
    QCOMPARE(window->stored("Astro", "Place"), bucharestAddress);
    QCOMPARE(requestTargets(*server).size(), 1);

    // Confirmed, the typed text is searched for.
    server->setAnswerDelay(0);
    WindowDriver::press(Qt::Key_Return);
    QVERIFY(answered());
    const QList<QByteArray> targets = requestTargets(*server);
    QCOMPARE(targets.size(), 2);
    QVERIFY(targets[1].contains("address=paris&"));
    QCOMPARE(form.EdSearchForCity->text(), paris);
    QVERIFY(form.lbGeoLocation->text().startsWith(paris + "\r\n"));
}

void TestPlaceSearchPending::closingEndsTheRequestAtOnce()
{
    server->setAnswerDelay(20000);
    window = std::make_unique<WindowDriver>();
    QTRY_COMPARE(server->requestHeads().size(), 1);
    QVERIFY(pending());

    QElapsedTimer closing;
    closing.start();
    window.reset();

    QVERIFY2(closing.elapsed() < 1000, qPrintable(QString::number(closing.elapsed())));
    // The service sees the connection go long before its answer would be due.
    QTRY_COMPARE_WITH_TIMEOUT(server->abandonedRequests(), 1, 3000);
    // Nothing of the request reaches the window that is gone.
    QTest::qWait(300);
}

// The program itself, told to end (SIGTERM closes its window) while its
// start-up request waits on a service that never answers the handshake.
void TestPlaceSearchPending::programEndsAtOnceDuringARequest()
{
    QTcpServer silent; // connections wait in its backlog, never answered
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    // Its user data file goes beside it: a copy in a folder of its own.
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("dhivoro"));
    QVERIFY(QFile::copy(QStringLiteral(DHIVORO_EXECUTABLE), program));
    QProcess dhivoro;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("DHIVORO_GEOCODING_URL"),
                       QStringLiteral("https://127.0.0.1:%1").arg(silent.serverPort()));
    dhivoro.setProcessEnvironment(environment);
    dhivoro.start(program, {});
    QVERIFY(dhivoro.waitForStarted());
    // The request has gone out: the connection is waiting in the backlog.
    QVERIFY(
        QTest::qWaitFor([&silent] { return silent.hasPendingConnections() || silent.waitForNewConnection(0); }, 20000));

    QElapsedTimer ending;
    ending.start();
    dhivoro.terminate();
    QVERIFY(dhivoro.waitForFinished(10000));

    QCOMPARE(dhivoro.exitStatus(), QProcess::NormalExit);
    QVERIFY2(ending.elapsed() < 2000, qPrintable(QString::number(ending.elapsed())));
}

QTEST_MAIN(TestPlaceSearchPending)
#include "tst_placesearchpending.moc"
