/*
 * Drives the main window through WindowDriver to check what choosing, deselecting and ending an
 * exercise do to the session screen. Each test gets its own temporary directory and window from
 * init, so stored settings do not pass from one test to the next. A test opens a second window on
 * the same directory only when it needs to. A tap on the start screen list chooses an exercise, a
 * Ctrl-tap deselects it, and back returns to the start screen without ending anything. Clicking
 * Text96 ends the execution, while tick and alarmTick advance the countdown and the alarm by hand.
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

#include "app/Tag.h"
#include "session/InvertEffect.h"

#include <QTemporaryDir>

// Choosing an exercise, the reminder overlay and ending an execution.
class TestExerciseSelection : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void reminderShowsOncePerRun();
    void modeFollowsTheExercise_data();
    void modeFollowsTheExercise();
    void titleKeepsNoBreakSpace();
    void countCarriesOverBetweenExercises();
    void choosingACountdownExerciseClearsThePausedTime();
    void deselectionStopsTheCountdownOnly();
    void alarmOutlivesTheNextChoiceUntilTheEnd();
    void endingAtZeroLeavesNoAlarmBehind();
    void endingResetsWithoutStoringTheCount();
    void sameExerciseAfterEndingDoesNotReopen();
    void editModeChoiceOpensNoSession();

private:
    // The directory is declared before the window so that it outlives it, and cleanup resets the
    // two in the same order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WindowDriver> m_window;
};

void TestExerciseSelection::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_window = std::make_unique<WindowDriver>(m_dir->path());
}

void TestExerciseSelection::cleanup()
{
    // The window goes first, before the directory it writes into is removed.
    m_window.reset();
    m_dir.reset();
}

void TestExerciseSelection::reminderShowsOncePerRun()
{
    WindowDriver &w = *m_window;
    TMainForm &f = w.form();

    // The first choice of a run raises the reminder overlay, marks it with Tag 1 and stays on the
    // start screen.
    w.tapExercise(QStringLiteral("BHUJANGASANA"));
    QVERIFY(!f.LayNoRadioNotification->isHidden());
    QCOMPARE(Tag(f.LayNoRadioNotification), 1);
    QCOMPARE(w.page(), f.StartScreenTab);
    // Prepared behind the overlay already.
    QCOMPARE(f.TxtAsana->text(), QStringLiteral("BHUJANGASANA"));
    QVERIFY(!f.Cronometer->isHidden());

    // Dismissing the overlay with Text32 moves on to the session page.
    WindowDriver::click(f.Text32);
    QVERIFY(f.LayNoRadioNotification->isHidden());
    QCOMPARE(w.page(), f.AsanaCounterTab);
    QCOMPARE(f.TxtAsana->text(), QStringLiteral("BHUJANGASANA"));

    WindowDriver::click(f.Text96);
    QCOMPARE(w.page(), f.StartScreenTab);
    // After ending, a second choice in the same run opens straight to the session page, with no
    // overlay.
    w.tapExercise(QStringLiteral("TRIKONASANA"));
    QVERIFY(f.LayNoRadioNotification->isHidden());
    QCOMPARE(w.page(), f.AsanaCounterTab);
    QCOMPARE(f.TxtAsana->text(), QStringLiteral("TRIKONASANA"));

    // A new run reminds again: the flag is not stored.
    WindowDriver restarted(m_dir->path());
    restarted.tapExercise(QStringLiteral("TRIKONASANA"));
    QVERIFY(!restarted->LayNoRadioNotification->isHidden());
}

void TestExerciseSelection::modeFollowsTheExercise_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("counter");
    QTest::addColumn<bool>("side");

    QTest::newRow("nauli counts with sides") << QStringLiteral("NAULI-KRIYA") << true << true;
    QTest::newRow("uddhiyana counts") << QStringLiteral("UDDHIYANA BANDHA") << true << false;
    QTest::newRow("others count down") << QStringLiteral("SAHAJ AGNISARA DHAUTI") << false << false;
    QTest::newRow("laya yoga counts down") << QStringLiteral("LAYA YOGA - Kali") << false << false;
}

void TestExerciseSelection::modeFollowsTheExercise()
{
    QFETCH(QString, name);
    QFETCH(bool, counter);
    QFETCH(bool, side);
    WindowDriver &w = *m_window;
    TMainForm &f = w.form();

    // From the opposite mode, so that every control has to change.
    w.openExercise(counter ? QStringLiteral("BHUJANGASANA") : QStringLiteral("NAULI-KRIYA"));
    w.back();
    w.tapExercise(name);

    QCOMPARE(w.page(), f.AsanaCounterTab);
    QCOMPARE(f.TxtAsana->text(), name);
    QCOMPARE(!f.Counter->isHidden(), counter);
    QCOMPARE(!f.Cronometer->isHidden(), !counter);
    QCOMPARE(!f.RecBtnStartPause->isHidden(), !counter);
    QCOMPARE(!f.TxtSide->isHidden(), side);
    // In a fresh directory, countdown exercises open with a cleared clock.
    if (!counter)
        QCOMPARE(f.TxtCrono->text(), QStringLiteral("00:00:00"));
}

void TestExerciseSelection::titleKeepsNoBreakSpace()
{
    WindowDriver &w = *m_window;
    const QString name = QStringLiteral("LAYA YOGA - Bhuvaneshvari\u00A0");
    // The list item itself carries the no-break space, so both the lookup and the title keep it.
    QVERIFY(w.exercise(name));
    w.openExercise(name);
    QCOMPARE(w->TxtAsana->text(), name);
}

void TestExerciseSelection::countCarriesOverBetweenExercises()
{
    WindowDriver &w = *m_window;
    TMainForm &f = w.form();
    w.openExercise(QStringLiteral("UDDHIYANA BANDHA"));
    // The five increments made on UDDHIYANA BANDHA are still shown after switching to NAULI-KRIYA,
    // and the Tag holds the same count.
    WindowDriver::clickTimes(f.SbIncCounter, 5);
    w.back();
    w.tapExercise(QStringLiteral("NAULI-KRIYA"));
    QCOMPARE(f.TxtCnt->text(), QStringLiteral("5"));
    QCOMPARE(Tag(f.TxtCnt), 5);
}

void TestExerciseSelection::choosingACountdownExerciseClearsThePausedTime()
{
    WindowDriver &w = *m_window;
    TMainForm &f = w.form();
    w.openExercise(QStringLiteral("BHUJANGASANA"));
    w.setDuration(0, 3, 13);
    w.startStop();
    // One tick takes 3:13 down to 3:12 before the pause.
    w.tick();
    w.startStop();
    QCOMPARE(f.TxtCrono->text(), QStringLiteral("00:03:12"));

    w.back();
    // Choosing another countdown exercise drops the paused 3:12 rather than carrying it over.
    // START at zero then does not start the timer.
    w.tapExercise(QStringLiteral("CHAKRASANA"));
    QCOMPARE(w.remaining(), QStringLiteral("00:00:00"));
    QCOMPARE(f.TxtCrono->text(), QStringLiteral("00:00:00"));
    w.startStop();
    QVERIFY(!f.CronometerTimer->Enabled());
    QCOMPARE(f.TxtBtnStartStop->text(), QStringLiteral("START"));
}

void TestExerciseSelection::deselectionStopsTheCountdownOnly()
{
    WindowDriver &w = *m_window;
    TMainForm &f = w.form();
    w.openExercise(QStringLiteral("BHUJANGASANA"));
    w.setDuration(0, 1, 0);
    w.startStop();
    QVERIFY(f.CronometerTimer->Enabled());

    // The back key leaves the countdown running; a deselection on the start
    // screen then stops it.
    w.back();
    QCOMPARE(w.page(), f.StartScreenTab);
    QVERIFY(f.CronometerTimer->Enabled());
    // A Ctrl-tap on the selected item deselects it.
    w.tapExercise(QStringLiteral("BHUJANGASANA"), Qt::ControlModifier);
    QVERIFY(f.ListBox1->selectedItems().isEmpty());

    // Deselection stops the timer and clears ActiveLBItem. The title, the visible clock and the
    // remaining 1:00 stay, since no tick ran.
    QVERIFY(!f.CronometerTimer->Enabled());
    QVERIFY(f.ActiveLBItem == nullptr);
    QCOMPARE(f.TxtBtnStartStop->text(), QStringLiteral("START"));
    // The start button gets the same fill here as after ending in
    // alarmOutlivesTheNextChoiceUntilTheEnd.
    QCOMPARE(f.RecBtnStartPause->Fill(), 0xFFFF3F55u);
    QCOMPARE(f.RecCronometer->Fill(), 0xFF73BDC5u);
    QCOMPARE(f.TxtAsana->text(), QStringLiteral("BHUJANGASANA"));
    QVERIFY(!f.Cronometer->isHidden());
    QCOMPARE(w.page(), f.StartScreenTab);
    QCOMPARE(w.remaining(), QStringLiteral("00:01:00"));
}

void TestExerciseSelection::alarmOutlivesTheNextChoiceUntilTheEnd()
{
    WindowDriver &w = *m_window;
    TMainForm &f = w.form();
    w.openExercise(QStringLiteral("BHUJANGASANA"));
    w.setDuration(0, 0, 1);
    w.startStop();
    w.tick();
    // One tick reaches 00:00:00, and by the second tick InversePicTimer is on.
    w.tick();
    QVERIFY(f.InversePicTimer->Enabled());

    w.back();
    // Switching to a counted exercise hides the start button but leaves the alarm running.
    w.tapExercise(QStringLiteral("NAULI-KRIYA"));
    QVERIFY(f.InversePicTimer->Enabled());
    QVERIFY(f.RecBtnStartPause->isHidden());
    w.alarmTick();
    QVERIFY(f.InvertEffect1->isEnabled());
    // Sounds are counted only from here, so the last check is that ending plays none.
    const int soundsBefore = w.sounds;

    WindowDriver::click(f.Text96);
    QVERIFY(!f.InversePicTimer->Enabled());
    QVERIFY(!f.InvertEffect1->isEnabled());
    // Ending turns the alarm and its effect off, then restores the clock and button fills and the
    // START label.
    QCOMPARE(f.RecCronometer->Fill(), 0xFFFFFFFFu);
    QCOMPARE(f.RecBtnStartPause->Fill(), 0xFFFF3F55u);
    QCOMPARE(f.TxtBtnStartStop->text(), QStringLiteral("START"));
    QCOMPARE(w.sounds, soundsBefore);
}

void TestExerciseSelection::endingAtZeroLeavesNoAlarmBehind()
{
    WindowDriver &w = *m_window;
    TMainForm &f = w.form();
    w.openExercise(QStringLiteral("BHUJANGASANA"));
    w.setDuration(0, 0, 1);
    w.startStop();
    // One tick reaches zero with the countdown timer still enabled.
    w.tick();
    QCOMPARE(f.TxtCrono->text(), QStringLiteral("00:00:00"));
    QVERIFY(f.CronometerTimer->Enabled());

    WindowDriver::click(f.Text96);
    QVERIFY(!f.CronometerTimer->Enabled());
    QVERIFY(!f.InversePicTimer->Enabled());
    QCOMPARE(f.TxtBtnStartStop->text(), QStringLiteral("START"));
    QCOMPARE(f.RecCronometer->Fill(), 0xFFFFFFFFu);
    // No sound was played, neither at zero nor on ending.
    QCOMPARE(w.sounds, 0);
}

void TestExerciseSelection::endingResetsWithoutStoringTheCount()
{
    WindowDriver &w = *m_window;
    TMainForm &f = w.form();
    w.openExercise(QStringLiteral("NAULI-KRIYA"));
    WindowDriver::clickTimes(f.SbIncCounter, 3);
    // Three increments on NAULI-KRIYA; the side label read here must survive the reset.
    QCOMPARE(f.TxtSide->text(), QStringLiteral("DREAPTA"));

    WindowDriver::click(f.Text96);
    QCOMPARE(w.page(), f.StartScreenTab);
    QVERIFY(f.Counter->isHidden());
    QVERIFY(f.Cronometer->isHidden());
    QCOMPARE(f.TxtCnt->text(), QStringLiteral("0"));
    QCOMPARE(Tag(f.TxtCnt), 0);
    QCOMPARE(f.TxtCrono->text(), QStringLiteral("00:00:00"));
    QCOMPARE(w.remaining(), QStringLiteral("00:00:00"));
    QCOMPARE(f.TxtSide->text(), QStringLiteral("DREAPTA"));
    // The shown count goes back to 0, yet the stored Contor value keeps 3, so ending writes no
    // count back.
    QCOMPARE(w.stored(QStringLiteral("Current"), QStringLiteral("Contor")), QStringLiteral("3"));
}

void TestExerciseSelection::sameExerciseAfterEndingDoesNotReopen()
{
    WindowDriver &w = *m_window;
    TMainForm &f = w.form();
    w.openExercise(QStringLiteral("TALASANA"));
    WindowDriver::click(f.Text96);

    // Choosing again the exercise that was just ended stays on the start screen. After another
    // exercise has been chosen and ended, it opens again.
    w.tapExercise(QStringLiteral("TALASANA"));
    QCOMPARE(w.page(), f.StartScreenTab);
    w.tapExercise(QStringLiteral("GARUDASANA"));
    WindowDriver::click(f.Text96);
    w.tapExercise(QStringLiteral("TALASANA"));
    QCOMPARE(w.page(), f.AsanaCounterTab);
    QCOMPARE(f.TxtAsana->text(), QStringLiteral("TALASANA"));
}

void TestExerciseSelection::editModeChoiceOpensNoSession()
{
    WindowDriver &w = *m_window;
    TMainForm &f = w.form();
    WindowDriver::click(f.SbChangeTapas);
    QVERIFY(f.SbChangeTapas->isChecked());

    w.tapExercise(QStringLiteral("TALASANA"));
    // In edit mode a tap only sets ActiveLBItem. The page does not change, no reminder appears,
    // the Tag stays 0 and the title stays the default ASANA.
    QCOMPARE(f.ActiveLBItem, w.exercise(QStringLiteral("TALASANA")));
    QCOMPARE(w.page(), f.StartScreenTab);
    QVERIFY(f.LayNoRadioNotification->isHidden());
    QCOMPARE(Tag(f.LayNoRadioNotification), 0);
    QCOMPARE(f.TxtAsana->text(), QStringLiteral("ASANA"));

    // Out of edit mode the first choice still brings the reminder.
    WindowDriver::click(f.SbChangeTapas);
    // Since edit mode never set the reminder Tag, the first real choice still raises the overlay.
    w.tapExercise(QStringLiteral("GARUDASANA"));
    QVERIFY(!f.LayNoRadioNotification->isHidden());
}

QTEST_MAIN(TestExerciseSelection)
#include "tst_exercise_selection.moc"
