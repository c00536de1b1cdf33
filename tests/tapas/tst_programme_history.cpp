/*
 * Tests ProgrammeHistory. It lays a programme's days out from a start date, checks each day
 * against a plan, and reports a state per day, streaks, day counts, exercise totals up to today
 * and seconds per day. The journal's practices reach it through a written file, ScanJournal and
 * PracticeTotals. Each case passes a fixed today, so the results never depend on the clock. The
 * last cases check the Romanian texts for states, streaks, day counts and totals.
 */
#include "tests/TestFiles.h"
#include "tapas/JournalScan.h"
#include "tapas/PracticeJournal.h"
#include "tapas/PracticeTotals.h"
#include "tapas/ProgrammeHistory.h"

#include <QTemporaryDir>
#include <numeric>
#include <QTest>

namespace {

// Ten days from 1 December: 15 minutes of one exercise and 30 repetitions of another each day.
const QDate first(2026, 12, 1);
// The rows show that the end date itself is not a programme day: from 1 to 11 December the history
// has ten days, the 1st to the 10th.
const QDate last(2026, 12, 11);

QList<PlannedExercise> plan()
{
    // GARUDASANA is planned at 0, and the tests show it counts neither toward keeping a day nor
    // toward the totals.
    return {{QStringLiteral("PADAHASTASANA"), PracticeUnit::Minutes, 15},
            {QStringLiteral("NAULI-KRIYA"), PracticeUnit::Repetitions, 30},
            {QStringLiteral("GARUDASANA"), PracticeUnit::Minutes, 0}};
}

// A journal line of the programme on a day of December, by a clock two hours east of UTC.
QByteArray line(int day, const char *time, const char *exercise, const char *amount, const char *unit)
{
    // The day is padded to two digits. Every line has the +02:00 offset and names the Yoga
    // programme.
    return QStringLiteral("2026-12-%1T%2+02:00,Yoga,%3,%4,%5\r\n")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(time), QLatin1String(exercise), QLatin1String(amount), QLatin1String(unit))
        .toUtf8();
}

// A day's whole plan.
QByteArray kept(int day)
{
    // Exactly the day's plan: 15 minutes of PADAHASTASANA and 30 repetitions of NAULI-KRIYA.
    return line(day, "06:00:00", "PADAHASTASANA", "15", "min") + line(day, "06:20:00", "NAULI-KRIYA", "30", "rep");
}

// The lines of the programme as the journal file gives them back, another programme's beside them.
QList<Practice> practices(const QByteArray &lines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    // The header and a line of the programme Altul, which must never count for Yoga.
    writeBytes(path, "Data și ora,Tapas,Exercițiu,Cantitate,Unitate\r\n" + lines
                         + "2026-12-05T06:00:00+02:00,Altul,PADAHASTASANA,15,min\r\n");
    PracticeTotals totals;
    ScanJournal(path, 0, [&](const Practice &practice) { totals.Add(practice); });
    // The folder and its file go away on return; the practices are already taken from the totals.
    return totals.Programme(QStringLiteral("Yoga"));
}

// One letter a day: P practicat, p parțial, m nepracticat, t azi, f în viitor.
QString letters(const ProgrammeHistory &history)
{
    // One letter for each day index, from 0 to length() - 1.
    QString text;
    for (int day = 0; day < history.length(); ++day) {
        switch (history.state(day)) {
        case DayState::Practised: text += QLatin1Char('P'); break;
        case DayState::Partial: text += QLatin1Char('p'); break;
        case DayState::Missed: text += QLatin1Char('m'); break;
        case DayState::Today: text += QLatin1Char('t'); break;
        case DayState::Future: text += QLatin1Char('f'); break;
        }
    }
    return text;
}

} // namespace

class TestProgrammeHistory : public QObject
{
    Q_OBJECT
private slots:
    void dayStates_data();
    void dayStates();
    void streaksAndDays_data();
    void streaksAndDays();
    void totalsToDate_data();
    void totalsToDate();
    void minutesPerDay();
    void nothingPlanned();
    void hugeProgrammeIsCut();
    void texts_data();
    void texts();
};

void TestProgrammeHistory::dayStates_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QString>("states");

    // Today is 6 December, index 5 in the ten days.
    const QDate today(2026, 12, 6);
    // In P p m p P t f f f f, 2 December has only the minutes, and 4 December has 14.9833 min =
    // 899 s, one second short of 900, so both are partial.
    QTest::newRow("each state") << first << last << today
                                << QByteArray(kept(1) + line(2, "07:00:00", "PADAHASTASANA", "15", "min")
                                              + line(4, "07:00:00", "PADAHASTASANA", "14.9833", "min")
                                              + line(4, "07:10:00", "NAULI-KRIYA", "30", "rep") + kept(5))
                                << "PpmpPtffff";
    // 7.5 + 7.5 minutes and 12 + 18 repetitions reach the plan across several lines, so 1 December
    // is kept.
    QTest::newRow("a plan reached in several lines")
        << first << last << today
        << QByteArray(
               line(1, "06:00:00", "PADAHASTASANA", "7.5", "min") + line(1, "20:00:00", "PADAHASTASANA", "7.5", "min")
               + line(1, "06:00:00", "NAULI-KRIYA", "12", "rep") + line(1, "21:00:00", "NAULI-KRIYA", "18", "rep"))
        << "Pmmmmtffff";
    QTest::newRow("today kept is practised") << first << last << today << kept(6) << "mmmmmPffff";
    // Today with part of the plan stays t rather than p.
    QTest::newRow("today begun stays today")
        << first << last << today << line(6, "06:00:00", "PADAHASTASANA", "20", "min") << "mmmmmtffff";
    // Days follow the local time written in each line, so each half of the plan falls on its own
    // day and both days are partial.
    QTest::newRow("23:59 and 00:01 fall on two days") << first << last << today
                                                      << QByteArray(line(2, "23:59:00", "PADAHASTASANA", "15", "min")
                                                                    + line(3, "00:01:00", "NAULI-KRIYA", "30", "rep"))
                                                      << "mppmmtffff";
    // A wrong unit, an unplanned exercise, an exercise planned at 0, or an amount of 0 leaves a
    // day missed rather than partial.
    QTest::newRow("another unit, another exercise, nothing: no plan kept")
        << first << last << today
        << QByteArray(line(1, "06:00:00", "PADAHASTASANA", "15", "rep")
                      + line(2, "06:00:00", "NAULI-KRIYA", "30", "min") + line(3, "06:00:00", "TALASANA", "60", "min")
                      + line(4, "06:00:00", "GARUDASANA", "5", "min")
                      + line(5, "06:00:00", "PADAHASTASANA", "0", "min"))
        << "mmmmmtffff";
    QTest::newRow("lines outside the programme's days left out")
        << first << last << today
        << QByteArray("2026-11-30T06:00:00+02:00,Yoga,PADAHASTASANA,15,min\r\n" + kept(30)
                      + line(11, "06:00:00", "NAULI-KRIYA", "30", "rep"))
        << "mmmmmtffff";
    // Before the start every day is future, even one already practised in the journal.
    QTest::newRow("not yet started") << first << last << QDate(2026, 11, 28) << kept(1) << "ffffffffff";
    QTest::newRow("starts today") << first << last << first << QByteArray() << "tfffffffff";
    // After the end there is no today; 10 December is kept and the 11th lies beyond the days.
    QTest::newRow("ended") << first << last << QDate(2026, 12, 20)
                           << QByteArray(kept(1) + kept(2) + kept(10) + line(11, "06:00:00", "TALASANA", "5", "min"))
                           << "PPmmmmmmmP";
    QTest::newRow("last day is today") << first << last << QDate(2026, 12, 10) << kept(10) << "mmmmmmmmmP";
    // Start 3 December and end 1 December give two days, the 3rd and 4th; kept(1) and kept(5) fall
    // outside.
    QTest::newRow("end before start: as many days from the start")
        << QDate(2026, 12, 3) << first << QDate(2026, 12, 4) << QByteArray(kept(1) + kept(3) + kept(5)) << "Pt";
    // Start equal to end still gives one day.
    QTest::newRow("one day") << first << first << first << kept(1) << "P";
}

void TestProgrammeHistory::dayStates()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(QDate, today);
    QFETCH(QByteArray, journal);
    QFETCH(QString, states);
    const ProgrammeHistory history(start, end, plan(), practices(journal), today);
    QCOMPARE(letters(history), states);
    QCOMPARE(history.day(0), start);
    // The day after the start has index 1 when there is a second day; dates outside the days give
    // -1.
    QCOMPARE(history.indexOf(start.addDays(1)), states.size() > 1 ? 1 : -1);
    QCOMPARE(history.indexOf(start.addDays(-1)), -1);
}

void TestProgrammeHistory::streaksAndDays_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("best");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("practised");
    QTest::addColumn<int>("partial");

    const QDate today(2026, 12, 6);
    // Today is not yet kept, so the current streak counts back from yesterday: only 5 December,
    // after the missed 4th. Elapsed days include today.
    QTest::newRow("across a missed day, today open")
        << today << QByteArray(kept(1) + kept(2) + kept(3) + kept(5)) << 1 << 3 << 6 << 4 << 0;
    // Today kept joins the streak: the 4th, 5th and 6th.
    QTest::newRow("today kept carries the streak")
        << today << QByteArray(kept(1) + kept(2) + kept(4) + kept(5) + kept(6)) << 3 << 3 << 6 << 5 << 0;
    // 29 of 30 repetitions make the 3rd partial, which is not practised and ends the streak.
    QTest::newRow("a partial day breaks the streak")
        << today << QByteArray(kept(2) + line(3, "06:00:00", "NAULI-KRIYA", "29", "rep") + kept(4) + kept(5)) << 2 << 2
        << 6 << 3 << 1;
    // The 5th is missed, so the current streak is 0 though the 3rd and 4th were kept.
    QTest::newRow("yesterday missed") << today << QByteArray(kept(3) + kept(4)) << 0 << 2 << 6 << 2 << 0;
    // After the end the current streak runs up to the last day: the 6th to the 10th make 5,
    // against 4 for the 1st to the 4th.
    QTest::newRow("ended: the streak up to the last day")
        << QDate(2027, 1, 15)
        << QByteArray(kept(1) + kept(2) + kept(3) + kept(4) + kept(6) + kept(7) + kept(8) + kept(9) + kept(10)) << 5
        << 5 << 10 << 9 << 0;
    QTest::newRow("ended on a missed day")
        << QDate(2027, 1, 15) << QByteArray(kept(1) + kept(2)) << 0 << 2 << 10 << 2 << 0;
    // Before the start nothing is elapsed or counted, even with a kept line in the journal.
    QTest::newRow("not yet started") << QDate(2026, 11, 1) << kept(1) << 0 << 0 << 0 << 0 << 0;
}

void TestProgrammeHistory::streaksAndDays()
{
    QFETCH(QDate, today);
    QFETCH(QByteArray, journal);
    const ProgrammeHistory history(first, last, plan(), practices(journal), today);
    QTEST(history.currentStreak(), "current");
    QTEST(history.bestStreak(), "best");
    QTEST(history.daysElapsed(), "elapsed");
    QTEST(history.daysPractised(), "practised");
    QTEST(history.daysPartial(), "partial");
}

void TestProgrammeHistory::totalsToDate_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<qint64>("plannedMinutes");
    QTest::addColumn<qint64>("repetitions");
    QTest::addColumn<qint64>("plannedRepetitions");

    const QByteArray lines = line(1, "06:00:00", "PADAHASTASANA", "7.75", "min")
                             + line(2, "06:00:00", "PADAHASTASANA", "7.25", "min") + kept(3)
                             + line(3, "07:00:00", "NAULI-KRIYA", "4", "rep") + kept(8);
    // Seconds are added up before whole minutes are taken: 7:45 and 7:15 make 15 minutes.
    QTest::newRow("to the third day") << QDate(2026, 12, 3) << lines << qint64(30) << qint64(45) << qint64(34)
                                      << qint64(90);
    // By the 5th the plan grows to 5 days, but nothing practised is added; the 8th is still to
    // come.
    QTest::newRow("later days not yet counted")
        << QDate(2026, 12, 5) << lines << qint64(30) << qint64(75) << qint64(34) << qint64(150);
    // After the end all ten days count: 150 planned minutes, and 64 repetitions with the 8th.
    QTest::newRow("ended: the whole plan")
        << QDate(2027, 3, 1) << lines << qint64(45) << qint64(150) << qint64(64) << qint64(300);
    QTest::newRow("not yet started") << QDate(2026, 11, 30) << lines << qint64(0) << qint64(0) << qint64(0)
                                     << qint64(0);
}

void TestProgrammeHistory::totalsToDate()
{
    QFETCH(QDate, today);
    QFETCH(QByteArray, journal);
    const ProgrammeHistory history(first, last, plan(), practices(journal), today);
    // The exercise planned at 0 is no part of the plan.
    QCOMPARE(history.totals().size(), 2);
    const ExerciseTotal minutes = history.totals().at(0);
    const ExerciseTotal repetitions = history.totals().at(1);
    QCOMPARE(minutes.exercise.name, QStringLiteral("PADAHASTASANA"));
    QTEST(minutes.practised, "minutes");
    QTEST(minutes.planned, "plannedMinutes");
    QCOMPARE(repetitions.exercise.unit, PracticeUnit::Repetitions);
    QTEST(repetitions.practised, "repetitions");
    QTEST(repetitions.planned, "plannedRepetitions");
}

void TestProgrammeHistory::minutesPerDay()
{
    // Minutes of any exercise count; repetitions do not.
    const ProgrammeHistory history(first, last, plan(),
                                   practices(kept(1) + line(1, "08:00:00", "TALASANA", "2.5", "min")
                                             + line(3, "08:00:00", "NAULI-KRIYA", "90", "rep")
                                             + line(12, "08:00:00", "TALASANA", "9", "min")),
                                   QDate(2026, 12, 6));
    // Only PADAHASTASANA's 15 minutes count toward the planned minutes; repetitions are not
    // minutes.
    QCOMPARE(history.plannedMinutesPerDay(), qint64(15));
    QCOMPARE(history.secondsPerDay().size(), 10);
    // Day 0 holds 15 + 2.5 minutes = 1050 seconds, TALASANA included though it is not planned.
    QCOMPARE(history.secondsPerDay().at(0), qint64(17 * 60 + 30));
    // The 90 repetitions on the 3rd add no seconds.
    QCOMPARE(history.secondsPerDay().at(2), qint64(0));
    // The whole sum is still 1050, so the TALASANA line on 12 December, outside the days, adds
    // nothing.
    QCOMPARE(std::accumulate(history.secondsPerDay().cbegin(), history.secondsPerDay().cend(), qint64(0)),
             qint64(17 * 60 + 30));
}

void TestProgrammeHistory::nothingPlanned()
{
    // A programme without planned values: a day with any practice is kept.
    const ProgrammeHistory history(first, last, {}, practices(line(2, "06:00:00", "TALASANA", "1", "min")),
                                   QDate(2026, 12, 3));
    // The 2nd has one minute of an unplanned exercise and counts as kept; today, the 3rd, stays t.
    QCOMPARE(letters(history), QStringLiteral("mPtfffffff"));
    QVERIFY(history.totals().isEmpty());
    QCOMPARE(history.plannedMinutesPerDay(), qint64(0));
}

void TestProgrammeHistory::hugeProgrammeIsCut()
{
    // From year 1 to 9999 the days are cut to maxDays. All of them lie before today, so every day
    // is elapsed and the last one missed.
    const ProgrammeHistory history(QDate(1, 1, 1), QDate(9999, 12, 31), plan(), {}, QDate(2026, 12, 6));
    QCOMPARE(history.length(), ProgrammeHistory::maxDays);
    QCOMPARE(history.daysElapsed(), ProgrammeHistory::maxDays);
    QCOMPARE(history.state(ProgrammeHistory::maxDays - 1), DayState::Missed);

    // An invalid start gives an empty history.
    QVERIFY(ProgrammeHistory(QDate(), last, plan(), {}, QDate(2026, 12, 6)).isEmpty());
}

void TestProgrammeHistory::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("practised") << DayStateText(DayState::Practised) << "practicat";
    QTest::newRow("partial") << DayStateText(DayState::Partial) << "parțial";
    QTest::newRow("missed") << DayStateText(DayState::Missed) << "nepracticat";
    QTest::newRow("today") << DayStateText(DayState::Today) << "azi";
    QTest::newRow("future") << DayStateText(DayState::Future) << "în viitor";
    // The streak rows show zi for one, zile for 0, 7 and 101, and de zile for 20.
    QTest::newRow("no streak") << StreakText(0) << "0 zile la rând";
    QTest::newRow("one day") << StreakText(1) << "1 zi la rând";
    QTest::newRow("seven days") << StreakText(7) << "7 zile la rând";
    QTest::newRow("twenty days") << StreakText(20) << "20 de zile la rând";
    QTest::newRow("101 days") << StreakText(101) << "101 zile la rând";
    QTest::newRow("best") << BestStreakText(12) << "cea mai lungă serie: 12 zile";
    QTest::newRow("best of one") << BestStreakText(1) << "cea mai lungă serie: 1 zi";
    // The third argument is the count of partial days, and it is left out of the text when it is
    // 0.
    QTest::newRow("days practised") << DaysPractisedText(5, 12, 0) << "5 din 12 zile practicate";
    QTest::newRow("days practised and partial")
        << DaysPractisedText(5, 20, 2) << "5 din 20 de zile practicate, 2 parțial";
    QTest::newRow("the one day practised") << DaysPractisedText(1, 1, 0) << "1 din 1 zi practicată";
    // A total is the planned exercise with its practised and planned amounts, shown as practised /
    // planned with the unit's word.
    QTest::newRow("minutes total") << ExerciseTotalText(
        {{QStringLiteral("PADAHASTASANA"), PracticeUnit::Minutes, 15}, 45, 60})
                                   << "PADAHASTASANA: 45 / 60 min";
    QTest::newRow("repetitions total") << ExerciseTotalText(
        {{QStringLiteral("NAULI-KRIYA"), PracticeUnit::Repetitions, 30}, 120, 150})
                                       << "NAULI-KRIYA: 120 / 150 repetări";
}

void TestProgrammeHistory::texts()
{
    // The text is built in the data function, so this only compares it with the expected string.
    QFETCH(QString, text);
    QTEST(text, "expected");
}

QTEST_GUILESS_MAIN(TestProgrammeHistory)
#include "tst_programme_history.moc"
