/*
 * Drives the main window's progress screen through WindowDriver and checks what it shows for a
 * ten-day programme laid out around the real current date. The screen shows a title, streaks, day
 * counts, per-exercise totals, a minutes chart and a calendar whose days a screen reader can name.
 * Most tests build user data with userData(), write a journal CSV with writeBytes, and open the
 * screen by the menu or through the editor's progress label. They then compare widget texts and
 * the calendar's accessibility interface. initTestCase fixes the Romanian short date format that
 * the data and the expected day names both rely on. cleanup resets the local day clock that
 * newDayAtMidnight replaces.
 */
#include "tests/TestFiles.h"
#include "WindowDriver.h"

#include "app/Controls.h"
#include "app/IntervalTimer.h"
#include "app/RegionalSettings.h"
#include "tapas/LocalDay.h"
#include "tapas/MinutesChart.h"
#include "tapas/ProgrammeCalendar.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QListWidget>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// Ten days, the sixth of them today: 15 minutes of one exercise and 30
// repetitions of another each day.
QDate today()
{
    // Each run uses the real date, so every date below moves with it, but the days keep their
    // places relative to today.
    return QDate::currentDate();
}
QDate first()
{
    // Starting five days back makes today index 5 of the programme, the sixth day.
    return today().addDays(-5);
}

QByteArray shortDate(QDate day)
{
    // The same dd.MM.yyyy form the Romanian settings from initTestCase produce, so stored dates
    // and expected day names agree.
    return day.toString(QStringLiteral("dd.MM.yyyy")).toUtf8();
}

// EndDate is start plus ten days, which the screen shows as "din 10". TALASANA is stored at 0, so
// it is no part of the plan. A current name with no matching section, such as a blank one, leaves
// no programme current.
QByteArray userData(const char *current = "Yoga", QDate start = first())
{
    return QByteArray("[Current]\r\nTapas=") + current + "\r\n[TapasName___Yoga]\r\nStartDate=" + shortDate(start)
           + "\r\nEndDate=" + shortDate(start.addDays(10))
           + "\r\n[TapasAsanas_Yoga]\r\nPADAHASTASANA   =15\r\nNAULI-KRIYA   =30\r\nTALASANA   =0\r\n";
}

// Journal lines of a day of the programme (0 its first), as the program writes them.
QByteArray line(int day, const char *time, const char *exercise, const char *amount, const char *unit)
{
    // An ISO date of the programme day, a 'T', the time, then programme, exercise, amount and unit
    // separated by commas, ending in CRLF.
    return first().addDays(day).toString(Qt::ISODate).toUtf8() + 'T' + time + ",Yoga," + exercise + ',' + amount + ','
           + unit + "\r\n";
}

QByteArray kept(int day)
{
    // Both planned amounts, 15 min and 30 rep, so a day with only these lines counts as kept.
    return line(day, "06:00:00", "PADAHASTASANA", "15", "min") + line(day, "06:30:00", "NAULI-KRIYA", "30", "rep");
}

// The days: kept, kept, missed, partly (minutes only), kept with its repetitions
// at 23:59; today's practice begun at 00:01 (the minutes of a counted exercise
// are no part of its plan).
QByteArray journal()
{
    // A header row comes first. The last line belongs to another programme on an old date and must
    // not count. Totals to today: PADAHASTASANA on days 0, 1, 3 and 4 gives 60 of 6 × 15 = 90 min.
    // NAULI-KRIYA gives 30 + 30 + 30 + 10 = 100 of 6 × 30 = 180 rep. Its 9 min today reach the
    // chart only.
    return "Data și ora,Tapas,Exercițiu,Cantitate,Unitate\r\n" + kept(0) + kept(1)
           + line(3, "07:00:00", "PADAHASTASANA", "15", "min") + line(4, "06:00:00", "PADAHASTASANA", "15", "min")
           + line(4, "23:59:00", "NAULI-KRIYA", "30", "rep") + line(5, "00:01:00", "NAULI-KRIYA", "10", "rep")
           + line(5, "00:01:00", "NAULI-KRIYA", "9", "min") + "2020-01-01T06:00:00,Altul,PADAHASTASANA,15,min\r\n";
}

QString dayName(int day, const char *state)
{
    // For example the first day gives its short date followed by ": practicat".
    return QString::fromUtf8(shortDate(first().addDays(day)) + ": " + state);
}

// What a screen reader hears of each day of the journal above.
QStringList journalDayNames()
{
    // Index equals programme day. Day 5 reads "azi" even though partly practised, and days 6 to 9
    // lie in the future.
    return {dayName(0, "practicat"), dayName(1, "practicat"), dayName(2, "nepracticat"), dayName(3, "parțial"),
            dayName(4, "practicat"), dayName(5, "azi"),       dayName(6, "în viitor"),   dayName(7, "în viitor"),
            dayName(8, "în viitor"), dayName(9, "în viitor")};
}

QAccessibleInterface *calendarInterface(TMainForm &form)
{
    // The calendar's accessible children are its days, in programme order.
    return QAccessible::queryAccessibleInterface(form.CalProgramme);
}

// What a screen reader hears of the day the keyboard is on.
QString focusedDay(TMainForm &form)
{
    // An empty string when nothing has focus, so the caller's comparison fails instead of
    // dereferencing null.
    QAccessibleInterface *focused = calendarInterface(form)->focusChild();
    return focused ? focused->text(QAccessible::Name) : QString();
}

} // namespace

class TestProgressScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void opensAndCloses_data();
    void opensAndCloses();
    void figuresFromTheJournal();
    void everyDayNamedForAScreenReader();
    void arrowKeysMoveByDayAndWeek_data();
    void arrowKeysMoveByDayAndWeek();
    void screenReaderFollowsTheKeyboard();
    void noCurrentProgramme_data();
    void noCurrentProgramme();
    void notYetStarted();
    void newDayAtMidnight();
    void practiceShowsOnReturn();
    void countdownEndingWhileOpen();
    void writesNothing();
};

void TestProgressScreen::initTestCase()
{
    UseOfflineWindowSettings();
    // Short dates as Romanian regional settings write them.
    RegionalSettings::setCurrent(RegionalSettings(QLocale(QLocale::Romanian, QLocale::Romania)));
}

void TestProgressScreen::cleanup()
{
    // Run after each test, so a clock injected by one test does not carry into the next.
    SetLocalDayClock({});
}

void TestProgressScreen::opensAndCloses_data()
{
    // Both columns are matched as strings in opensAndCloses. Any way not named there goes through
    // the menu, and any leave not named there tabs to the back arrow.
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("leave");
    QTest::newRow("click, back key") << "click"
                                     << "back key";
    QTest::newRow("Enter, back arrow") << "enter"
                                       << "arrow";
    QTest::newRow("Space, back arrow by keyboard") << "space"
                                                   << "arrow key";
    QTest::newRow("screen reader, back key") << "press action"
                                             << "back key";
    QTest::newRow("the menu's entry, back arrow") << "menu"
                                                  << "arrow";
}

void TestProgressScreen::opensAndCloses()
{
    QFETCH(QString, way);
    QFETCH(QString, leave);
    WindowDriver w(userData());
    // The programme's day is shown in the open editor.
    WindowDriver::click(w->SbChangeTapas);
    QVERIFY(w->LbTapasProgress->isVisible());
    if (way == QLatin1String("click")) {
        WindowDriver::click(w->LbTapasProgress);
    } else if (way == QLatin1String("enter") || way == QLatin1String("space")) {
        QVERIFY(WindowDriver::tabTo(w->LbTapasProgress));
        WindowDriver::press(way == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Space);
    } else if (way == QLatin1String("press action")) {
        // Opens the screen through the accessibility press action, as a screen reader would.
        QVERIFY(WindowDriver::accessibleAction(w->LbTapasProgress, QAccessibleActionInterface::pressAction()));
    } else {
        w.chooseFromMenu(w->ActProgress);
    }
    QCOMPARE(w.page(), w->ProgressTab);
    QVERIFY(w->CalProgramme->isVisible());
    // The day timer runs only while the screen is shown and is checked to stop again on leaving.
    QVERIFY(w->ProgressDayTimer->isActive());
    // Focus lands on the calendar so the arrow keys act on days at once.
    QCOMPARE(QApplication::focusWidget(), w->CalProgramme);

    if (leave == QLatin1String("back key")) {
        WindowDriver::back();
    } else if (leave == QLatin1String("arrow")) {
        WindowDriver::click(w->SbProgressBack);
    } else {
        QVERIFY(WindowDriver::tabTo(w->SbProgressBack));
        WindowDriver::press(Qt::Key_Space);
    }
    QCOMPARE(w.page(), w->StartScreenTab);
    QVERIFY(!w->ProgressDayTimer->isActive());
    // No question of leaving the program on the way.
    QVERIFY(w.messageBoxes().isEmpty());
}

void TestProgressScreen::figuresFromTheJournal()
{
    WindowDriver w(userData());
    writeBytes(w.path(QStringLiteral("journal.csv")), journal());
    w.chooseFromMenu(w->ActProgress);
    // Today is index 5, hence day 6 of 10.
    QCOMPARE(w->TxtProgressProgramme->text(), QStringLiteral("Yoga\nZiua 6 din 10"));
    // Kept, kept, missed, partly, kept, today open: yesterday's day stands alone.
    QCOMPARE(w->TxtStreak->text(), QStringLiteral("1 zi la rând"));
    // Days 0 and 1 form the longest run. Day 3 was only partly practised, so it breaks the run.
    QCOMPARE(w->TxtBestStreak->text(), QStringLiteral("cea mai lungă serie: 2 zile"));
    // Days 0, 1 and 4 were kept out of the six up to today, and day 3 was partly practised. Today,
    // still open, is not counted as missed.
    QCOMPARE(w->TxtDaysPractised->text(), QStringLiteral("3 din 6 zile practicate, 1 parțial"));
    QCOMPARE(w->TxtExerciseTotals->text(), QStringLiteral("Până azi:\nPADAHASTASANA: 60 / 90 min\n"
                                                          "NAULI-KRIYA: 100 / 180 repetări"));
    // Six days up to today, minutes of any exercise.
    QCOMPARE(w->ChartMinutes->Shown(), (QVector<double>{15, 15, 0, 15, 15, 9}));
    // The average is (15 + 15 + 0 + 15 + 15 + 9) / 6 = 11.5, shown as 12.
    QCOMPARE(w->ChartMinutes->accessibleDescription(),
             QStringLiteral("ultimele 6 zile: în medie 12 min pe zi, plan 15 min; ultima zi 9 min"));
    // The message for no programme stays hidden while one is current.
    QVERIFY(w->TxtProgressNone->isHidden());
}

void TestProgressScreen::everyDayNamedForAScreenReader()
{
    WindowDriver w(userData());
    writeBytes(w.path(QStringLiteral("journal.csv")), journal());
    w.chooseFromMenu(w->ActProgress);
    QAccessibleInterface *calendar = calendarInterface(w.form());
    // The calendar is a List whose children are ListItems, one per programme day.
    QCOMPARE(calendar->role(), QAccessible::List);
    const QStringList expected = journalDayNames();
    QCOMPARE(calendar->childCount(), int(expected.size()));
    for (int day = 0; day < expected.size(); ++day) {
        QAccessibleInterface *cell = calendar->child(day);
        QCOMPARE(cell->text(QAccessible::Name), expected.at(day));
        QCOMPARE(cell->role(), QAccessible::ListItem);
        QCOMPARE(calendar->indexOfChild(cell), day);
        // Each day lies where it is drawn, and is found there.
        QCOMPARE(calendar->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
    // The keyboard starts on today.
    QCOMPARE(focusedDay(w.form()), dayName(5, "azi"));
    QVERIFY(calendar->child(5)->state().focused);

    // A day of the plan kept today turns practicat at once.
    writeBytes(w.path(QStringLiteral("journal.csv")), journal() + line(5, "08:00:00", "PADAHASTASANA", "15", "min")
                                                          + line(5, "08:20:00", "NAULI-KRIYA", "20", "rep"));
    // Choosing the screen again rereads the journal. The interface pointer taken earlier is used
    // again below. Today now has 15 min and 10 + 20 = 30 rep, meeting the plan.
    w.chooseFromMenu(w->ActProgress);
    QCOMPARE(calendar->child(5)->text(QAccessible::Name), dayName(5, "practicat"));
    // Days 4 and 5 now run together.
    QCOMPARE(w->TxtStreak->text(), QStringLiteral("2 zile la rând"));
}

void TestProgressScreen::arrowKeysMoveByDayAndWeek_data()
{
    // Keys are carried as ints and turned back into Qt::Key when pressed.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("day");
    QTest::newRow("right") << QList<int>{Qt::Key_Right} << 6;
    QTest::newRow("left twice") << QList<int>{Qt::Key_Left, Qt::Key_Left} << 3;
    // From day 5, up a week would be -2 and stops at 0. Down a week would be 12 and stops at 9.
    QTest::newRow("up a week, stopped at the first day") << QList<int>{Qt::Key_Up} << 0;
    QTest::newRow("down a week, stopped at the last day") << QList<int>{Qt::Key_Down} << 9;
    // Home goes to 0 and down adds 7. In the next row, End goes to 9, up goes to 2 and left to 1.
    QTest::newRow("home, down a week") << QList<int>{Qt::Key_Home, Qt::Key_Down} << 7;
    QTest::newRow("end, up a week, left") << QList<int>{Qt::Key_End, Qt::Key_Up, Qt::Key_Left} << 1;
    QTest::newRow("past the first day") << QList<int>{Qt::Key_Home, Qt::Key_Left} << 0;
}

void TestProgressScreen::arrowKeysMoveByDayAndWeek()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, day);
    WindowDriver w(userData());
    writeBytes(w.path(QStringLiteral("journal.csv")), journal());
    WindowDriver::click(w->SbChangeTapas);
    // Clicking the label opens the screen with the calendar focused, without the menu.
    WindowDriver::click(w->LbTapasProgress);
    for (int key : keys)
        WindowDriver::press(Qt::Key(key));
    QCOMPARE(w->CalProgramme->Current(), day);
    QCOMPARE(focusedDay(w.form()), journalDayNames().at(day));
    // The day reached is in sight.
    const QRect cell = w->CalProgramme->CellRect(day);
    // The cell centre mapped into the scroll area's viewport must fall inside the visible rect.
    const QPoint seen = w->CalProgramme->mapTo(w->ProgressScroll->viewport(), cell.center());
    QVERIFY(w->ProgressScroll->viewport()->rect().contains(seen));
    // Tab leaves the calendar.
    WindowDriver::press(Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != w->CalProgramme);
}

namespace {
QList<int> focusedDays; // the days a screen reader was told of, in order
// The update handler takes no captures, so the calendar to watch and the list it fills live here.
// The scope guard clears the pointer again.
ProgrammeCalendar *watchedCalendar = nullptr;
}

void TestProgressScreen::screenReaderFollowsTheKeyboard()
{
    WindowDriver w(userData());
    writeBytes(w.path(QStringLiteral("journal.csv")), journal());
    focusedDays.clear();
    watchedCalendar = w->CalProgramme;
    // As a screen reader attached through the platform would make it.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    // Qt delivers accessibility updates to the handler only while accessibility is active.
    platform->setActive(true);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
        // Only focus events of the calendar are kept. child() is -1 for the calendar itself, or
        // else the day's index.
        if (event->type() == QAccessible::Focus && event->object() == watchedCalendar)
            focusedDays << event->child();
    });
    // Runs on every exit, including a failed comparison, so neither the handler nor active
    // accessibility outlives the test.
    const auto restore = qScopeGuard([platform, previous] {
        QAccessible::installUpdateHandler(previous);
        platform->setActive(false);
        watchedCalendar = nullptr;
    });
    WindowDriver::click(w->SbChangeTapas);
    WindowDriver::click(w->LbTapasProgress);
    // Lets any queued accessibility events arrive before the comparison.
    QCoreApplication::processEvents();
    // The calendar (-1) takes the focus; today's day is heard last.
    QCOMPARE(focusedDays, (QList<int>{-1, 5}));
    WindowDriver::press(Qt::Key_Right);
    WindowDriver::press(Qt::Key_Up);
    WindowDriver::press(Qt::Key_Up); // at the first day already
    QCoreApplication::processEvents();
    // Right moves to 6 and Up stops at 0. The second Up moves nothing and adds no event.
    QCOMPARE(focusedDays, (QList<int>{-1, 5, 6, 0}));
}

void TestProgressScreen::noCurrentProgramme_data()
{
    QTest::addColumn<QByteArray>("data");
    // Three cases: no data at all, data cut to start at the programme sections (dropping
    // [Current]), and a blank current name.
    QTest::newRow("no user data") << QByteArray();
    QTest::newRow("programmes, none current") << userData().mid(userData().indexOf("[TapasName"));
    QTest::newRow("a blank name current") << userData("  ");
}

void TestProgressScreen::noCurrentProgramme()
{
    QFETCH(QByteArray, data);
    WindowDriver w(data);
    writeBytes(w.path(QStringLiteral("journal.csv")), journal());
    w.chooseFromMenu(w->ActProgress);
    QCOMPARE(w.page(), w->ProgressTab);
    QVERIFY(w->TxtProgressNone->isVisible());
    QCOMPARE(w->TxtProgressNone->text(), QStringLiteral("Niciun tapas nu este ales. Alegeți un tapas pe ecranul "
                                                        "principal pentru a-i vedea progresul."));
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{w->CalProgramme, w->TxtStreak, w->ChartMinutes, w->TxtExerciseTotals})
        QVERIFY(hidden->isHidden());
    // With no programme the calendar has no days for a screen reader.
    QCOMPARE(calendarInterface(w.form())->childCount(), 0);
    WindowDriver::back();
    QCOMPARE(w.page(), w->StartScreenTab);
}

void TestProgressScreen::notYetStarted()
{
    // A start tomorrow leaves no programme day up to today.
    WindowDriver w(userData("Yoga", today().addDays(1)));
    writeBytes(w.path(QStringLiteral("journal.csv")), journal());
    w.chooseFromMenu(w->ActProgress);
    QCOMPARE(w->TxtProgressProgramme->text(), QStringLiteral("Yoga\nÎncepe mâine"));
    QCOMPARE(w->TxtStreak->text(), QStringLiteral("0 zile la rând"));
    // The journal's lines fall before the start, so nothing counts.
    QCOMPARE(w->TxtDaysPractised->text(), QStringLiteral("0 din 0 zile practicate"));
    QCOMPARE(w->TxtExerciseTotals->text(), QStringLiteral("Până azi:\nPADAHASTASANA: 0 / 0 min\n"
                                                          "NAULI-KRIYA: 0 / 0 repetări"));
    QVERIFY(w->ChartMinutes->Shown().isEmpty());
    // With no days, the chart's description gives only the plan per day.
    QCOMPARE(w->ChartMinutes->accessibleDescription(), QStringLiteral("nicio zi încă; plan 15 min pe zi"));
    // The keyboard starts on the first day.
    QCOMPARE(focusedDay(w.form()), QString::fromUtf8(shortDate(today().addDays(1)) + ": în viitor"));
}

void TestProgressScreen::newDayAtMidnight()
{
    QDate clock = today();
    // The lambda reads clock by reference, so changing clock moves the screen's day without
    // waiting.
    SetLocalDayClock([&clock] { return clock; });
    WindowDriver w(userData());
    writeBytes(w.path(QStringLiteral("journal.csv")), journal());
    w.chooseFromMenu(w->ActProgress);
    QAccessibleInterface *calendar = calendarInterface(w.form());
    QCOMPARE(calendar->child(5)->text(QAccessible::Name), dayName(5, "azi"));

    // The same day: nothing changes, the keyboard stays where it was.
    WindowDriver::press(Qt::Key_Left);
    // Fires the timer once. On the same day the selection made with Left, day 4, is kept.
    WindowDriver::elapse(w->ProgressDayTimer);
    QCOMPARE(w->CalProgramme->Current(), 4);

    clock = clock.addDays(1);
    WindowDriver::elapse(w->ProgressDayTimer);
    // After midnight, day 5 becomes partial: 10 of 30 rep, and no minutes of PADAHASTASANA.
    QCOMPARE(calendar->child(5)->text(QAccessible::Name), dayName(5, "parțial"));
    QCOMPARE(calendar->child(6)->text(QAccessible::Name), dayName(6, "azi"));
    // The keyboard moves to the new today.
    QCOMPARE(w->CalProgramme->Current(), 6);
    // There are now 7 days up to today: 3 kept, with days 3 and 5 partial.
    QCOMPARE(w->TxtDaysPractised->text(), QStringLiteral("3 din 7 zile practicate, 2 parțial"));
}

void TestProgressScreen::practiceShowsOnReturn()
{
    // No journal is written, so everything counted comes from what the program records.
    WindowDriver w(userData());
    w.chooseFromMenu(w->ActProgress);
    QCOMPARE(w->TxtStreak->text(), QStringLiteral("0 zile la rând"));
    WindowDriver::back();

    // Today's plan kept on the session screen: 15 minutes counted down, 30 repetitions counted.
    w.openExercise(QStringLiteral("NAULI-KRIYA"));
    // Thirty clicks count the 30 planned repetitions. Leaving the session screen writes them to
    // the journal.
    WindowDriver::clickTimes(w->SbIncCounter, 30);
    WindowDriver::back();
    // The minutes are appended by hand for today, in place of running the countdown.
    writeBytes(w.path(QStringLiteral("journal.csv")),
               w.fileBytes(QStringLiteral("journal.csv")) + line(5, "06:00:00", "PADAHASTASANA", "15", "min"));
    w.chooseFromMenu(w->ActProgress);
    QCOMPARE(calendarInterface(w.form())->child(5)->text(QAccessible::Name), dayName(5, "practicat"));
    QCOMPARE(w->TxtStreak->text(), QStringLiteral("1 zi la rând"));
}

void TestProgressScreen::countdownEndingWhileOpen()
{
    WindowDriver w(userData());
    // The countdown starts from today's plan: 15 minutes.
    w.openExercise(QStringLiteral("PADAHASTASANA"));
    // The countdown is preset from today's plan for this exercise.
    QCOMPARE(w->TimeEdit->time(), QTime(0, 15));
    WindowDriver::click(w->TxtBtnStartStop);
    QVERIFY(w->CronometerTimer->isActive());
    WindowDriver::back();
    w.chooseFromMenu(w->ActProgress);
    // The chart's last value is today, still 0 while the countdown runs.
    QCOMPARE(w->ChartMinutes->Shown().last(), 0.0);

    // The countdown goes on behind the screen, to its alarm.
    for (int second = 0; second <= 15 * 60; ++second)
        WindowDriver::elapse(w->CronometerTimer);
    // One tick past 900 seconds ends the countdown, and the alarm timer starts.
    QVERIFY(w->InversePicTimer->isActive());
    QCOMPARE(w.page(), w->ProgressTab);
    // The open screen updates without being reopened.
    QCOMPARE(w->ChartMinutes->Shown().last(), 15.0);
    QCOMPARE(w->TxtExerciseTotals->text(), QStringLiteral("Până azi:\nPADAHASTASANA: 15 / 90 min\n"
                                                          "NAULI-KRIYA: 0 / 180 repetări"));
}

void TestProgressScreen::writesNothing()
{
    WindowDriver w(userData());
    writeBytes(w.path(QStringLiteral("journal.csv")), journal());
    // Taken after the journal is written, to compare once the screen has been used.
    const QByteArray data = w.fileBytes();
    w.chooseFromMenu(w->ActProgress);
    WindowDriver::press(Qt::Key_Right);
    WindowDriver::elapse(w->ProgressDayTimer);
    WindowDriver::back();
    // Moving the keyboard and a day tick change neither file.
    QCOMPARE(w.fileBytes(), data);
    QCOMPARE(w.fileBytes(QStringLiteral("journal.csv")), journal());
}

QTEST_MAIN(TestProgressScreen)
#include "tst_progress_screen.moc"
