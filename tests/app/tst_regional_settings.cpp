/*
 * Checks that RegionalSettings writes dates and times for a locale and reads its own text back to
 * the same DateTimeValue number. Each test builds a RegionalSettings from one QLocale and turns a
 * QDate or QTime into a double through DateTimeValue. It formats that double with formatShortDate
 * or formatLongTime and gives the text to parseShortDate or parseLongTime, which report success
 * and write the number through their second argument. Data rows pin the exact format and text for
 * chosen locales, older stored forms with empty brackets and the cases that write Latin digits,
 * and the last test sweeps every locale Qt knows.
 */
#include "app/DateTimeValue.h"
#include "app/RegionalSettings.h"

#include <QTest>

class TestRegionalSettings : public QObject
{
    Q_OBJECT

private slots:
    void longTimeLosesTheZoneWithItsSeparators_data();
    void longTimeLosesTheZoneWithItsSeparators();
    void unreadableRegionalFormFallsBackToLatinDigits_data();
    void unreadableRegionalFormFallsBackToLatinDigits();
    void readsTimesInTheFormerForm_data();
    void readsTimesInTheFormerForm();
    void everyLocaleReadsBackWhatItWrites();
};

void TestRegionalSettings::longTimeLosesTheZoneWithItsSeparators_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("stored");
    // Each row carries the locale by name, the long time format that longTimeFormat must return
    // and the text that 13:05:30 must format to. QLocale accepts names with a script part, such as
    // zh_Hant_HK.
    const auto row = [](const char *name, const char *locale, const QString &format, const QString &stored) {
        QTest::newRow(name) << QLocale(QString::fromLatin1(locale)) << format << stored;
    };
    row("zone last", "ro_RO", QStringLiteral("HH:mm:ss"), QStringLiteral("13:05:30"));
    row("after AM/PM", "en_US", QStringLiteral("h:mm:ss AP"), QStringLiteral("1:05:30 PM"));
    row("after a comma", "sq_AL", QStringLiteral("h:mm:ss AP"), QStringLiteral("1:05:30 E PASDITES"));
    row("in parentheses", "ca_ES", QStringLiteral("H:mm:ss"), QStringLiteral("13:05:30"));
    row("in parentheses, Persian digits", "fa_IR", QStringLiteral("H:mm:ss"), QStringLiteral("۱۳:۰۵:۳۰"));
    row("in square brackets", "zh_Hant_HK", QStringLiteral("APh:mm:ss"), QStringLiteral("下午1:05:30"));
    row("zone first", "zh_CN", QStringLiteral("HH:mm:ss"), QStringLiteral("13:05:30"));
    // These two rows expect quoted literal text, placed after or before the time, to be kept
    // unchanged in both the format and the output.
    row("quoted text before stays", "bg_BG", QStringLiteral("H:mm:ss 'ч'."), QStringLiteral("13:05:30 ч."));
    row("quoted t stays", "nn_NO", QStringLiteral("'kl'. HH:mm:ss"), QStringLiteral("kl. 13:05:30"));
}

void TestRegionalSettings::longTimeLosesTheZoneWithItsSeparators()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QFETCH(QString, stored);
    const RegionalSettings settings(locale);
    // 13:05:30 lies after noon, so 12-hour locales must print the hour as 1 with their afternoon
    // marker, and the minute 05 checks that its leading zero is kept.
    const double time = DateTimeValue::fromTime(QTime(13, 5, 30));
    QCOMPARE(settings.longTimeFormat(), format);
    QCOMPARE(settings.formatLongTime(time), stored);
    // -1 marks read as unset, so the parse must both report success and overwrite it with the
    // formatted time.
    double read = -1;
    QVERIFY(settings.parseLongTime(stored, read));
    QCOMPARE(read, time);
}

void TestRegionalSettings::unreadableRegionalFormFallsBackToLatinDigits_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("storedDate");
    QTest::addColumn<QString>("storedTime");
    // Qt reads no digits beyond the Basic Multilingual Plane (Chakma, Adlam),
    // nor the day period before the hour in Assamese; the date of Assamese
    // reads back in its own digits.
    QTest::newRow("Chakma") << QLocale(QStringLiteral("ccp_BD")) << QStringLiteral("31/12/2023")
                            << QStringLiteral("1:05:30 PM");
    QTest::newRow("Adlam Fulah") << QLocale(QStringLiteral("ff_Adlm_SN")) << QStringLiteral("31-12-2023")
                                 << QStringLiteral("13:05:30");
    QTest::newRow("Assamese") << QLocale(QStringLiteral("as_IN")) << QStringLiteral("৩১-১২-২০২৩")
                              << QStringLiteral("PM 1.05.30");
}

void TestRegionalSettings::unreadableRegionalFormFallsBackToLatinDigits()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, storedDate);
    QFETCH(QString, storedTime);
    const RegionalSettings settings(locale);
    const double date = DateTimeValue::fromDate(QDate(2023, 12, 31));
    const double time = DateTimeValue::fromTime(QTime(13, 5, 30));
    QCOMPARE(settings.formatShortDate(date), storedDate);
    QCOMPARE(settings.formatLongTime(time), storedTime);
    // read is shared by the date and the time, so parseLongTime must overwrite the date that
    // parseShortDate left there for the second comparison to pass.
    double read = -1;
    QVERIFY(settings.parseShortDate(storedDate, read));
    QCOMPARE(read, date);
    QVERIFY(settings.parseLongTime(storedTime, read));
    QCOMPARE(read, time);
}

void TestRegionalSettings::readsTimesInTheFormerForm_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("stored");
    // Stored by earlier versions, which left the zone's brackets in.
    QTest::newRow("Catalan") << QLocale(QStringLiteral("ca_ES")) << QStringLiteral("13:05:30 ()");
    QTest::newRow("Persian") << QLocale(QStringLiteral("fa_IR")) << QStringLiteral("۱۳:۰۵:۳۰ ()");
    QTest::newRow("Chinese, Hong Kong") << QLocale(QStringLiteral("zh_Hant_HK")) << QStringLiteral("下午1:05:30 []");
}

void TestRegionalSettings::readsTimesInTheFormerForm()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, stored);
    double read = -1;
    // A temporary RegionalSettings is enough because parsing needs nothing from an earlier
    // formatting call.
    QVERIFY(RegionalSettings(locale).parseLongTime(stored, read));
    QCOMPARE(read, DateTimeValue::fromTime(QTime(13, 5, 30)));
}

void TestRegionalSettings::everyLocaleReadsBackWhatItWrites()
{
    // The dates include a leap day (2000-02-29), a single-digit day and month (1999-01-05) and
    // years in three centuries, so a two-digit year or a swapped day and month would not read back
    // to the same day.
    const QList<QDate> dates = {QDate(1899, 12, 30), QDate(1999, 1, 5),   QDate(2000, 2, 29),
                                QDate(2018, 7, 29),  QDate(2023, 12, 31), QDate(2099, 11, 11)};
    // The times straddle midnight and noon (11:59:59, 12:00:00), so both the marker of a 12-hour
    // locale and its showing of hour 0 as 12 are exercised.
    QList<QTime> times = {QTime(0, 0),  QTime(0, 0, 1),   QTime(9, 59, 59), QTime(11, 59, 59),
                          QTime(12, 0), QTime(12, 30, 5), QTime(13, 5, 30), QTime(23, 59, 59)};
    // Failures are collected rather than asserted one by one, so a single run names every failing
    // locale together with its text.
    QStringList failures;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Stops the sweep from passing just because matchingLocales returned almost nothing.
    QVERIFY(locales.size() > 500);
    for (const QLocale &locale : locales) {
        const RegionalSettings settings(locale);
        for (const QDate date : dates) {
            const QString text = settings.formatShortDate(DateTimeValue::fromDate(date));
            double read = -1;
            // Uses exact != here, unlike QCOMPARE's fuzzy comparison of doubles, so any rounding
            // in the round trip counts as a failure.
            if (!settings.parseShortDate(text, read) || read != DateTimeValue::fromDate(date))
                failures += locale.name() + QStringLiteral(" date ") + text;
        }
        for (const QTime time : times) {
            const QString text = settings.formatLongTime(DateTimeValue::fromTime(time));
            double read = -1;
            if (!settings.parseLongTime(text, read) || read != DateTimeValue::fromTime(time))
                failures += locale.name() + QStringLiteral(" time ") + text;
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
}

QTEST_GUILESS_MAIN(TestRegionalSettings)
#include "tst_regional_settings.moc"
