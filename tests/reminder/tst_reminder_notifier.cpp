/*
 * Drives DesktopNotifier and ReminderService against a private message bus, where a
 * NotificationStandIn takes notification calls and records each one in its calls list. init gives
 * every test a fresh bus and temporary data folder. startService registers the recording service
 * for the tests that want one; tests that skip it find no service at all. The first group checks
 * the notification sent and how answers, silence and absence come back as signals. The second
 * writes user.data with DueReminderSettings and checks when ReminderService notifies, records the
 * given day, stops, or leaves the text in a file.
 */
#include "PrivateBus.h"
#include "ReminderFixtures.h"
#include "TestFiles.h"
#include "app/RegionalSettings.h"
#include "reminder/DesktopNotifier.h"
#include "reminder/GivenDay.h"
#include "reminder/ReminderFiles.h"
#include "reminder/ReminderService.h"
#include "reminder/ReminderText.h"
#include "tapas/PracticeJournal.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

} // namespace

class TestReminderNotifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void notificationCarriesItsFields();
    void defaultActionOfOursAsksForTheWindow_data();
    void defaultActionOfOursAsksForTheWindow();
    void missingServiceFailsAtOnce();
    void silentServiceFailsAfterItsTimeOutWithoutBlocking();

    void dueReminderGivenOncePerDay();
    void nothingOnADayAlreadyPractised();
    void switchedOffEndsTheReminder();
    void undeliveredReminderLeftForTheWindow();
    void sleepsAtMostAMinute();

private:
    // Both are rebuilt for every test; the service holds a connection made on m_bus, so cleanup
    // drops it before the bus.
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<NotificationStandIn> m_service;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Counts connections so each gets its own name: after startService and then client(), the
    // names are service1 and client2.
    int m_connections = 0;

    // Each call opens a new connection, separate from the service's, for a notifier to send
    // through.
    QDBusConnection client() { return m_bus->connect(QStringLiteral("client%1").arg(++m_connections)); }
    void startService(bool silent = false)
    {
        // With silent set, the service still records the call, but the notifier fails after its
        // answer time-out, as the silent-service test checks.
        m_service = std::make_unique<NotificationStandIn>(
            m_bus->connect(QStringLiteral("service%1").arg(++m_connections)), silent);
        QVERIFY(m_service->isRegistered());
    }
};

void TestReminderNotifier::initTestCase()
{
    // Set once for the run: the expected failure message is Romanian, and
    // nothingOnADayAlreadyPractised writes dates in the form these settings read.
    RegionalSettings::setCurrent(RegionalSettings(QLocale(QLocale::Romanian, QLocale::Romania)));
}

void TestReminderNotifier::init()
{
    m_bus = std::make_unique<PrivateBus>();
    // Without the daemon nothing here can run, so the test stops with that reason.
    QVERIFY2(m_bus->isRunning(), "dbus-daemon did not start");
    // A fresh folder per test keeps one test's user.data and given-day file from reaching the
    // next.
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestReminderNotifier::cleanup()
{
    m_service.reset();
    m_bus.reset();
    m_dir.reset();
}

void TestReminderNotifier::notificationCarriesItsFields()
{
    // The recording service answers this first call with id 1, which delivered carries.
    startService();
    DesktopNotifier notifier(client());
    QSignalSpy delivered(&notifier, &DesktopNotifier::delivered);
    notifier.Notify(QStringLiteral("Ziua 12 din 40 — rămas azi: NAULI-KRIYA 30"));
    QVERIFY(delivered.wait(5000));
    QCOMPARE(delivered.first().first().toUInt(), 1u);

    QCOMPARE(m_service->calls.size(), 1);
    const NotifyCall call = m_service->calls.first();
    QCOMPARE(call.appName, QStringLiteral("Dhivoro"));
    // In the desktop notifications protocol, a replaces id of 0 asks for a new notification, and
    // an expiry of -1 leaves the time to the server.
    QCOMPARE(call.replacesId, 0u);
    QCOMPARE(call.icon, QStringLiteral("ro.dhivoro.Dhivoro"));
    QCOMPARE(call.summary, QStringLiteral("Dhivoro"));
    QCOMPARE(call.body, QStringLiteral("Ziua 12 din 40 — rămas azi: NAULI-KRIYA 30"));
    // The actions list holds key and label pairs: the key "default" and its label, which goes
    // unchecked.
    QCOMPARE(call.actions.size(), 2);
    QCOMPARE(call.actions.first(), QStringLiteral("default"));
    QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("ro.dhivoro.Dhivoro"));
    QCOMPARE(call.expireTimeout, -1);
}

void TestReminderNotifier::defaultActionOfOursAsksForTheWindow_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("activated");

    // Id 1 is the one the service gave the notification just sent, and 7 belongs to none of ours,
    // so only the first row expects activated.
    QTest::newRow("ours, default") << 1u << QStringLiteral("default") << true;
    QTest::newRow("ours, another action") << 1u << QStringLiteral("snooze") << false;
    QTest::newRow("another program's") << 7u << QStringLiteral("default") << false;
}

void TestReminderNotifier::defaultActionOfOursAsksForTheWindow()
{
    QFETCH(uint, id);
    QFETCH(QString, action);
    QFETCH(bool, activated);

    startService();
    DesktopNotifier notifier(client());
    QSignalSpy delivered(&notifier, &DesktopNotifier::delivered);
    QSignalSpy chosen(&notifier, &DesktopNotifier::activated);
    notifier.Notify(QStringLiteral("x"));
    QVERIFY(delivered.wait(5000));
    m_service->invokeAction(id, action);
    // Rows that expect nothing give the signal 500 ms to appear wrongly before passing.
    if (activated)
        QVERIFY(chosen.wait(5000));
    else
        QVERIFY(!chosen.wait(500));
}

void TestReminderNotifier::missingServiceFailsAtOnce()
{
    // No startService here, so nothing on the bus answers the call.
    DesktopNotifier notifier(client());
    QSignalSpy failed(&notifier, &DesktopNotifier::failed);
    QElapsedTimer clock;
    clock.start();
    notifier.Notify(QStringLiteral("x"));
    QVERIFY(failed.wait(5000));
    // The failure must come within 2 s of Notify, not after waiting for an answer.
    QVERIFY(clock.elapsed() < 2000);
    QVERIFY(failed.first().first().toString().startsWith(QStringLiteral("serviciul de notificări nu răspunde")));
}

void TestReminderNotifier::silentServiceFailsAfterItsTimeOutWithoutBlocking()
{
    startService(true);
    DesktopNotifier notifier(client());
    QSignalSpy failed(&notifier, &DesktopNotifier::failed);
    int ticks = 0;
    QTimer ticking;
    // The 100 ms timer counts loop turns while the call is pending; more than 20 ticks needs at
    // least 2.1 s of a running event loop, so Notify did not block.
    connect(&ticking, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticking.start(100);
    QElapsedTimer clock;
    clock.start();
    notifier.Notify(QStringLiteral("x"));
    // For an answer time-out of, say, 4000 ms, the lower bound below is 4000 * 95 / 100 - 50 =
    // 3750 ms, using integer division.
    QVERIFY(failed.wait(DesktopNotifier::answerMilliseconds + 3000));
    // The bus library's time-outs run on Qt's coarse timers, which may end up to 5 % early.
    QVERIFY2(clock.elapsed() >= DesktopNotifier::answerMilliseconds * 95 / 100 - 50,
             qPrintable(QString::number(clock.elapsed()) + QLatin1Char(' ') + failed.first().first().toString()));
    // The loop went on meanwhile.
    QVERIFY2(ticks > 20, qPrintable(QString::number(ticks)));
    // The silent service took the call exactly once: the failure is the missing answer, and Notify
    // did not send again.
    QCOMPARE(m_service->calls.size(), 1);
}

void TestReminderNotifier::dueReminderGivenOncePerDay()
{
    startService();
    // Enabled, with the clock a minute past, so the first check finds it due.
    writeBytes(m_dir->filePath(QStringLiteral("user.data")), DueReminderSettings(true));
    {
        DesktopNotifier notifier(client());
        // The service reads user.data and writes its given-day file in m_dir.
        ReminderService service(m_dir->path(), &notifier);
        QSignalSpy delivered(&notifier, &DesktopNotifier::delivered);
        service.Start();
        QVERIFY(delivered.wait(5000));
        QCOMPARE(m_service->calls.size(), 1);
        // With no [Current] programme in user.data, the body is the plain one.
        QCOMPARE(m_service->calls.first().body, PlainReminderBody());
        // Delivery records the day in the given-day file, which the restart below reads.
        QVERIFY(GivenDay(ReminderFiles::GivenDay(m_dir->path())).Read().has_value());
        // Checked again within the minute: nothing more that day.
        QMetaObject::invokeMethod(&service, [&service] { service.Start(); });
        // The Start queued above runs inside this wait; no second delivered within 500 ms shows
        // that the recorded day stops it.
        QVERIFY(!delivered.wait(500));
    }
    // A restart remembers it.
    DesktopNotifier notifier(client());
    // A new service and notifier: only the given-day file on disk can hold them back.
    ReminderService service(m_dir->path(), &notifier);
    service.Start();
    // Half a second for any call to arrive; the count must stay at the earlier one.
    QTest::qWait(500);
    QCOMPARE(m_service->calls.size(), 1);
    QVERIFY(service.nextCheck() > QDateTime::currentDateTimeUtc());
}

void TestReminderNotifier::nothingOnADayAlreadyPractised()
{
    startService();
    const QDate today = QDate::currentDate();
    // Dates as the Romanian settings write them.
    writeBytes(m_dir->filePath(QStringLiteral("user.data")),
               DueReminderSettings(true) + "[Current]\r\nTapas=Yoga\r\n[TapasName___Yoga]\r\nStartDate="
                   + today.addDays(-3).toString(QStringLiteral("dd.MM.yyyy")).toLatin1()
                   + "\r\nEndDate=" + today.addDays(30).toString(QStringLiteral("dd.MM.yyyy")).toLatin1()
                   + "\r\n[TapasAsanas_Yoga]\r\nNAULI-KRIYA   =30\r\n");
    PracticeJournal journal(ReminderFiles::Journal(m_dir->path()));
    // Practised before the reminder came, on the day it belongs to.
    const QDate reminderDay = QDateTime::currentDateTime().addSecs(-60).date();
    // The full 30 planned, at midnight of that day, leaves nothing for the body to name.
    journal.Append({QDateTime(reminderDay, QTime(0, 0)), QStringLiteral("Yoga"), QStringLiteral("NAULI-KRIYA"),
                    PracticeUnit::Repetitions, 30});

    DesktopNotifier notifier(client());
    ReminderService service(m_dir->path(), &notifier);
    service.Start();
    QTest::qWait(500);
    QCOMPARE(m_service->calls.size(), 0);
    // The day counts as reminded: practising less later brings nothing more.
    QCOMPARE(GivenDay(ReminderFiles::GivenDay(m_dir->path())).Read(), reminderDay);
}

void TestReminderNotifier::switchedOffEndsTheReminder()
{
    startService();
    writeBytes(m_dir->filePath(QStringLiteral("user.data")), DueReminderSettings(false));
    DesktopNotifier notifier(client());
    ReminderService service(m_dir->path(), &notifier);
    QSignalSpy off(&service, &ReminderService::switchedOff);
    service.Start();
    // Checked right after Start with no wait, so the signal is emitted within Start itself, once.
    QCOMPARE(off.size(), 1);
    QTest::qWait(300);
    QCOMPARE(m_service->calls.size(), 0);
    // Switched off, the service writes no given-day file.
    QVERIFY(!QFile::exists(ReminderFiles::GivenDay(m_dir->path())));
}

void TestReminderNotifier::undeliveredReminderLeftForTheWindow()
{
    // No startService: nothing answers, so delivery fails.
    writeBytes(m_dir->filePath(QStringLiteral("user.data")), DueReminderSettings(true));
    DesktopNotifier notifier(client());
    ReminderService service(m_dir->path(), &notifier);
    QSignalSpy failed(&notifier, &DesktopNotifier::failed);
    service.Start();
    QVERIFY(failed.wait(5000));
    // The undelivered body is kept as UTF-8 in the ForWindow file.
    QCOMPARE(readBytes(ReminderFiles::ForWindow(m_dir->path())), PlainReminderBody().toUtf8());
}

void TestReminderNotifier::sleepsAtMostAMinute()
{
    // A moment far off: the next check still comes within the minute.
    const QTime clock = QDateTime::currentDateTime().addSecs(6 * 3600).time();
    // Six hours ahead on the clock is either later today or, past midnight, a time more than 30
    // minutes gone today, which the rules test shows moves to tomorrow; either way the moment is
    // about six hours off.
    writeBytes(m_dir->filePath(QStringLiteral("user.data")),
               "[Reminder]\r\nEnabled=1\r\nAt=clock\r\nClock=" + clock.toString(QStringLiteral("HH:mm")).toLatin1()
                   + "\r\n");
    DesktopNotifier notifier(client());
    ReminderService service(m_dir->path(), &notifier);
    // Taken before Start, so a window of ±1 s around before plus longestSleepMilliseconds holds
    // the nextCheck set during Start.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    service.Start();
    QVERIFY(service.nextCheck() <= before.addMSecs(ReminderService::longestSleepMilliseconds + 1000));
    QVERIFY(service.nextCheck() >= before.addMSecs(ReminderService::longestSleepMilliseconds - 1000));
}

QTEST_GUILESS_MAIN(TestReminderNotifier)
#include "tst_reminder_notifier.moc"
