/*
 * Tests how choosing an exercise presets the countdown from the current programme's plan and
 * today's journal. The rule rows call PlannedCountdownMs directly with a plan in minutes and the
 * seconds already practised. The window rows write a settings file and a journal through
 * WindowDriver, and open another exercise first so that an older time is on the clock. They then
 * check the clock text and the time edit after the choice. The last test checks that a paused
 * countdown survives deselection and is replaced only after the execution ends.
 */
#include "WindowDriver.h"

#include "tests/TestFiles.h"
#include "app/Controls.h"
#include "app/IntervalTimer.h"
#include "session/CountdownPreset.h"

#include <QListWidget>
#include <QStackedWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// Yoga is current: TALASANA planned in minutes, NAULI-KRIYA in rounds.
const QByteArray yoga = "[Current]\r\nTapas=Yoga\r\n"
                        "[TapasName___Yoga]\r\nStartDate=7/1/2024\r\nEndDate=8/10/2024\r\n"
                        "[TapasAsanas_Yoga]\r\nTALASANA   =15\r\nNAULI-KRIYA   =30\r\nGARUDASANA   =0\r\n";

// Builds one journal CSV row dated daysFromToday from today at 06:00, then programme, exercise and
// an amount that carries its unit after a comma; journalLine(-1, "Yoga", "TALASANA", "7,min")
// gives yesterday's ISO date followed by T06:00:00,Yoga,TALASANA,7,min.
QByteArray journalLine(int daysFromToday, const char *programme, const char *exercise, const char *amount)
{
    return QDate::currentDate().addDays(daysFromToday).toString(Qt::ISODate).toUtf8() + "T06:00:00," + programme + ","
           + exercise + "," + amount + "\r\n";
}

} // namespace

// Choosing an exercise of the current programme planned in minutes sets the
// countdown to what is left of its plan today.
class TestCountdownPreset : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { UseOfflineWindowSettings(); }

    void rule_data();
    void rule();
    void choosingAPlannedExercise_data();
    void choosingAPlannedExercise();
    void pausedCountdownGoesOn();
};

void TestCountdownPreset::rule_data()
{
    QTest::addColumn<qint64>("planned");
    QTest::addColumn<qint64>("practisedSeconds");
    QTest::addColumn<QString>("countdown");
    // Each row gives the plan in minutes and the seconds already practised: 15 minutes less 90 s
    // gives 13:30. Once the plan is met, passed or nearly met, the rows expect one minute rather
    // than zero.
    QTest::newRow("nothing practised") << qint64(15) << qint64(0) << "00:15:00";
    QTest::newRow("a minute and a half practised") << qint64(15) << qint64(90) << "00:13:30";
    QTest::newRow("plan met: one more minute") << qint64(15) << qint64(900) << "00:01:00";
    QTest::newRow("plan passed: one more minute") << qint64(15) << qint64(4000) << "00:01:00";
    QTest::newRow("less than a minute left: a minute") << qint64(15) << qint64(870) << "00:01:00";
    QTest::newRow("the largest plan") << qint64(300) << qint64(0) << "05:00:00";
    QTest::newRow("a plan of a day or more stops short of it") << qint64(5000) << qint64(0) << "23:59:59";
    // A negative practised time does not lengthen the countdown: one planned minute stays 00:01:00
    // rather than 00:01:50.
    QTest::newRow("absurd figures") << qint64(1) << qint64(-50) << "00:01:00";
}

void TestCountdownPreset::rule()
{
    QFETCH(qint64, planned);
    QFETCH(qint64, practisedSeconds);
    QFETCH(QString, countdown);
    const qint64 ms = PlannedCountdownMs(planned, practisedSeconds);
    // The milliseconds are compared through QTime, and the int cast holds because every expected
    // value stays below one day, the largest being 23:59:59.
    QCOMPARE(QTime::fromMSecsSinceStartOfDay(int(ms)).toString(QStringLiteral("hh:mm:ss")), countdown);
}

void TestCountdownPreset::choosingAPlannedExercise_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("countdown");
    // Only today's Yoga rows for TALASANA count: 5 + 0.5 = 5.5 minutes, and 15 minutes less 5:30
    // leaves 09:30. Yesterday's 7 minutes, the Altul row and the NAULI-KRIYA rounds are left out.
    QTest::newRow("planned, partly practised today") << yoga << "TALASANA"
                                                     << "00:09:30";
    QTest::newRow("in the programme, nothing planned") << yoga << "GARUDASANA"
                                                       << "00:00:00";
    QTest::newRow("not in the programme") << yoga << "VIRASANA"
                                          << "00:00:00";
    // Cutting the file at the first programme section drops the [Current] block, so Yoga keeps its
    // plan but is no longer the current programme.
    QTest::newRow("no programme current") << yoga.mid(yoga.indexOf("[TapasName")) << "TALASANA"
                                          << "00:00:00";
}

void TestCountdownPreset::choosingAPlannedExercise()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, exercise);
    QFETCH(QString, countdown);
    WindowDriver w(file);
    // Today's practice of this programme counts; other days and programmes do not.
    writeBytes(w.path(QStringLiteral("journal.csv")),
               journalLine(0, "Yoga", "TALASANA", "5,min") + journalLine(0, "Yoga", "TALASANA", "0.5,min")
                   + journalLine(-1, "Yoga", "TALASANA", "7,min") + journalLine(0, "Altul", "TALASANA", "2,min")
                   + journalLine(0, "Yoga", "NAULI-KRIYA", "20,rep"));
    // The countdown held another time before.
    w.openExercise(QStringLiteral("PADAHASTASANA"));
    // Three clicks leave a time on the clock, so even the rows that expect 00:00:00 show that the
    // choice overwrote it.
    WindowDriver::clickTimes(w->SpeedButton3, 3);
    WindowDriver::back();

    w.openExercise(exercise);
    QCOMPARE(w.page(), w->AsanaCounterTab);
    QCOMPARE(w->TxtCrono->text(), countdown);
    QCOMPARE(w->TimeEdit->time().toString(QStringLiteral("hh:mm:ss")), countdown);
    // Choosing only presets the countdown; it does not start the timer.
    QVERIFY(!w->CronometerTimer->Enabled());
}

void TestCountdownPreset::pausedCountdownGoesOn()
{
    WindowDriver w(yoga);
    w.openExercise(QStringLiteral("TALASANA"));
    QCOMPARE(w->TxtCrono->text(), QStringLiteral("00:15:00"));
    WindowDriver::click(w->TxtBtnStartStop);
    // Three elapsed timer ticks take the running countdown from 15:00 to 14:57.
    for (int second = 0; second < 3; ++second)
        WindowDriver::elapse(w->CronometerTimer);
    WindowDriver::back();
    // Taken away and chosen again: the countdown stops where it was and stays there.
    w.tapExercise(QStringLiteral("TALASANA"), Qt::ControlModifier);
    QVERIFY(!w->CronometerTimer->Enabled());
    w.openExercise(QStringLiteral("TALASANA"));
    QCOMPARE(w->TxtCrono->text(), QStringLiteral("00:14:57"));

    // Ended: the next choice starts from the plan again.
    WindowDriver::click(w->Text96);
    // Once the execution has ended, the paused 14:57 no longer applies and the preset is worked
    // out from the plan again.
    w.tapExercise(QStringLiteral("TALASANA"), Qt::ControlModifier);
    w.openExercise(QStringLiteral("TALASANA"));
    QCOMPARE(w->TxtCrono->text(), QStringLiteral("00:15:00"));
}

QTEST_MAIN(TestCountdownPreset)
#include "tst_countdown_preset.moc"
