/*
 * Checks that TimeZoneFromText turns the offset at the start of a time-zone entry into hours, with
 * and without place names after it. It also checks that an offset field that is not an integer
 * throws AppError, compared through the text ErrorDisplayText makes of it.
 */
#include "app/AppError.h"
#include "app/ErrorDisplay.h"
#include "astro/TimeZoneText.h"

#include <QtTest>

class TestTimeZoneText : public QObject
{
    Q_OBJECT

private slots:
    void offsets_data();
    void offsets();
    void notAnInteger_data();
    void notAnInteger();
};

void TestTimeZoneText::offsets_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("hours");
    QTest::newRow("whole hours east") << "GMT+02:00 București, Athens, Helsinki, Istanbul, Cairo, Eastern Europe, "
                                         "Harare, Pretoria, Israel"
                                      << 2.0;
    QTest::newRow("half hour west") << "GMT-03:30 Newfoundland" << -3.5;
    QTest::newRow("half hour east") << "GMT+05:30 Bombay, Calcutta, Madras, New Delhi, Colombo" << 5.5;
    QTest::newRow("greenwich") << "GMT-00:00 GMT, Dublin, Edinburgh, London, Lisbon, Monrovia, Casablanca" << 0.0;
    QTest::newRow("twelve") << "GMT+12:00 Fiji, Kamchatka, Marshall Is., Wellington, Auckland" << 12.0;
    // The hours are read as a signed integer, so -00 becomes 0 and loses its sign before the 30
    // minutes add half an hour: 0 + 0.5 = 0.5.
    QTest::newRow("sign of -00 is lost") << "GMT-00:30 nowhere" << 0.5;
    // Only 30 minutes add anything, so +05:45 gives 5.0.
    QTest::newRow("other minutes count as zero") << "GMT+05:45 Kathmandu" << 5.0;
    QTest::newRow("no place names") << "GMT-11:00" << -11.0;
}

void TestTimeZoneText::offsets()
{
    QFETCH(QString, entry);
    QFETCH(double, hours);
    QCOMPARE(TimeZoneFromText(entry), hours);
}

void TestTimeZoneText::notAnInteger_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty entry") << ""
                                 << "'' nu este un număr întreg valid.";
    // The hour field is the three characters after the prefix; a shorter text puts whatever is
    // there into the message, here +x.
    QTest::newRow("shorter than the field") << "GMT+x"
                                            << "'+x' nu este un număr întreg valid.";
    QTest::newRow("blank in the field") << "GMT+ 2:00 x"
                                        << "'+ 2' nu este un număr întreg valid.";
    // The prefix is skipped by position, not matched, so a UTC prefix reaches the same integer
    // check.
    QTest::newRow("letters") << "UTC+ab:00"
                             << "'+ab' nu este un număr întreg valid.";
    QTest::newRow("sign alone") << "GMT-"
                                << "'-' nu este un număr întreg valid.";
}

void TestTimeZoneText::notAnInteger()
{
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    try {
        // The result is not used: returning at all counts as a failure.
        TimeZoneFromText(entry);
        QFAIL("no error");
    } catch (const AppError &error) {
        QCOMPARE(ErrorDisplayText(error), shown);
    }
}

QTEST_APPLESS_MAIN(TestTimeZoneText)
#include "tst_timezonetext.moc"
