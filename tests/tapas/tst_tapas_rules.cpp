#include "tapas/DayCount.h"
#include "tapas/ExerciseFilter.h"
#include "tapas/ExerciseTag.h"

#include <QTest>

class TestTapasRules : public QObject
{
    Q_OBJECT
private slots:
    void tagPacksKindAndValue_data();
    void tagPacksKindAndValue();
    void plannedValueText();
    void wholeDaysBetween_data();
    void wholeDaysBetween();
    void exerciseVisible_data();
    void exerciseVisible();
};

void TestTapasRules::tagPacksKindAndValue_data()
{
    QTest::addColumn<qint64>("tag");
    QTest::addColumn<qint64>("kind");
    QTest::addColumn<qint64>("value");
    QTest::newRow("unset") << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("15 minutes") << qint64(150) << qint64(0) << qint64(15);
    QTest::newRow("kind 3, value 7") << qint64(73) << qint64(3) << qint64(7);
    QTest::newRow("negative: digit keeps the sign, value does not") << qint64(-73) << qint64(-3) << qint64(7);
    QTest::newRow("beyond 32 bits") << qint64(50000000001) << qint64(1) << qint64(5000000000);
}

void TestTapasRules::tagPacksKindAndValue()
{
    QFETCH(qint64, tag);
    QFETCH(qint64, kind);
    QFETCH(qint64, value);
    QCOMPARE(KindDigit(tag), kind);
    QCOMPARE(PlannedValue(tag), value);
    if (tag >= 0)
        QCOMPARE(ExerciseTag(kind, value), tag);
}

void TestTapasRules::plannedValueText()
{
    QCOMPARE(PlannedValueText(15), QStringLiteral("0 / 15 min"));
    QCOMPARE(PlannedValueText(100), QStringLiteral("0 / 100 min"));
    QVERIFY(PlannedValueText(0).isEmpty());
}

void TestTapasRules::wholeDaysBetween_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<qint64>("days");
    QTest::newRow("same day") << 43310.0 << 43310.0 << qint64(0);
    QTest::newRow("ten days on") << 43310.0 << 43320.0 << qint64(10);
    QTest::newRow("end before start counts the same") << 43320.0 << 43310.0 << qint64(10);
    QTest::newRow("fraction dropped") << 43310.0 << 43311.99 << qint64(1);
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

void TestTapasRules::exerciseVisible_data()
{
    // S: the box that changed is ticked; T: "Numai asanele din tapas" is ticked;
    // K: kind digit not 0; A: marked.
    QTest::addColumn<bool>("S");
    QTest::addColumn<bool>("T");
    QTest::addColumn<bool>("K");
    QTest::addColumn<bool>("A");
    QTest::addColumn<bool>("visible");
    // Rows by the box that changed and the two boxes' states afterwards.
    const auto row = [](const char *name, bool s, bool t, bool k, bool a, bool visible) {
        QTest::newRow(name) << s << t << k << a << visible;
    };
    row("only-tapas ticked: plain item hidden", true, true, false, false, false);
    row("only-tapas ticked: marked item without kind hidden", true, true, false, true, false);
    row("only-tapas ticked: kind without mark hidden", true, true, true, false, false);
    row("only-tapas ticked: kind and mark shown", true, true, true, true, true);
    row("only-tapas unticked: plain item shown", false, false, false, false, true);
    row("only-tapas unticked: marked item shown", false, false, false, true, true);
    row("executed ticked, only-tapas ticked: kind and mark shown", true, true, true, true, true);
    row("executed ticked, only-tapas ticked: mark alone hidden", true, true, false, true, false);
    row("executed ticked alone: kind shown", true, false, true, false, true);
    row("executed ticked alone: mark alone hidden", true, false, false, true, false);
    row("executed unticked, only-tapas ticked: marked shown", false, true, false, true, true);
    row("executed unticked, only-tapas ticked: unmarked hidden", false, true, true, false, false);
    row("both unticked: anything shown", false, false, true, false, true);
}

void TestTapasRules::exerciseVisible()
{
    QFETCH(bool, S);
    QFETCH(bool, T);
    QFETCH(bool, K);
    QFETCH(bool, A);
    QFETCH(bool, visible);
    QCOMPARE(ExerciseVisible(S, T, K, A), visible);
}

QTEST_APPLESS_MAIN(TestTapasRules)
#include "tst_tapas_rules.moc"
