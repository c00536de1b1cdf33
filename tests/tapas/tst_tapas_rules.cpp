/*
 * Table-driven Qt tests fix the programme rules that need no window. They cover how an exercise
 * tag splits into a kind digit and a planned value, and how the progress, programme-day and
 * practised-day texts are worded. They also cover how practice amounts and days are summed, how
 * programme names are compared, how whole days are counted between two fractional day values, and
 * when an exercise passes the two list filters. Each _data slot fills rows that the slot of the
 * same name fetches and checks, while practisedDays checks one fixed list in four ranges.
 */
#include "tapas/DayCount.h"
#include "tapas/ExerciseFilter.h"
#include "tapas/ExerciseTag.h"
#include "tapas/Programme.h"
#include "tapas/ProgrammeProgress.h"

#include <QTest>

class TestTapasRules : public QObject
{
    Q_OBJECT
private slots:
    void tagPacksKindAndValue_data();
    void tagPacksKindAndValue();
    void progressText_data();
    void progressText();
    void practisedAmount_data();
    void practisedAmount();
    void programmeDayText_data();
    void programmeDayText();
    void practisedDays();
    void practisedDaysText_data();
    void practisedDaysText();
    void sameProgrammeName_data();
    void sameProgrammeName();
    void wholeDaysBetween_data();
    void wholeDaysBetween();
    void exerciseVisible_data();
    void exerciseVisible();
};

// Rows read the tag as a decimal number whose last digit is the kind and whose remaining digits
// are the value, so 150 gives kind 0 and value 15, and 73 gives kind 3 and value 7.
void TestTapasRules::tagPacksKindAndValue_data()
{
    QTest::addColumn<qint64>("tag");
    QTest::addColumn<qint64>("kind");
    QTest::addColumn<qint64>("value");
    QTest::newRow("unset") << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("15 minutes") << qint64(150) << qint64(0) << qint64(15);
    QTest::newRow("kind 3, value 7") << qint64(73) << qint64(3) << qint64(7);
    QTest::newRow("negative: digit keeps the sign, value does not") << qint64(-73) << qint64(-3) << qint64(7);
    // The value 5000000000 does not fit in 32 bits, so splitting and packing must work in 64-bit
    // integers throughout.
    QTest::newRow("beyond 32 bits") << qint64(50000000001) << qint64(1) << qint64(5000000000);
}

void TestTapasRules::tagPacksKindAndValue()
{
    QFETCH(qint64, tag);
    QFETCH(qint64, kind);
    QFETCH(qint64, value);
    QCOMPARE(KindDigit(tag), kind);
    QCOMPARE(PlannedValue(tag), value);
    // A negative tag loses its sign in the value (-73 gives value 7), so rebuilding the tag from
    // kind and value is checked only for tags of zero or more.
    if (tag >= 0)
        QCOMPARE(ExerciseTag(kind, value), tag);
}

// The text is practised over planned, with min added only for minutes; an amount above the plan is
// shown as it is, and a plan of zero gives an empty string whatever the unit.
void TestTapasRules::progressText_data()
{
    QTest::addColumn<qint64>("practised");
    QTest::addColumn<qint64>("planned");
    QTest::addColumn<bool>("repetitions");
    QTest::addColumn<QString>("text");
    QTest::newRow("minutes before practice") << qint64(0) << qint64(15) << false << "0 / 15 min";
    QTest::newRow("minutes practised") << qint64(7) << qint64(15) << false << "7 / 15 min";
    QTest::newRow("more than planned") << qint64(40) << qint64(30) << false << "40 / 30 min";
    QTest::newRow("repetitions") << qint64(12) << qint64(30) << true << "12 / 30";
    QTest::newRow("nothing planned") << qint64(5) << qint64(0) << false << "";
    QTest::newRow("nothing planned, repetitions") << qint64(5) << qint64(0) << true << "";
}

void TestTapasRules::progressText()
{
    QFETCH(qint64, practised);
    QFETCH(qint64, planned);
    QFETCH(bool, repetitions);
    QFETCH(QString, text);
    QCOMPARE(ProgressText(practised, planned, repetitions), text);
}

void TestTapasRules::practisedAmount_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<bool>("repetitions");
    QTest::addColumn<qint64>("amount");
    // Seconds are added before whole minutes are taken: 90 s + 90 s is 3 minutes.
    QTest::newRow("minutes added up in seconds") << "TALASANA" << false << qint64(3);
    // NAULI-KRIYA has two repetition entries, 12 and 5, summed to 17; asking for minutes gives 0
    // because only entries of the asked unit count.
    QTest::newRow("repetitions") << "NAULI-KRIYA" << true << qint64(17);
    QTest::newRow("other unit not counted") << "NAULI-KRIYA" << false << qint64(0);
    QTest::newRow("not practised") << "VIRASANA" << false << qint64(0);
}

void TestTapasRules::practisedAmount()
{
    QFETCH(QString, exercise);
    QFETCH(bool, repetitions);
    QFETCH(qint64, amount);
    const QDateTime at(QDate(2024, 7, 1), QTime(7, 0));
    const QList<Practice> practices = {
        {at, QStringLiteral("Yoga"), QStringLiteral("TALASANA"), PracticeUnit::Minutes, 90},
        {at, QStringLiteral("Yoga"), QStringLiteral("TALASANA"), PracticeUnit::Minutes, 90},
        {at, QStringLiteral("Yoga"), QStringLiteral("NAULI-KRIYA"), PracticeUnit::Repetitions, 12},
        {at, QStringLiteral("Yoga"), QStringLiteral("NAULI-KRIYA"), PracticeUnit::Repetitions, 5},
    };
    QCOMPARE(PractisedAmount(practices, exercise, repetitions ? PracticeUnit::Repetitions : PracticeUnit::Minutes),
             amount);
}

// The length is the number of days from start to end, and the day shown is today minus start plus
// one: with start 1 July and length 40, 12 July is day 12 and start plus 39 is day 40.
void TestTapasRules::programmeDayText_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("text");
    const QDate start(2024, 7, 1);
    QTest::newRow("first day") << start << 40 << start << "Ziua 1 din 40";
    QTest::newRow("twelfth day") << start << 40 << QDate(2024, 7, 12) << "Ziua 12 din 40";
    QTest::newRow("last day") << start << 40 << start.addDays(39) << "Ziua 40 din 40";
    // The end date itself already counts as finished, since it lies one day past the last numbered
    // day.
    QTest::newRow("the end date is past the last day") << start << 40 << start.addDays(40) << "Încheiat";
    QTest::newRow("starts tomorrow") << start << 40 << start.addDays(-1) << "Începe mâine";
    QTest::newRow("starts in three days") << start << 40 << start.addDays(-3) << "Începe peste 3 zile";
    QTest::newRow("starts in 25 days") << start << 40 << start.addDays(-25) << "Începe peste 25 de zile";
    QTest::newRow("same start and end: one day") << start << 0 << start << "Ziua 1 din 1";
    // With length -10 the end is 21 June, before the start, yet the span still counts as 10 days
    // and days still count from 1 July, so 3 July is day 3.
    QTest::newRow("end before start counts the same") << start << -10 << QDate(2024, 7, 3) << "Ziua 3 din 10";
}

void TestTapasRules::programmeDayText()
{
    QFETCH(QDate, start);
    QFETCH(int, length);
    QFETCH(QDate, today);
    QFETCH(QString, text);
    QCOMPARE(ProgrammeDayText(start, start.addDays(length), today), text);
}

// From 1 to 11 July only 1 July (counted once for two entries) and 3 July count, since 4 July has
// amount 0. Swapped range dates give the same 2, and starting on 2 July drops 1 July but takes in
// 30 July.
void TestTapasRules::practisedDays()
{
    const auto at = [](int day, int hour) { return QDateTime(QDate(2024, 7, day), QTime(hour, 0)); };
    const QString yoga = QStringLiteral("Yoga");
    const QList<Practice> practices = {
        {at(1, 7), yoga, QStringLiteral("TALASANA"), PracticeUnit::Minutes, 60},
        {at(1, 19), yoga, QStringLiteral("VIRASANA"), PracticeUnit::Minutes, 60}, // the same day again
        {at(3, 7), yoga, QStringLiteral("NAULI-KRIYA"), PracticeUnit::Repetitions, 10},
        {at(4, 7), yoga, QStringLiteral("TALASANA"), PracticeUnit::Minutes, 0},   // nothing practised
        {at(30, 7), yoga, QStringLiteral("TALASANA"), PracticeUnit::Minutes, 60}, // after the end
    };
    QCOMPARE(PractisedDays(practices, QDate(2024, 7, 1), QDate(2024, 7, 11)), 2);
    QCOMPARE(PractisedDays(practices, QDate(2024, 7, 11), QDate(2024, 7, 1)), 2);
    QCOMPARE(PractisedDays(practices, QDate(2024, 7, 2), QDate(2024, 7, 31)), 2);
    QCOMPARE(PractisedDays({}, QDate(2024, 7, 1), QDate(2024, 7, 11)), 0);
}

// Rows expect de before zile for 20 and 100 but not for 0, 2, 19 or 101, and the singular form for
// exactly 1.
void TestTapasRules::practisedDaysText_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0 zile practicate";
    QTest::newRow("1") << 1 << "1 zi practicată";
    QTest::newRow("2") << 2 << "2 zile practicate";
    QTest::newRow("19") << 19 << "19 zile practicate";
    QTest::newRow("20") << 20 << "20 de zile practicate";
    QTest::newRow("100") << 100 << "100 de zile practicate";
    QTest::newRow("101") << 101 << "101 zile practicate";
}

void TestTapasRules::practisedDaysText()
{
    QFETCH(int, days);
    QFETCH(QString, text);
    QCOMPARE(PractisedDaysText(days), text);
}

// Spaces and tabs at either end are ignored and ASCII letters compare without case. A no-break
// space, a blank inside the name or a non-ASCII letter in another case makes the names differ,
// while an empty name equals a single space.
void TestTapasRules::sameProgrammeName_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("equal") << "Yoga"
                           << "Yoga" << true;
    QTest::newRow("ASCII case") << "Yoga"
                                << "yOGA" << true;
    QTest::newRow("blanks around") << " Yoga\t"
                                   << "Yoga" << true;
    QTest::newRow("blank inside") << "Yo ga"
                                  << "Yoga" << false;
    QTest::newRow("no-break space counts") << QStringLiteral("Yoga\u00A0") << "Yoga" << false;
    QTest::newRow("diacritics keep their case") << "Țara"
                                                << "țara" << false;
    QTest::newRow("both empty") << ""
                                << " " << true;
}

void TestTapasRules::sameProgrammeName()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(SameProgrammeName(a, b), same);
    // Checking both orders shows the result does not depend on which name comes first.
    QCOMPARE(SameProgrammeName(b, a), same);
}

// The result is the absolute whole number of days between two day values, with any fraction
// dropped.
void TestTapasRules::wholeDaysBetween_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<qint64>("days");
    QTest::newRow("same day") << 43310.0 << 43310.0 << qint64(0);
    QTest::newRow("ten days on") << 43310.0 << 43320.0 << qint64(10);
    QTest::newRow("end before start counts the same") << 43320.0 << 43310.0 << qint64(10);
    QTest::newRow("fraction dropped") << 43310.0 << 43311.99 << qint64(1);
    // 0.1 plus 3.0 minus 1e-12 lies a hair under three days past 0.1, yet 3 is expected, so such
    // rounding error must not cost a whole day.
    QTest::newRow("float noise below a millisecond is no day short") << 0.1 << 0.1 + 3.0 - 1e-12 << qint64(3);
    QTest::newRow("beyond the box's range") << 43310.0 << 43310.0 + 400 << qint64(400);
}

void TestTapasRules::wholeDaysBetween()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(qint64, days);
    QCOMPARE(WholeDaysBetween(from, to), days);
}

// Expected rule: each ticked box must be met, onlyProgramme needing inProgramme and onlyPractised
// needing practised; with no box ticked every exercise shows.
void TestTapasRules::exerciseVisible_data()
{
    // The two boxes, then whether the exercise is in the current programme and
    // whether it was practised today.
    QTest::addColumn<bool>("onlyProgramme");
    QTest::addColumn<bool>("onlyPractised");
    QTest::addColumn<bool>("inProgramme");
    QTest::addColumn<bool>("practised");
    QTest::addColumn<bool>("visible");
    // The parameters t, e, a and k feed the columns in declared order: onlyProgramme,
    // onlyPractised, inProgramme, practised.
    const auto row = [](const char *name, bool t, bool e, bool a, bool k, bool visible) {
        QTest::newRow(name) << t << e << a << k << visible;
    };
    row("no box: plain shown", false, false, false, false, true);
    row("programme: its exercise shown", true, false, true, false, true);
    row("programme: practised outside it hidden", true, false, false, true, false);
    row("practised: practised shown", false, true, false, true, true);
    row("practised: programme's unpractised hidden", false, true, true, false, false);
    row("both: practised in the programme shown", true, true, true, true, true);
    row("both: programme's unpractised hidden", true, true, true, false, false);
    row("both: practised outside hidden", true, true, false, true, false);
}

void TestTapasRules::exerciseVisible()
{
    QFETCH(bool, onlyProgramme);
    QFETCH(bool, onlyPractised);
    QFETCH(bool, inProgramme);
    QFETCH(bool, practised);
    QFETCH(bool, visible);
    QCOMPARE(ExerciseVisible(onlyProgramme, onlyPractised, inProgramme, practised), visible);
}

// QTEST_APPLESS_MAIN creates no QApplication, which suffices because every slot here calls plain
// functions and builds no widget.
QTEST_APPLESS_MAIN(TestTapasRules)
#include "tst_tapas_rules.moc"
