/*
 * Drives the main window through WindowDriver over throwaway data folders to check how tapas
 * programmes are chosen, stored and restored. It also checks how sessions write practices to
 * journal.csv and how those practices come back as per-exercise progress and header text. Each
 * test builds a Fixture, writes user.data and sometimes journal.csv into its temporary folder, and
 * only then opens the window, because the window reads both when it opens. Results are checked
 * three ways: widget state, the bytes of user.data read back through IniFile or storedNames, and
 * journal lines read back through ScanJournal. initTestCase sets Romanian regional settings first,
 * and the expected dates and messages depend on them.
 */
#include "WindowDriver.h"
#include "tests/TestFiles.h"

#include "app/Controls.h"
#include "app/DateTimeValue.h"
#include "app/ExerciseItem.h"
#include "app/IntervalTimer.h"
#include "app/MainPublic.h"
#include "app/RegionalSettings.h"
#include "app/ScreenStack.h"
#include "app/Tag.h"
#include "tapas/IniEncoding.h"
#include "tapas/IniFile.h"
#include "tapas/JournalScan.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QDir>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

const QString yoga = QStringLiteral("Yoga");
const QString pranayama = QStringLiteral("Pranayama");

// Two programmes; none of them made current yet, as in a file of the first version.
const QByteArray twoProgrammes = "[Current]\r\nContor=0\r\n"
                                 "[TapasName___Yoga]\r\nStartDate=01.07.2024\r\nEndDate=10.08.2024\r\n"
                                 "Details=Dimineața\r\n"
                                 "[TapasAsanas_Yoga]\r\nPADAHASTASANA   =15\r\nNAULI-KRIYA   =30\r\n"
                                 "[TapasName___Pranayama]\r\nStartDate=05.09.2024\r\nEndDate=01.09.2024\r\n"
                                 "Details=Seara\r\n"
                                 "[TapasAsanas_Pranayama]\r\nTALASANA   =10\r\nGARUDASANA   =0\r\n";

// Today shifted by the given number of days, in ISO form, so -1 gives yesterday as yyyy-MM-dd. It
// is the date prefix of every journal line the tests write.
QByteArray dayText(int daysFromToday)
{
    return QDate::currentDate().addDays(daysFromToday).toString(Qt::ISODate).toUtf8();
}

// A data folder the test fills first, then the window over it.
struct Fixture
{
    // Removed with everything in it when the fixture goes out of scope, so each test starts from
    // an empty folder.
    QTemporaryDir dir;
    // Null until open(). The "close" case of leavingACountedSessionRecordsIt resets it to destroy
    // the window, so later checks test it before touching widgets.
    std::unique_ptr<WindowDriver> window;

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // Files must be written before open() for the window to see them at start, except where a test
    // changes files under a running window on purpose.
    void write(const char *name, const QByteArray &content) { writeBytes(path(name), content); }

    QByteArray read(const char *name) const { return readBytes(path(name)); }

    // w(), detail(), marked() and openSession() all dereference window, so they need open() first.
    void open() { window = std::make_unique<WindowDriver>(dir.path()); }
    // Restarts the window over the same folder, which is how the tests check what survives in the
    // files.
    void restart() { window->restart(); }

    TMainForm &w() { return window->form(); }
    // A new IniFile on each call, so every read sees the file as it is on disk at that moment.
    IniFile file() const { return IniFile(path("user.data")); }
    // The journal's practices of a programme, of one day when one is given, as a reader finds them.
    QList<Practice> practices(const QString &programme, QDate day = QDate()) const
    {
        QList<Practice> found;
        // Every journal line the scanner accepts is passed to the lambda; filtering by programme
        // and by day happens here, not in the scanner.
        ScanJournal(path("journal.csv"), 0, [&](const Practice &p) {
            // An invalid default day lets lines of every day through.
            if (p.programme == programme && (!day.isValid() || p.at.date() == day))
                found.append(p);
        });
        return found;
    }

    // The progress text shown under an exercise, such as "3 / 30" for a counted exercise or "0 /
    // 15 min" for a timed one. It is empty when the current programme plans nothing for that
    // exercise.
    QString detail(const QString &name) const { return window->exercise(name)->data(DetailTextRole).toString(); }
    // Marked means the item carries the aMore accessory. The tests expect this for the exercises
    // of the current programme, including one planned at zero.
    bool marked(const QString &name) const { return window->exercise(name)->data(AccessoryRole).toInt() == aMore; }

    // Chooses the exercise outside edit mode and confirms the reminder the first time.
    void openSession(const QString &name)
    {
        // Expects edit mode to be off. The tests leave it with a second click on SbChangeTapas
        // before opening a session.
        window->openExercise(name);
        QCOMPARE(w().TabControl1->currentWidget(), w().AsanaCounterTab);
    }
};

// Every section and key of the file, as "section/key".
QStringList storedNames(const QByteArray &bytes)
{
    QStringList names;
    // Empty until the first section line, so a key above any section comes out as "/key".
    QString section;
    // The bytes are decoded with decodeIniBytes first so that non-ASCII names compare as text.
    // Lines are split on CRLF only, and empty lines are dropped.
    for (const QString &line : decodeIniBytes(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // A section line sets the prefix for the keys that follow, with its first and last
        // characters, the brackets, cut off. On a line with no '=', indexOf gives -1, and left(-1)
        // keeps the whole line as the key.
        if (line.startsWith(QLatin1Char('[')))
            section = line.mid(1, line.size() - 2);
        else
            names.append(section + QLatin1Char('/') + line.left(line.indexOf(QLatin1Char('='))));
    }
    return names;
}

// The file holds the sections and keys of the first version and the one key
// naming the current programme, nothing else.
void verifyOnlyKnownKeys(const QByteArray &bytes, const QStringList &exerciseTexts)
{
    // Each stored name is split at its first slash. section(…, 1) keeps everything after that
    // slash, so a key that itself holds a slash stays whole.
    for (const QString &name : storedNames(bytes)) {
        const QString section = name.section(QLatin1Char('/'), 0, 0);
        const QString key = name.section(QLatin1Char('/'), 1);
        bool known = false;
        // Sections of any other name leave known false and fail the check, as do unknown keys in
        // the known sections.
        if (section == QLatin1String("Current"))
            known = QStringList{"Contor", "Cronometer", "Tapas"}.contains(key);
        else if (section.startsWith(QLatin1String("TapasName___")))
            known = QStringList{"StartDate", "EndDate", "Details"}.contains(key);
        else if (section.startsWith(QLatin1String("TapasAsanas_")))
            known = exerciseTexts.contains(key);
        // The failing name, as "section/key", is the failure message.
        QVERIFY2(known, qPrintable(name));
    }
}

// The texts of all list rows in order, the only keys allowed in a programme's exercise section.
QStringList exerciseTexts(const TMainForm &w)
{
    QStringList texts;
    for (int row = 0; row < w.ListBox1->count(); ++row)
        texts.append(w.ListBox1->item(row)->text());
    return texts;
}

} // namespace

// Naming, choosing and restoring a programme; the practice journal written by
// the session screen; the progress shown in the list and the header.
class TestTapasProgramme : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void choosingMakesTheProgrammeCurrent_data();
    void choosingMakesTheProgrammeCurrent();
    void choosingAnotherClearsTheFirst();
    void currentProgrammeIsRestoredAfterARestart();
    void nameRowShowsInEditMode();
    void originalProgramsFileLoadsAndWorks();

    void countedExercisesPlanRepetitions();
    void alarmRecordsTheCountdown();
    void countdownEndedBeforeTheAlarmRecordsNothing();
    void leavingACountedSessionRecordsIt_data();
    void leavingACountedSessionRecordsIt();
    void refusedJournalKeepsThePractice();
    void largeJournalIsShownOnceRead();
    void lostDataFileIsWrittenBack_data();
    void lostDataFileIsWrittenBack();
    void detailTexts_data();
    void detailTexts();
    void headerShowsTheDayOfTheProgramme();
};

void TestTapasProgramme::initTestCase()
{
    // Set once for all tests; the date formats and the Romanian texts compared below depend on it.
    RegionalSettings::setCurrent(RegionalSettings(QLocale(QLocale::Romanian, QLocale::Romania)));
}

// Each row names how the programme is chosen and which programme that must select. "next" and
// "previous" are the arrow buttons SpeedButton19 and SpeedButton20, applied left to right.
void TestTapasProgramme::choosingMakesTheProgrammeCurrent_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("programme");
    QTest::newRow("from the popup") << "popup" << pranayama;
    QTest::newRow("with the combo box's keys") << "combo" << yoga;
    QTest::newRow("next arrow, none chosen: the first") << "next" << yoga;
    QTest::newRow("next arrow twice") << "next next" << pranayama;
    QTest::newRow("previous arrow, none chosen: the last") << "previous" << pranayama;
    QTest::newRow("previous arrow at the first stays") << "next previous" << yoga;
}

void TestTapasProgramme::choosingMakesTheProgrammeCurrent()
{
    QFETCH(QString, how);
    QFETCH(QString, programme);
    Fixture f;
    f.write("user.data", twoProgrammes);
    f.open();
    TMainForm &w = f.w();
    // The file names no current programme, so nothing is chosen at start.
    QCOMPARE(w.CbTapasList->currentIndex(), -1);
    QVERIFY(w.EdTapasName->text().isEmpty());
    // Enters edit mode, where the choosing controls are used.
    WindowDriver::click(w.SbChangeTapas);

    if (how == QLatin1String("popup")) {
        // SpeedButton15 opens the popup list. Row 1 is the second programme in file order,
        // Pranayama.
        WindowDriver::click(w.SpeedButton15);
        QVERIFY(w.PopupTapasList->isVisible());
        QListWidgetItem *entry = w.LbCurrentTapasList->item(1);
        QTest::mouseClick(w.LbCurrentTapasList->viewport(), Qt::LeftButton, {},
                          w.LbCurrentTapasList->visualItemRect(entry).center());
        // A click on an entry chooses it and closes the popup.
        QVERIFY(!w.PopupTapasList->isVisible());
    } else if (how == QLatin1String("combo")) {
        w.CbTapasList->setFocus();
        // Down from index -1 moves to the first entry, Yoga.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    } else {
        for (const QString &step : how.split(QLatin1Char(' ')))
            WindowDriver::click(step == QLatin1String("next") ? w.SpeedButton19 : w.SpeedButton20);
    }

    QCOMPARE(w.EdTapasName->text(), programme);
    QCOMPARE(w.CbTapasList->currentText(), programme);
    // The "-" default makes a missing Current/Tapas key fail instead of matching.
    QCOMPARE(f.file().ReadString(QStringLiteral("Current"), QStringLiteral("Tapas"), QStringLiteral("-")), programme);
    if (programme == yoga) {
        QCOMPARE(w.DEStartTapas->date(), QDate(2024, 7, 1));
        QCOMPARE(w.DEEndTapas->date(), QDate(2024, 8, 10));
        // The days between the dates: 1 July to 10 August is 30 + 10 = 40.
        QCOMPARE(w.SpbTapasDays->value(), 40);
        QCOMPARE(w.Memo2->toPlainText(), QStringLiteral("Dimineața"));
        // As these values read, the item tag holds the planned amount times ten, plus 1 for a
        // counted exercise: 15 minutes give 150 and 30 repetitions give 301.
        QCOMPARE(Tag(f.window->exercise(QStringLiteral("PADAHASTASANA"))), qint64(150));
        QCOMPARE(f.detail(QStringLiteral("PADAHASTASANA")), QStringLiteral("0 / 15 min"));
        QCOMPARE(Tag(f.window->exercise(QStringLiteral("NAULI-KRIYA"))), qint64(301));
        QCOMPARE(f.detail(QStringLiteral("NAULI-KRIYA")), QStringLiteral("0 / 30"));
        QVERIFY(f.marked(QStringLiteral("NAULI-KRIYA")));
        // Yoga comes first, so the previous arrow is disabled and next is enabled. For Pranayama,
        // the last, it is the reverse.
        QVERIFY(!w.SpeedButton20->isEnabled());
        QVERIFY(w.SpeedButton19->isEnabled());
    } else {
        // Shown as stored, though the end date lies before the start.
        QCOMPARE(w.DEStartTapas->date(), QDate(2024, 9, 5));
        QCOMPARE(w.DEEndTapas->date(), QDate(2024, 9, 1));
        // The count is the distance between the dates whatever their order: 5 September back to 1
        // September gives 4.
        QCOMPARE(w.SpbTapasDays->value(), 4);
        QCOMPARE(w.Memo2->toPlainText(), QStringLiteral("Seara"));
        QCOMPARE(f.detail(QStringLiteral("TALASANA")), QStringLiteral("0 / 10 min"));
        // In the programme with nothing planned: marked, no detail.
        QVERIFY(f.marked(QStringLiteral("GARUDASANA")));
        QVERIFY(f.detail(QStringLiteral("GARUDASANA")).isEmpty());
        QVERIFY(w.SpeedButton20->isEnabled());
        QVERIFY(!w.SpeedButton19->isEnabled());
    }
    // The description is the user's text: entering the memo keeps it.
    QTest::mouseClick(w.Memo2->viewport(), Qt::LeftButton);
    QVERIFY(!w.Memo2->toPlainText().isEmpty());
}

void TestTapasProgramme::choosingAnotherClearsTheFirst()
{
    Fixture f;
    f.write("user.data", twoProgrammes);
    f.open();
    TMainForm &w = f.w();
    WindowDriver::click(w.SbChangeTapas);
    WindowDriver::click(w.SpeedButton19); // Yoga
    WindowDriver::click(w.SpeedButton19); // Pranayama

    // Leaving Yoga unmarks its exercises, empties their detail and drops the planned part of their
    // tag.
    QVERIFY(!f.marked(QStringLiteral("PADAHASTASANA")));
    QVERIFY(f.detail(QStringLiteral("PADAHASTASANA")).isEmpty());
    QCOMPARE(Tag(f.window->exercise(QStringLiteral("PADAHASTASANA"))), qint64(0));
    // The counted exercise keeps its kind.
    QCOMPARE(Tag(f.window->exercise(QStringLiteral("NAULI-KRIYA"))), qint64(1));
    QVERIFY(f.marked(QStringLiteral("TALASANA")));
    // Only the two Pranayama exercises stay marked, GARUDASANA included though its plan is zero.
    int marked = 0;
    for (int row = 0; row < w.ListBox1->count(); ++row)
        marked += w.ListBox1->item(row)->data(AccessoryRole).toInt() == aMore;
    QCOMPARE(marked, 2);

    // Applying now goes to the chosen programme.
    f.window->tapExercise(QStringLiteral("VIRASANA"));
    w.SpinBox1->setFocus();
    // Ctrl+A selects the spin box text, so the typed 25 replaces it instead of being appended.
    QTest::keyClick(w.SpinBox1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.SpinBox1, QStringLiteral("25"));
    WindowDriver::click(w.SbSetEditorValue);
    // Keys in a programme section are the exercise name followed by three spaces, as in the
    // fixture data.
    QCOMPARE(f.file().ReadInteger(QStringLiteral("TapasAsanas_Pranayama"), QStringLiteral("VIRASANA   "), -1), 25);
    QCOMPARE(f.detail(QStringLiteral("VIRASANA")), QStringLiteral("0 / 25 min"));
}

void TestTapasProgramme::currentProgrammeIsRestoredAfterARestart()
{
    Fixture f;
    f.write("user.data", twoProgrammes);
    f.open();
    TMainForm &w = f.w();
    WindowDriver::click(w.SbChangeTapas);
    WindowDriver::click(w.SpeedButton20); // Pranayama
    f.window->tapExercise(QStringLiteral("VIRASANA"));
    // One step up from the editor's start gives the 1 asserted after the restart.
    QTest::keyClick(w.SpinBox1, Qt::Key_Up);
    WindowDriver::click(w.SbSetEditorValue);

    // Each row's detail and tag are snapshotted, along with the file, before restarting and
    // compared row by row afterwards.
    QStringList details;
    QList<qint64> tags;
    for (int row = 0; row < w.ListBox1->count(); ++row) {
        details.append(w.ListBox1->item(row)->data(DetailTextRole).toString());
        tags.append(Tag(w.ListBox1->item(row)));
    }
    const QByteArray stored = f.read("user.data");

    f.restart();
    TMainForm &again = f.w();
    QCOMPARE(again.EdTapasName->text(), pranayama);
    QCOMPARE(again.CbTapasList->currentText(), pranayama);
    QCOMPARE(again.DEStartTapas->date(), QDate(2024, 9, 5));
    QCOMPARE(again.Memo2->toPlainText(), QStringLiteral("Seara"));
    for (int row = 0; row < again.ListBox1->count(); ++row) {
        QCOMPARE(again.ListBox1->item(row)->data(DetailTextRole).toString(), details.at(row));
        QCOMPARE(Tag(again.ListBox1->item(row)), tags.at(row));
    }
    QVERIFY(f.marked(QStringLiteral("VIRASANA")));
    QCOMPARE(f.detail(QStringLiteral("VIRASANA")), QStringLiteral("0 / 1 min"));
    // Restoring writes nothing.
    QCOMPARE(f.read("user.data"), stored);
}

void TestTapasProgramme::nameRowShowsInEditMode()
{
    Fixture f;
    f.open();
    TMainForm &w = f.w();
    WindowDriver::click(w.SbChangeTapas);
    // Layout12 holds the programme name row, which shows in edit mode.
    QVERIFY(w.Layout12->isVisible());
    QVERIFY(w.EdTapasName->isVisible());

    // A new programme: its name typed, a value applied, the header saved.
    QTest::mouseClick(w.EdTapasName, Qt::LeftButton);
    // Typed into whatever has focus after the click. The name holds a comma and double quotes,
    // which must survive storing and listing.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Tapas, de \"vara\""));
    f.window->tapExercise(QStringLiteral("TALASANA"));
    QTest::keyClick(w.SpinBox1, Qt::Key_Up);
    WindowDriver::click(w.SbSetEditorValue);
    // Text3 saves the programme header; the name then appears exactly once in both the popup list
    // and the combo box.
    WindowDriver::click(w.Text3);
    const QString name = QStringLiteral("Tapas, de \"vara\"");
    QCOMPARE(w.LbCurrentTapasList->count(), 1);
    QCOMPARE(w.LbCurrentTapasList->item(0)->text(), name);
    QCOMPARE(w.CbTapasList->count(), 1);
    QCOMPARE(w.CbTapasList->currentText(), name);
    QVERIFY(!w.LbTapasProgress->isHidden());

    // Saved again, also under the same name in other letter case: still one entry.
    WindowDriver::click(w.SbChangeTapas);
    // The two clicks leave edit mode and enter it again, so Text3 saves the same programme a
    // second time.
    WindowDriver::click(w.SbChangeTapas);
    WindowDriver::click(w.Text3);
    QCOMPARE(w.LbCurrentTapasList->count(), 1);
    QCOMPARE(w.CbTapasList->count(), 1);

    // The popup says so when there is nothing to choose.
    Fixture g;
    // A second fixture with its own empty folder, where no programme exists.
    g.open();
    WindowDriver::click(g.w().SbChangeTapas);
    WindowDriver::click(g.w().SpeedButton15);
    QVERIFY(g.w().TxtNoTapas->isVisible());
}

void TestTapasProgramme::originalProgramsFileLoadsAndWorks()
{
    // Written by the first version on Windows: ANSI text, no journal, no current programme.
    Fixture f;
    // QFINDTESTDATA locates the sample file, and its bytes are copied unchanged into the folder.
    QFile original(QFINDTESTDATA("../data/tapas/original-user.data"));
    QVERIFY(original.open(QIODevice::ReadOnly));
    f.write("user.data", original.readAll());
    f.open();
    TMainForm &w = f.w();
    const QString name = QStringLiteral("Tapas de vară");
    QCOMPARE(w.CbTapasList->count(), 1);
    QCOMPARE(w.CbTapasList->itemText(0), name);
    // A name is listed but none is current, so no exercise is marked and the progress label stays
    // hidden.
    QCOMPARE(w.CbTapasList->currentIndex(), -1);
    // TxtCnt shows 12 as read from the sample file.
    QCOMPARE(w.TxtCnt->text(), QStringLiteral("12"));
    for (int row = 0; row < w.ListBox1->count(); ++row)
        QCOMPARE(w.ListBox1->item(row)->data(AccessoryRole).toInt(), int(aNone));
    // isVisibleTo(&w) judges the label against the form, whether or not the form is on screen.
    QVERIFY(!w.LbTapasProgress->isVisibleTo(&w));

    WindowDriver::click(w.SbChangeTapas);
    WindowDriver::click(w.SpeedButton19);
    QCOMPARE(w.EdTapasName->text(), name);
    QCOMPARE(w.Memo2->toPlainText(), QStringLiteral("Dimineaţa, înainte de răsărit"));
    QCOMPARE(f.detail(QStringLiteral("PADAHASTASANA")), QStringLiteral("0 / 15 min"));
    QCOMPARE(f.detail(QStringLiteral("NAULI-KRIYA")), QStringLiteral("0 / 30"));
    // The key ends in a no-break space, which the item text keeps.
    QCOMPARE(w.ListBox1->item(55)->data(DetailTextRole).toString(), QStringLiteral("0 / 20 min"));

    // Working on: a value applied, the header saved, a counted session.
    f.window->tapExercise(QStringLiteral("TALASANA"));
    QTest::keyClick(w.SpinBox1, Qt::Key_Up);
    WindowDriver::click(w.SbSetEditorValue);
    WindowDriver::click(w.Text3);
    // Leaves edit mode, which openSession needs.
    WindowDriver::click(w.SbChangeTapas);
    f.openSession(QStringLiteral("UDDHIYANA BANDHA"));
    // One repetition; Text96 then ends the session and writes it to the journal under the
    // programme's name.
    WindowDriver::click(w.SbIncCounter);
    WindowDriver::click(w.Text96);
    QCOMPARE(f.practices(name, QDate::currentDate()).size(), 1);
    // After these writes, the file holds only the allowed sections and keys plus Current/Tapas.
    verifyOnlyKnownKeys(f.read("user.data"), exerciseTexts(w));
    QVERIFY(storedNames(f.read("user.data")).contains(QStringLiteral("Current/Tapas")));
    // Still in the first version's code page, which it reads.
    QVERIFY(f.read("user.data").contains("[TapasName___Tapas de var\xE3]\r\n"));
}

void TestTapasProgramme::countedExercisesPlanRepetitions()
{
    Fixture f;
    f.open();
    TMainForm &w = f.w();
    WindowDriver::click(w.SbChangeTapas);
    // Both counted exercises show the repetition label TxtNrExec instead of the minutes label. One
    // step up plans 1 repetition, shown with no "min".
    for (const QString &name : {QStringLiteral("NAULI-KRIYA"), QStringLiteral("UDDHIYANA BANDHA")}) {
        f.window->tapExercise(name);
        QVERIFY2(w.TxtNrExec->isVisible(), qPrintable(name));
        QVERIFY(w.TxtMins->isHidden());
        QTest::keyClick(w.SpinBox1, Qt::Key_Up);
        WindowDriver::click(w.SbSetEditorValue);
        QCOMPARE(f.detail(name), QStringLiteral("0 / 1"));
    }
    // A timed exercise switches the labels back.
    f.window->tapExercise(QStringLiteral("TALASANA"));
    QVERIFY(w.TxtMins->isVisible());
    QVERIFY(w.TxtNrExec->isHidden());
}

void TestTapasProgramme::alarmRecordsTheCountdown()
{
    Fixture f;
    // The fixture's [Current] section is replaced by one naming Yoga as current; mid from the
    // first "[TapasName" keeps the rest.
    f.write("user.data", "[Current]\r\nTapas=Yoga\r\n" + twoProgrammes.mid(twoProgrammes.indexOf("[TapasName")));
    f.open();
    TMainForm &w = f.w();
    QCOMPARE(f.detail(QStringLiteral("PADAHASTASANA")), QStringLiteral("0 / 15 min"));
    f.openSession(QStringLiteral("PADAHASTASANA"));
    // The plan is the countdown's start; a minute and a half are set from it.
    QCOMPARE(w.TxtCrono->text(), QStringLiteral("00:15:00"));
    // The two buttons together bring the countdown to 1:30, the 90 seconds that the 45 + 45 ticks
    // below run down to zero.
    WindowDriver::clickTimes(w.SpeedButton7, 14);
    WindowDriver::clickTimes(w.SpeedButton6, 30);
    WindowDriver::click(w.TxtBtnStartStop);
    // elapse fires the timer once, and each firing is one second of countdown.
    for (int second = 0; second < 45; ++second)
        WindowDriver::elapse(w.CronometerTimer);
    // A pause does not count.
    WindowDriver::click(w.TxtBtnStartStop);
    WindowDriver::click(w.TxtBtnStartStop);
    for (int second = 0; second < 45; ++second)
        WindowDriver::elapse(w.CronometerTimer);
    QCOMPARE(w.TxtCrono->text(), QStringLiteral("00:00:00"));
    // Reaching zero records nothing yet; the journal file is not even created.
    QVERIFY(!QFile::exists(f.path("journal.csv")));

    // The tick after zero starts the alarm, and that is when the practice is recorded.
    WindowDriver::elapse(w.CronometerTimer); // the alarm begins
    QVERIFY(w.InversePicTimer->Enabled());
    const QList<Practice> today = f.practices(yoga, QDate::currentDate());
    QCOMPARE(today.size(), 1);
    QCOMPARE(today.at(0).exercise, QStringLiteral("PADAHASTASANA"));
    QCOMPARE(today.at(0).unit, PracticeUnit::Minutes);
    // For a minute unit the stored amount is in seconds; the journal line writes the same 90
    // seconds as 1.5 min.
    QCOMPARE(today.at(0).amount, qint64(90));
    QVERIFY(f.read("journal.csv").contains(",Yoga,PADAHASTASANA,1.5,min\r\n"));
    QVERIFY(qAbs(today.at(0).at.secsTo(QDateTime::currentDateTime())) < 60);
    // The detail shows whole minutes of today's total, so 90 seconds show as 1.
    QCOMPARE(f.detail(QStringLiteral("PADAHASTASANA")), QStringLiteral("1 / 15 min"));

    // The alarm's ticks and ending the execution record nothing more.
    WindowDriver::elapse(w.InversePicTimer);
    WindowDriver::click(w.Text96);
    QCOMPARE(f.practices(yoga, QDate::currentDate()).size(), 1);
}

void TestTapasProgramme::countdownEndedBeforeTheAlarmRecordsNothing()
{
    Fixture f;
    f.open();
    TMainForm &w = f.w();
    // No user.data was written, so no programme is current here.
    f.openSession(QStringLiteral("TALASANA"));
    // 3 seconds are set and one second runs, then Text96 ends the session before zero, so nothing
    // is recorded.
    WindowDriver::clickTimes(w.SpeedButton6, 3);
    WindowDriver::click(w.TxtBtnStartStop);
    WindowDriver::elapse(w.CronometerTimer);
    WindowDriver::click(w.Text96);
    // Chosen again: what was counted down before is no part of the next countdown.
    f.openSession(QStringLiteral("VIRASANA"));
    WindowDriver::clickTimes(w.SpeedButton6, 2);
    WindowDriver::click(w.TxtBtnStartStop);
    // Two ticks reach zero and the third starts the alarm, recording 2 seconds, not 3 + 2.
    for (int second = 0; second < 3; ++second)
        WindowDriver::elapse(w.CronometerTimer);
    const QList<Practice> practices = f.practices(QString());
    QCOMPARE(practices.size(), 1);
    QCOMPARE(practices.at(0).exercise, QStringLiteral("VIRASANA"));
    QCOMPARE(practices.at(0).amount, qint64(2));
}

void TestTapasProgramme::leavingACountedSessionRecordsIt_data()
{
    // Steps: "+" right arrow, "-" left arrow, "r" reset by a double click.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<qint64>("recorded");
    // The expected amounts follow the steps. "++--" returns to 0, and a left arrow at 0 stays at
    // 0, so "-++" gives 2. The reset in "+++r++" does not lower what is recorded, so 3 + 2 = 5.
    QTest::newRow("ended with its button") << "+++"
                                           << "end" << qint64(3);
    QTest::newRow("left with the back key") << "++"
                                            << "back" << qint64(2);
    QTest::newRow("window closed") << "+++++"
                                   << "close" << qint64(5);
    // A session with nothing counted writes no journal line.
    QTest::newRow("nothing counted") << ""
                                     << "end" << qint64(0);
    QTest::newRow("counted and undone") << "++--"
                                        << "end" << qint64(0);
    QTest::newRow("left arrow at zero takes nothing back") << "-++"
                                                           << "end" << qint64(2);
    QTest::newRow("a reset undoes nothing") << "+++r++"
                                            << "end" << qint64(5);
}

void TestTapasProgramme::leavingACountedSessionRecordsIt()
{
    QFETCH(QString, steps);
    QFETCH(QString, leave);
    QFETCH(qint64, recorded);
    Fixture f;
    f.write("user.data",
            "[Current]\r\nContor=0\r\nTapas=Yoga\r\n" + twoProgrammes.mid(twoProgrammes.indexOf("[TapasName")));
    f.open();
    TMainForm &w = f.w();
    f.openSession(QStringLiteral("NAULI-KRIYA"));
    for (const QChar step : steps) {
        if (step == QLatin1Char('r'))
            QTest::mouseDClick(w.Text4, Qt::LeftButton);
        else
            WindowDriver::click(step == QLatin1Char('+') ? w.SbIncCounter : w.SbDecCounter);
    }
    if (leave == QLatin1String("end"))
        WindowDriver::click(w.Text96);
    else if (leave == QLatin1String("back"))
        QTest::keyClick(&w, Qt::Key_Back);
    else
        f.window.reset();
    // Every way of leaving must return to the start screen.
    if (f.window)
        QCOMPARE(w.TabControl1->currentWidget(), w.StartScreenTab);

    const QList<Practice> today = f.practices(yoga, QDate::currentDate());
    // A session writes at most one line, and none when its total is zero.
    QCOMPARE(today.size(), recorded > 0 ? 1 : 0);
    if (recorded > 0) {
        QCOMPARE(today.at(0).exercise, QStringLiteral("NAULI-KRIYA"));
        QCOMPARE(today.at(0).unit, PracticeUnit::Repetitions);
        QCOMPARE(today.at(0).amount, recorded);
        if (f.window)
            QCOMPARE(f.detail(QStringLiteral("NAULI-KRIYA")), QStringLiteral("%1 / 30").arg(recorded));
    }
}

void TestTapasProgramme::refusedJournalKeepsThePractice()
{
    Fixture f;
    f.write("user.data",
            "[Current]\r\nContor=0\r\nTapas=Yoga\r\n" + twoProgrammes.mid(twoProgrammes.indexOf("[TapasName")));
    // A folder where the journal goes: nothing can be written there.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("journal.csv")));
    f.open();
    const QString notice = QStringLiteral("Jurnalul %1 nu poate fi scris acum. Practica va fi înregistrată când "
                                          "jurnalul va putea fi scris.")
                               .arg(QDir::toNativeSeparators(f.path("journal.csv")));
    // Only visible message boxes count, so a box already dismissed is not counted again.
    const auto boxes = [&f] {
        QList<QMessageBox *> open;
        for (QMessageBox *box : f.w().findChildren<QMessageBox *>())
            if (box->isVisible())
                open.append(box);
        return open;
    };
    const auto practise = [&f](int steps) {
        // A tap on the exercise still selected opens nothing: Ctrl takes the selection away first.
        QListWidget *list = f.w().ListBox1;
        if (QListWidgetItem *item = f.window->exercise(QStringLiteral("NAULI-KRIYA")); item->isSelected())
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list->visualItemRect(item).center());
        f.openSession(QStringLiteral("NAULI-KRIYA"));
        WindowDriver::clickTimes(f.w().SbIncCounter, steps);
        WindowDriver::click(f.w().Text96);
    };

    // The first refused write shows exactly one notice, while the detail still counts the
    // practice: 3 / 30.
    practise(3);
    QCOMPARE(boxes().size(), 1);
    QCOMPARE(boxes().first()->text(), notice);
    QCOMPARE(f.detail(QStringLiteral("NAULI-KRIYA")), QStringLiteral("3 / 30"));
    boxes().first()->button(QMessageBox::Ok)->click();
    // QTRY_VERIFY waits because the box closes through the event loop.
    QTRY_VERIFY(boxes().isEmpty());
    // Told once: the next practice refused says nothing more.
    practise(2);
    QVERIFY(boxes().isEmpty());
    QCOMPARE(f.detail(QStringLiteral("NAULI-KRIYA")), QStringLiteral("5 / 30"));

    // Through a restart, and written in order once the journal can be written.
    f.restart();
    // The refused practices are kept across the restart and still count in the detail.
    QCOMPARE(f.detail(QStringLiteral("NAULI-KRIYA")), QStringLiteral("5 / 30"));
    // Removing the folder lets the journal be written. The lines held back are written before the
    // new one, so the amounts come out 3, 2, 1.
    QVERIFY(QDir(f.dir.path()).rmdir(QStringLiteral("journal.csv")));
    practise(1);
    QVERIFY(boxes().isEmpty());
    QCOMPARE(f.detail(QStringLiteral("NAULI-KRIYA")), QStringLiteral("6 / 30"));
    QList<qint64> amounts;
    for (const Practice &p : f.practices(yoga, QDate::currentDate()))
        amounts.append(p.amount);
    QCOMPARE(amounts, (QList<qint64>{3, 2, 1}));
}

void TestTapasProgramme::largeJournalIsShownOnceRead()
{
    Fixture f;
    f.write("user.data",
            "[Current]\r\nContor=0\r\nTapas=Yoga\r\n" + twoProgrammes.mid(twoProgrammes.indexOf("[TapasName")));
    // Years of other practice before today's: read beside the window.
    QByteArray journal;
    // 20000 lines spread over the 300 days before today: n % 300 runs from 0 to 299, giving
    // offsets -1 to -300. The size check below makes sure the file passes 600 KiB.
    for (int n = 0; n < 20000; ++n)
        journal += dayText(-1 - n % 300) + "T06:00:00+03:00,Yoga,NAULI-KRIYA,1,rep\r\n";
    journal += dayText(0) + "T06:00:00+03:00,Yoga,NAULI-KRIYA,7,rep\r\n";
    QVERIFY(journal.size() > 600 * 1024);
    f.write("journal.csv", journal);
    f.open();
    // QTRY_COMPARE waits for the reading to finish. Only today's line, 7, counts.
    QTRY_COMPARE(f.detail(QStringLiteral("NAULI-KRIYA")), QStringLiteral("7 / 30"));
    // Recorded on top of what was read.
    f.openSession(QStringLiteral("NAULI-KRIYA"));
    WindowDriver::clickTimes(f.w().SbIncCounter, 2);
    WindowDriver::click(f.w().Text96);
    // The 7 read plus the 2 counted gives 9.
    QCOMPARE(f.detail(QStringLiteral("NAULI-KRIYA")), QStringLiteral("9 / 30"));
}

void TestTapasProgramme::lostDataFileIsWrittenBack_data()
{
    // What another program leaves where the file was; null when it is gone.
    QTest::addColumn<QByteArray>("left");
    // A null QByteArray marks the "gone" case, where nothing is put back before the session.
    QTest::newRow("gone") << QByteArray();
    QTest::newRow("replaced") << QByteArray("[Current]\r\nContor=0\r\n");
}

void TestTapasProgramme::lostDataFileIsWrittenBack()
{
    QFETCH(QByteArray, left);
    Fixture f;
    f.write("user.data",
            "[Current]\r\nContor=0\r\nTapas=Yoga\r\n" + twoProgrammes.mid(twoProgrammes.indexOf("[TapasName")));
    f.open();
    const QByteArray before = f.read("user.data");
    // The file is removed under the running window.
    QVERIFY(QFile::remove(f.path("user.data")));
    if (!left.isNull())
        f.write("user.data", left);

    f.openSession(QStringLiteral("NAULI-KRIYA"));
    WindowDriver::clickTimes(f.w().SbIncCounter, 2);
    QList<QMessageBox *> boxes;
    for (QMessageBox *box : f.w().findChildren<QMessageBox *>())
        if (box->isVisible())
            boxes.append(box);
    // By the time the two steps are counted, exactly one notice is open.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first()->text(),
             QStringLiteral("Fișierul %1 dispăruse sau fusese schimbat de alt program; ce ținea programul a fost "
                            "scris din nou în el.")
                 .arg(QDir::toNativeSeparators(f.path("user.data"))));

    // Everything the window showed is in the file again, with the new count.
    QByteArray expected = before;
    // Only Contor differs from the file as it was: two steps took it from 0 to 2, and the rest was
    // written back as the window held it.
    expected.replace("Contor=0", "Contor=2");
    QCOMPARE(f.read("user.data"), expected);
    WindowDriver::click(f.w().Text96);
    // After the session ends and the window restarts, the rewritten file gives back the current
    // programme and its plans, and the journal gives back the 2 repetitions.
    f.restart();
    QCOMPARE(f.w().EdTapasName->text(), yoga);
    QCOMPARE(f.detail(QStringLiteral("NAULI-KRIYA")), QStringLiteral("2 / 30"));
    QCOMPARE(f.detail(QStringLiteral("PADAHASTASANA")), QStringLiteral("0 / 15 min"));
}

void TestTapasProgramme::detailTexts_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("repetitions");
    QTest::newRow("no journal") << QByteArray() << "0 / 15 min"
                                << "0 / 30";
    const QByteArray today = dayText(0);
    // 3.5 + 3.5 minutes add up to 7. The time of day does not matter, only the date.
    QTest::newRow("today's lines added up")
        << QByteArray(today + "T06:00:00,Yoga,PADAHASTASANA,3.5,min\r\n" + today
                      + "T18:00:00,Yoga,PADAHASTASANA,3.5,min\r\n" + today + "T06:30:00,Yoga,NAULI-KRIYA,12,rep\r\n")
        << "7 / 15 min"
        << "12 / 30";
    // Yesterday's line, another programme's line and a counted exercise given in minutes all leave
    // the totals at 0.
    QTest::newRow("other days and programmes left out")
        << QByteArray(dayText(-1) + "T06:00:00,Yoga,PADAHASTASANA,10,min\r\n" + today
                      + "T06:00:00,Pranayama,PADAHASTASANA,5,min\r\n" + today + "T06:00:00,Yoga,NAULI-KRIYA,4,min\r\n")
        << "0 / 15 min"
        << "0 / 30";
    // Lines without a date, with an amount that is not a number, with an unclosed quote or with an
    // unknown unit are skipped, so only the 2 minutes count. The last line has no line end.
    QTest::newRow("unreadable lines skipped") << QByteArray(
        "garbage\r\n" + today + "T06:00:00,Yoga,PADAHASTASANA,x,min\r\n" + today + "T06:00:00,Yoga,\"PADAHA\r\n" + today
        + "T06:00:00,Yoga,PADAHASTASANA,2,min\r\n" + today + "T06:00:00,Yoga,NAULI-KRIYA,3,r")
                                              << "2 / 15 min"
                                              << "0 / 30";
}

void TestTapasProgramme::detailTexts()
{
    QFETCH(QByteArray, journal);
    QFETCH(QString, minutes);
    QFETCH(QString, repetitions);
    Fixture f;
    f.write("user.data", "[Current]\r\nTapas=Yoga\r\n" + twoProgrammes.mid(twoProgrammes.indexOf("[TapasName")));
    // An empty journal writes no file, the same as the "no journal" row.
    if (!journal.isEmpty())
        f.write("journal.csv", journal);
    f.open();
    QCOMPARE(f.detail(QStringLiteral("PADAHASTASANA")), minutes);
    QCOMPARE(f.detail(QStringLiteral("NAULI-KRIYA")), repetitions);
    // TALASANA is not in Yoga, so it has no detail.
    QVERIFY(f.detail(QStringLiteral("TALASANA")).isEmpty());
}

void TestTapasProgramme::headerShowsTheDayOfTheProgramme()
{
    // A start 11 days ago makes today day 12, counting the start as day 1.
    const QDate start = QDate::currentDate().addDays(-11);
    const auto date = [](QDate day) { return day.toString(QStringLiteral("dd.MM.yyyy")).toUtf8(); };
    Fixture f;
    // The end lies 40 days after the start, and the header shows 40 as the length.
    f.write("user.data", "[Current]\r\nTapas=Yoga\r\n[TapasName___Yoga]\r\nStartDate=" + date(start)
                             + "\r\nEndDate=" + date(start.addDays(40)) + "\r\n");
    // Two lines on one day, a day of another programme, a day before the start.
    f.write("journal.csv", dayText(-11) + "T06:00:00,Yoga,TALASANA,5,min\r\n" + dayText(-5)
                               + "T06:00:00,Yoga,TALASANA,5,min\r\n" + dayText(-5) + "T19:00:00,Yoga,VIRASANA,5,min\r\n"
                               + dayText(-3) + "T06:00:00,Altul,TALASANA,5,min\r\n" + dayText(-20)
                               + "T06:00:00,Yoga,TALASANA,5,min\r\n");
    f.open();
    TMainForm &w = f.w();
    // Yoga days on or after the start are 11 days ago and 5 days ago, counted once though it has
    // two lines. The other programme's day and the day before the start are left out, giving 2.
    QCOMPARE(w.LbTapasProgress->text(), QStringLiteral("Ziua 12 din 40\n2 zile practicate"));
    WindowDriver::click(w.SbChangeTapas);
    // The progress label stays visible in edit mode; the next click leaves edit mode again.
    QVERIFY(w.LbTapasProgress->isVisible());
    WindowDriver::click(w.SbChangeTapas);

    // Today's practice is a day more.
    f.openSession(QStringLiteral("UDDHIYANA BANDHA"));
    WindowDriver::click(w.SbIncCounter);
    WindowDriver::click(w.Text96);
    // Today's practice becomes a third practised day.
    QCOMPARE(w.LbTapasProgress->text(), QStringLiteral("Ziua 12 din 40\n3 zile practicate"));
}

// QTEST_MAIN creates the application object the widgets need and runs each private slot, feeding
// every data function's rows to its test.
QTEST_MAIN(TestTapasProgramme)
#include "tst_tapas_programme.moc"
