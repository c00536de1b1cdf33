/*
 * Tests the countdown of the main window: the step buttons, start, pause and stop, the alarm after
 * zero, the remaining time saved to user.data on each tick, and the single error box when that
 * write is refused. init gives each test a fresh temporary data folder and C regional settings.
 * Ticks are fired by hand through WindowDriver, so no real time passes. verifyLook compares the
 * button text and two fill colours against the ARGB constants red, blue and white.
 */
#include "WindowDriver.h"

#include "app/Controls.h"
#include "app/IntervalTimer.h"

#include <QListWidget>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include "app/RegionalSettings.h"
#include "session/InvertEffect.h"

#include <QTemporaryDir>

// Setting, running and pausing the countdown, and its alarm.
class TestCountdown : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void stepButtons_data();
    void stepButtons();
    void stepWhileRunningFeedsTheNextTick();
    void threeSecondsToAlarm();
    void startAtZeroChangesNothing();
    void pauseKeepsTheTimeAndResumes();
    void pressAtZeroBeforeTheAlarmDoesNotPause();
    void timeAddedDuringTheAlarmNeedsTwoPresses();
    void remainingTimeSurvivesRestart_data();
    void remainingTimeSurvivesRestart();
    void refusedWriteIsShownOnceAndCountingGoesOn();

private:
    void verifyLook(const TMainForm &form, const QString &text, quint32 button, quint32 panel);
    // Opens a countdown exercise with the given duration set.
    void openWithDuration(WindowDriver &window, int hours, int minutes, int seconds);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCountdown::init()
{
    // Runs before every test, so a locale set by a data row never carries over. The C locale keeps
    // time texts independent of the machine.
    RegionalSettings::setCurrent(RegionalSettings(QLocale::c()));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestCountdown::cleanup()
{
    // Deletes the data folder and its user.data after each test.
    m_dir.reset();
}

void TestCountdown::verifyLook(const TMainForm &form, const QString &text, quint32 button, quint32 panel)
{
    QCOMPARE(form.TxtBtnStartStop->text(), text);
    QCOMPARE(form.RecBtnStartPause->Fill(), button);
    QCOMPARE(form.RecCronometer->Fill(), panel);
}

void TestCountdown::openWithDuration(WindowDriver &window, int hours, int minutes, int seconds)
{
    window.openExercise(QStringLiteral("BHUJANGASANA"));
    window.setDuration(hours, minutes, seconds);
}

// Opaque ARGB colours. Stopped shows a red button on a white panel. Running and alarm show blue on
// blue.
constexpr quint32 red = 0xFFFF3F55, blue = 0xFF73BDC5, white = 0xFFFFFFFF;

void TestCountdown::stepButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QString>("expected");

    QTest::newRow("hour up") << "SpeedButton8" << QTime(1, 0, 0) << "02:00:00";
    // Stepping past 24 hours wraps the clock: 23:30:00 plus one hour gives 00:30:00.
    QTest::newRow("hour up wraps") << "SpeedButton8" << QTime(23, 30, 0) << "00:30:00";
    QTest::newRow("hour down") << "SpeedButton4" << QTime(2, 15, 0) << "01:15:00";
    QTest::newRow("minute up") << "SpeedButton3" << QTime(0, 0, 0) << "00:01:00";
    QTest::newRow("minute down") << "SpeedButton7" << QTime(0, 2, 30) << "00:01:30";
    // Minutes down below zero stops at 00:00:00 instead of wrapping.
    QTest::newRow("minute down past zero stops") << "SpeedButton7" << QTime(0, 0, 30) << "00:00:00";
    QTest::newRow("second up") << "SpeedButton6" << QTime(0, 0, 9) << "00:00:10";
    // 23:59:59 plus one second wraps to 00:00:00, which counts as expired.
    QTest::newRow("second up wraps to expired") << "SpeedButton6" << QTime(23, 59, 59) << "00:00:00";
    QTest::newRow("second down") << "SpeedButton5" << QTime(0, 1, 0) << "00:00:59";
    QTest::newRow("second down at zero") << "SpeedButton5" << QTime(0, 0, 0) << "00:00:00";
}

void TestCountdown::stepButtons()
{
    QFETCH(QString, button);
    QFETCH(QTime, from);
    QFETCH(QString, expected);
    WindowDriver w(m_dir->path());
    TMainForm &f = w.form();
    openWithDuration(w, from.hour(), from.minute(), from.second());
    QToolButton *const buttons[] = {f.SpeedButton3, f.SpeedButton4, f.SpeedButton5,
                                    f.SpeedButton6, f.SpeedButton7, f.SpeedButton8};
    // Picks the button by the last digit of its name: digits 3 to 8 map to indexes 0 to 5, so
    // SpeedButton7 gives index 4.
    QToolButton *target = buttons[button.back().digitValue() - 3];

    WindowDriver::click(target);

    QCOMPARE(f.TxtCrono->text(), expected);
    QCOMPARE(w.remaining(), expected);
    // Holding the button repeats the step.
    QVERIFY(target->autoRepeat());
    // Setting the time neither starts anything nor writes the file.
    QVERIFY(!f.CronometerTimer->Enabled());
    // "-" means the file holds no stored time.
    QCOMPARE(w.storedTime(), QStringLiteral("-"));
}

void TestCountdown::stepWhileRunningFeedsTheNextTick()
{
    WindowDriver w(m_dir->path());
    TMainForm &f = w.form();
    openWithDuration(w, 0, 0, 10);
    w.startStop();
    // Adds a minute while running, so 00:00:10 becomes 00:01:10 and the next tick shows 00:01:09.
    WindowDriver::click(f.SpeedButton3);
    QVERIFY(f.CronometerTimer->Enabled());
    w.tick();
    QCOMPARE(f.TxtCrono->text(), QStringLiteral("00:01:09"));
}

void TestCountdown::threeSecondsToAlarm()
{
    WindowDriver w(m_dir->path());
    TMainForm &f = w.form();
    openWithDuration(w, 0, 0, 3);

    w.startStop();
    verifyLook(f, QStringLiteral("PAUZĂ"), blue, blue);
    QVERIFY(f.CronometerTimer->Enabled());
    // Starting writes nothing. Each tick below stores the shown time.
    QCOMPARE(w.storedTime(), QStringLiteral("-"));

    for (const char *shown : {"00:00:02", "00:00:01", "00:00:00"}) {
        w.tick();
        QCOMPARE(f.TxtCrono->text(), QLatin1String(shown));
        QCOMPARE(w.storedTime(), QLatin1String(shown));
        QVERIFY(!f.InversePicTimer->Enabled());
    }
    QCOMPARE(w.sounds, 0);

    // One second after 00:00:00 the alarm takes over from the countdown.
    w.tick();
    verifyLook(f, QStringLiteral("Oprește"), blue, blue);
    QVERIFY(!f.CronometerTimer->Enabled());
    QVERIFY(f.InversePicTimer->Enabled());
    // The invert effect is off on entering the alarm, then toggles on each alarm tick: on, off,
    // on.
    QVERIFY(!f.InvertEffect1->isEnabled());
    QCOMPARE(w.sounds, 1);
    QCOMPARE(f.TxtCrono->text(), QStringLiteral("00:00:00"));

    w.alarmTick();
    QVERIFY(f.InvertEffect1->isEnabled());
    QCOMPARE(w.sounds, 2);
    w.alarmTick();
    QVERIFY(!f.InvertEffect1->isEnabled());
    QCOMPARE(w.sounds, 3);
    w.alarmTick();
    QVERIFY(f.InvertEffect1->isEnabled());

    w.startStop();
    verifyLook(f, QStringLiteral("START"), red, white);
    QVERIFY(!f.InversePicTimer->Enabled());
    QVERIFY(!f.CronometerTimer->Enabled());
    QVERIFY(!f.InvertEffect1->isEnabled());
    QCOMPARE(w.remaining(), QStringLiteral("00:00:00"));
    // One sound on entering the alarm plus one per alarm tick gives 1 + 3 = 4. Stopping adds none.
    QCOMPARE(w.sounds, 4);
}

void TestCountdown::startAtZeroChangesNothing()
{
    WindowDriver w(m_dir->path());
    TMainForm &f = w.form();
    openWithDuration(w, 0, 0, 0);
    w.startStop();
    // A zero duration cannot start, so the stopped look remains.
    verifyLook(f, QStringLiteral("START"), red, white);
    QVERIFY(!f.CronometerTimer->Enabled());
    QVERIFY(!f.InversePicTimer->Enabled());
}

void TestCountdown::pauseKeepsTheTimeAndResumes()
{
    WindowDriver w(m_dir->path());
    TMainForm &f = w.form();
    // 00:01:31 minus one tick gives 00:01:30, which pausing keeps and the first tick after
    // resuming takes to 00:01:29.
    openWithDuration(w, 0, 1, 31);
    w.startStop();
    w.tick();

    w.startStop();
    verifyLook(f, QStringLiteral("START"), red, white);
    QVERIFY(!f.CronometerTimer->Enabled());
    QCOMPARE(f.TxtCrono->text(), QStringLiteral("00:01:30"));

    w.startStop();
    verifyLook(f, QStringLiteral("PAUZĂ"), blue, blue);
    QVERIFY(f.CronometerTimer->Enabled());
    w.tick();
    QCOMPARE(f.TxtCrono->text(), QStringLiteral("00:01:29"));
}

void TestCountdown::pressAtZeroBeforeTheAlarmDoesNotPause()
{
    WindowDriver w(m_dir->path());
    TMainForm &f = w.form();
    openWithDuration(w, 0, 0, 1);
    w.startStop();
    w.tick();

    // At 00:00:00 the press does not pause. The next tick still starts the alarm.
    w.startStop();
    verifyLook(f, QStringLiteral("PAUZĂ"), blue, blue);
    QVERIFY(f.CronometerTimer->Enabled());
    w.tick();
    QVERIFY(f.InversePicTimer->Enabled());
    QCOMPARE(w.sounds, 1);
}

void TestCountdown::timeAddedDuringTheAlarmNeedsTwoPresses()
{
    WindowDriver w(m_dir->path());
    TMainForm &f = w.form();
    openWithDuration(w, 0, 0, 1);
    w.startStop();
    w.tick();
    w.tick();
    QVERIFY(f.InversePicTimer->Enabled());

    // A minute added during the alarm shows at once. The first press only stops the alarm, and a
    // second press starts the count.
    WindowDriver::click(f.SpeedButton3);
    QCOMPARE(f.TxtCrono->text(), QStringLiteral("00:01:00"));
    w.startStop();
    QVERIFY(!f.InversePicTimer->Enabled());
    QVERIFY(!f.CronometerTimer->Enabled());
    verifyLook(f, QStringLiteral("START"), red, white);

    w.startStop();
    QVERIFY(f.CronometerTimer->Enabled());
    w.tick();
    QCOMPARE(f.TxtCrono->text(), QStringLiteral("00:00:59"));
}

void TestCountdown::remainingTimeSurvivesRestart_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    // A decimal comma and a 12-hour clock must not change how the stored time reads back.
    QTest::newRow("ro_RO, decimal comma") << QLocale(QLocale::Romanian, QLocale::Romania);
    QTest::newRow("en_US, 12-hour clock") << QLocale(QLocale::English, QLocale::UnitedStates);
}

void TestCountdown::remainingTimeSurvivesRestart()
{
    QFETCH(QLocale, locale);
    RegionalSettings::setCurrent(RegionalSettings(locale));
    {
        WindowDriver w(m_dir->path());
        // 13:02:00 minus three ticks is 13:01:57. An hour past noon checks the 12-hour locale.
        openWithDuration(w, 13, 2, 0);
        w.startStop();
        for (int n = 0; n < 3; ++n)
            w.tick();
    }
    WindowDriver restarted(m_dir->path());
    QCOMPARE(restarted.remaining(), QStringLiteral("13:01:57"));
    QCOMPARE(restarted->TxtCrono->text(), QStringLiteral("13:01:57"));
    // After restart the stored time is shown but the countdown does not run.
    QVERIFY(!restarted->CronometerTimer->Enabled());

    // Every countdown starts from a duration set in the current run.
    restarted.openExercise(QStringLiteral("BHUJANGASANA"));
    // Opening the exercise resets the countdown rather than resuming the stored time.
    QCOMPARE(restarted.remaining(), QStringLiteral("00:00:00"));
}

void TestCountdown::refusedWriteIsShownOnceAndCountingGoesOn()
{
    // Permission bits do not stop root, which runs the tests in CI; a directory
    // in place of the data file refuses the write for every user.
    const QString dataFile = m_dir->filePath(QStringLiteral("user.data"));
    // A directory with the data file's name makes every write fail.
    QVERIFY(QDir().mkdir(dataFile));
    const QString message = QStringLiteral("Nu se poate scrie în %1.").arg(QDir::toNativeSeparators(dataFile));

    WindowDriver w(m_dir->path());
    TMainForm &f = w.form();
    openWithDuration(w, 0, 0, 5);
    w.startStop();

    w.tick();
    QCOMPARE(w.errorBoxes().size(), 1);
    QCOMPARE(w.errorBoxes().first()->text(), message);
    QVERIFY(w.errorBoxes().first()->isVisible());
    // The tick stopped at the write: the time went down but was not shown.
    QCOMPARE(w.remaining(), QStringLiteral("00:00:04"));
    QCOMPARE(f.TxtCrono->text(), QStringLiteral("00:00:05"));

    // A box a second would bury the window; the open box stands for them all.
    for (int n = 0; n < 3; ++n)
        w.tick();
    QCOMPARE(w.errorBoxes().size(), 1);
    QCOMPARE(w.remaining(), QStringLiteral("00:00:01"));
    QVERIFY(f.CronometerTimer->Enabled());
    QVERIFY(f.CronometerTimer->isActive());

    // Once dismissed, the next refused write is shown again.
    w.errorBoxes().first()->accept();
    // Runs the pending deferred deletions so the accepted box no longer appears in findChildren.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w.errorBoxes().size(), 0);
    w.tick();
    QCOMPARE(w.errorBoxes().size(), 1);
    QCOMPARE(w.remaining(), QStringLiteral("00:00:00"));
    // The refused writes never stop the count, and the alarm starts on time.
    w.tick();
    QVERIFY(f.InversePicTimer->Enabled());
    QCOMPARE(w.sounds, 1);
}

QTEST_MAIN(TestCountdown)
#include "tst_countdown.moc"
