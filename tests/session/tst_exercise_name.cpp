/*
 * Checks two string helpers. ExerciseName trims blanks and control characters from both ends of
 * the item text, but keeps inner blanks and a no-break space. IsCountedExercise and HasSides match
 * exact names, so only NAULI-KRIYA both counts and has sides, and UDDHIYANA BANDHA counts without
 * sides.
 */
#include "session/ExerciseName.h"

#include <QTest>

class TestExerciseName : public QObject
{
    Q_OBJECT
private slots:
    void name_data();
    void name();
    void mode_data();
    void mode();
};

void TestExerciseName::name_data()
{
    QTest::addColumn<QString>("itemText");
    QTest::addColumn<QString>("expected");

    QTest::newRow("trailing spaces") << QStringLiteral("NAULI-KRIYA   ") << QStringLiteral("NAULI-KRIYA");
    // U+00A0 is not trimmed, so a name that ends in it keeps it and stays distinct from the same
    // name without it.
    QTest::newRow("no-break space stays")
        << QStringLiteral("LAYA YOGA - Matangi\u00A0") << QStringLiteral("LAYA YOGA - Matangi\u00A0");
    QTest::newRow("control characters go")
        << QStringLiteral("\t\r\nBHUJANGASANA\x1F \n") << QStringLiteral("BHUJANGASANA");
    QTest::newRow("inner blanks stay") << QStringLiteral(" UDDHIYANA BANDHA ") << QStringLiteral("UDDHIYANA BANDHA");
    // Text made only of blanks and empty text both give an empty name.
    QTest::newRow("only blanks") << QStringLiteral("   ") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestExerciseName::name()
{
    QFETCH(QString, itemText);
    QFETCH(QString, expected);
    QCOMPARE(ExerciseName(itemText), expected);
}

void TestExerciseName::mode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<bool>("sides");

    QTest::newRow("nauli") << QStringLiteral("NAULI-KRIYA") << true << true;
    QTest::newRow("uddhiyana") << QStringLiteral("UDDHIYANA BANDHA") << true << false;
    QTest::newRow("countdown exercise") << QStringLiteral("BHUJANGASANA") << false << false;
    // The match is exact: a change of case, a trailing space or a trailing no-break space each
    // give a name that neither counts nor has sides.
    QTest::newRow("case matters") << QStringLiteral("Nauli-Kriya") << false << false;
    QTest::newRow("untrimmed is another name") << QStringLiteral("NAULI-KRIYA ") << false << false;
    QTest::newRow("no-break space makes another name") << QStringLiteral("UDDHIYANA BANDHA\u00A0") << false << false;
}

void TestExerciseName::mode()
{
    QFETCH(QString, name);
    QFETCH(bool, counted);
    QFETCH(bool, sides);
    QCOMPARE(IsCountedExercise(name), counted);
    QCOMPARE(HasSides(name), sides);
}

// No QApplication is created, since only plain functions are called.
QTEST_APPLESS_MAIN(TestExerciseName)
#include "tst_exercise_name.moc"
