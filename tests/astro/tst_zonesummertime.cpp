/*
 * Compares the module's table of time-zone entries with the combo box of a window built with
 * offline settings, then checks each entry's zone against the system's time-zone database and
 * checks SummerTimeHours on chosen days. initTestCase reads the 31 window entries once, and the
 * later tests pick them by position or by text, so summerTimeFollowsTheCalendar depends on the
 * combo box order. Texts that differ from an entry by one blank or by diacritics map to no zone
 * and no summer time.
 */
#include "WindowDriver.h"

#include "app/MainPublic.h"
#include "astro/TimeZoneText.h"
#include "astro/ZoneSummerTime.h"

#include <QComboBox>
#include <QTimeZone>
#include <QtTest>

// The table of time-zone entries and their regions' summer time.
class TestZoneSummerTime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tableHoldsExactlyTheWindowsEntries();
    void everyZoneIsKnownAndKeepsItsEntrysOffset_data();
    void everyZoneIsKnownAndKeepsItsEntrysOffset();
    void summerTimeFollowsTheCalendar_data();
    void summerTimeFollowsTheCalendar();
    void textsThatAreNoEntry_data();
    void textsThatAreNoEntry();

private:
    QStringList m_windowEntries;
};

void TestZoneSummerTime::initTestCase()
{
    UseOfflineWindowSettings();
    WindowDriver window;
    for (int i = 0; i < window->cbTimeZone->count(); ++i)
        m_windowEntries << window->cbTimeZone->itemText(i);
    // The count is checked here so that the fixed positions in summerTimeFollowsTheCalendar_data
    // stay within range.
    QCOMPARE(m_windowEntries.size(), 31);
}

void TestZoneSummerTime::tableHoldsExactlyTheWindowsEntries()
{
    // Same texts, trailing blanks and diacritics included, in the same order.
    QCOMPARE(TimeZoneEntries(), m_windowEntries);
    // Each window text must also be recognised on its own, not only as part of the whole list.
    for (const QString &entry : m_windowEntries)
        QVERIFY2(IsTimeZoneEntry(entry), qPrintable(entry));
}

void TestZoneSummerTime::everyZoneIsKnownAndKeepsItsEntrysOffset_data()
{
    QTest::addColumn<QString>("entry");
    for (const QString &entry : TimeZoneEntries())
        QTest::newRow(qPrintable(entry.left(9) + " " + TimeZoneIdForEntry(entry))) << entry;
}

void TestZoneSummerTime::everyZoneIsKnownAndKeepsItsEntrysOffset()
{
    QFETCH(QString, entry);
    const QString id = TimeZoneIdForEntry(entry);
    // An empty id means the entry maps to no zone.
    if (id.isEmpty()) {
        // Without a zone the entry never has summer time.
        QCOMPARE(SummerTimeHours(entry, QDate(2026, 7, 1)), 0);
        QCOMPARE(SummerTimeHours(entry, QDate(2026, 12, 1)), 0);
        return;
    }
    // The zone must exist on the machine that runs the test, not only in the table.
    QVERIFY2(QTimeZone::isTimeZoneIdAvailable(id.toLatin1()), qPrintable(id + " is not in the system's database"));
    const QTimeZone zone(id.toLatin1());
    QVERIFY(zone.isValid());
    // Standard time in both halves of the year, so that neither hemisphere's
    // summer hides a wrong offset.
    for (const QDate day : {QDate(2026, 1, 15), QDate(2026, 7, 15)}) {
        const QDateTime noon(day, QTime(12, 0), zone);
        // standardTimeOffset is in seconds, so dividing by 3600 gives hours, for example 19800 s
        // for +05:30 gives 5.5.
        QCOMPARE(zone.standardTimeOffset(noon) / 3600.0, TimeZoneFromText(entry));
    }
}

void TestZoneSummerTime::summerTimeFollowsTheCalendar_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("hours");
    const QDate december(2026, 12, 13);
    const QDate july(2026, 7, 13);
    // Each number is a position in the window's combo box, read in initTestCase.
    QTest::newRow("București, December") << 15 << december << 0;
    QTest::newRow("București, July") << 15 << july << 1;
    QTest::newRow("London, December") << 13 << december << 0;
    QTest::newRow("London, July") << 13 << july << 1;
    // Southern hemisphere: summer time in December and none in July.
    QTest::newRow("Sydney, December") << 27 << december << 1;
    QTest::newRow("Sydney, July") << 27 << july << 0;
    QTest::newRow("Newfoundland, July") << 9 << july << 1;
    QTest::newRow("Tehran, July: none since 2022") << 17 << july << 0;
    QTest::newRow("Bombay, July: none") << 21 << july << 0;
    QTest::newRow("Mid-Atlantic, July: no zone") << 11 << july << 0;
    // The clocks go forward at 03:00 on 29 March 2026 and back at 04:00 on 25 October.
    QTest::newRow("București, day of the change to summer") << 15 << QDate(2026, 3, 29) << 1;
    QTest::newRow("București, day before it") << 15 << QDate(2026, 3, 28) << 0;
    QTest::newRow("București, day of the change back") << 15 << QDate(2026, 10, 25) << 0;
    QTest::newRow("București, day before it") << 15 << QDate(2026, 10, 24) << 1;
    // Summer time came to Romania only in 1979 (tzdata: 1979-05-27).
    QTest::newRow("București, July 1970") << 15 << QDate(1970, 7, 1) << 0;
}

void TestZoneSummerTime::summerTimeFollowsTheCalendar()
{
    QFETCH(int, index);
    QFETCH(QDate, date);
    QFETCH(int, hours);
    // The entry is taken by position, so this check also depends on the combo box order.
    QCOMPARE(SummerTimeHours(m_windowEntries.at(index), date), hours);
}

void TestZoneSummerTime::textsThatAreNoEntry_data()
{
    QTest::addColumn<QString>("text");
    // Matching is exact: dropping the one trailing blank is enough to make the text no entry.
    QTest::newRow("entry without its trailing blank")
        << "GMT-05:00 Eastern Time (US & Canada), Indiana(East), Bogota, Lima";
    QTest::newRow("only the offset") << "GMT+02:00";
    QTest::newRow("without diacritics")
        << "GMT+02:00 Bucuresti, Athens, Helsinki, Istanbul, Cairo, Eastern Europe, Harare, Pretoria, Israel";
}

void TestZoneSummerTime::textsThatAreNoEntry()
{
    QFETCH(QString, text);
    QVERIFY(!IsTimeZoneEntry(text));
    QCOMPARE(TimeZoneIdForEntry(text), QString());
    // A text that is no entry gives 0 hours, not an error.
    QCOMPARE(SummerTimeHours(text, QDate(2026, 7, 1)), 0);
}

QTEST_MAIN(TestZoneSummerTime)
#include "tst_zonesummertime.moc"
