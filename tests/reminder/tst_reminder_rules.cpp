/*
 * Checks the reminder's rules without a bus: how [Reminder] settings are read from and written to
 * user.data, when the day's moment falls by sunrise or by clock, which moment NextReminder picks
 * from now and the last given day, the preview and notification texts, the given-day file, and the
 * autostart desktop entry. Moments are computed and compared on the Europe/Bucharest zone. The
 * default place serves as Bucharest, and placeAt builds an Arctic one. The autostart tests change
 * XDG_CONFIG_HOME and unset it before they end, so later tests see the default.
 */
#include "ReminderFixtures.h"
#include "TestFiles.h"
#include "app/DateTimeValue.h"
#include "astro/ZoneSummerTime.h"
#include "reminder/AutostartEntry.h"
#include "reminder/GivenDay.h"
#include "reminder/ReminderPreview.h"
#include "reminder/ReminderMoment.h"
#include "reminder/ReminderSettings.h"
#include "reminder/ReminderText.h"
#include "tapas/IniFile.h"
#include "tapas/PracticeJournal.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Lets the At enum serve as a column type in the data-driven tests.
Q_DECLARE_METATYPE(ReminderSettings::At)

namespace {

// The zone passed to the MomentOfDay, NextReminder and ReminderPreview calls here, and the one
// that local and clockMinutes read in.
const QTimeZone bucharest("Europe/Bucharest");

// Keeps the default place's other fields. The loop lets the last zone entry with the prefix win,
// and leaves the default zone if none matches.
RememberedPlace placeAt(double latitude, double longitude, const QString &zonePrefix)
{
    RememberedPlace place = RememberedPlace::Defaults();
    place.latitude = latitude;
    place.longitude = longitude;
    for (const QString &entry : TimeZoneEntries()) {
        if (entry.startsWith(zonePrefix))
            place.timeZone = entry;
    }
    return place;
}

RememberedPlace bucharestPlace()
{
    // The defaults serve as Bucharest: the sunrise rows expect Bucharest's almanac times from
    // them.
    return RememberedPlace::Defaults();
}

// Tromsø, far inside the Arctic Circle.
RememberedPlace tromso()
{
    return placeAt(69.6492, 18.9553, QStringLiteral("GMT+01:00"));
}

ReminderSettings atSunrise(int minutes)
{
    // at keeps its default, which the missing-settings row shows is Sunrise.
    ReminderSettings settings;
    settings.enabled = true;
    settings.minutes = minutes;
    return settings;
}

ReminderSettings atClock(QTime clock)
{
    ReminderSettings settings;
    settings.enabled = true;
    settings.at = ReminderSettings::At::Clock;
    settings.clock = clock;
    return settings;
}

QDateTime local(QDate day, QTime time)
{
    return QDateTime(day, time, bucharest);
}

// Minutes after midnight on the clock of Bucharest.
int clockMinutes(const QDateTime &moment)
{
    // For example, 03:56 gives 3 * 60 + 56 = 236.
    const QTime time = moment.toTimeZone(bucharest).time();
    return time.hour() * 60 + time.minute();
}

} // namespace

class TestReminderRules : public QObject
{
    Q_OBJECT

private slots:
    void settingsRead_data();
    void settingsRead();
    void settingsWrittenUnderTheirKeys();

    void momentFollowsTheSunrise_data();
    void momentFollowsTheSunrise();
    void sunriseMomentAcrossTheSummerTimeChange();
    void clockMomentAcrossTheSummerTimeChange();
    void noSunriseFallsBackToTheClock_data();
    void noSunriseFallsBackToTheClock();

    void nextReminder_data();
    void nextReminder();
    void previewSaysWhenAndWhy_data();
    void previewSaysWhenAndWhy();

    void text_data();
    void text();

    void givenDayKeptAcrossRestarts();

    void autostartEntryWrittenValidAndRemoved();
    void autostartFolderFollowsXdgConfigHome_data();
    void autostartFolderFollowsXdgConfigHome();
    void execLineKeepsEveryArgument_data();
    void execLineKeepsEveryArgument();
};

void TestReminderRules::settingsRead_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<ReminderSettings::At>("at");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QTime>("clock");

    using At = ReminderSettings::At;
    // With no keys, each field takes its default: off, at sunrise, -96 minutes, 05:00.
    QTest::newRow("missing: defaults") << QByteArray() << false << At::Sunrise << -96 << QTime(5, 0);
    QTest::newRow("all set") << QByteArray("Enabled=1\r\nAt=clock\r\nMinutes=30\r\nClock=21:45\r\n") << true
                             << At::Clock << 30 << QTime(21, 45);
    // Blanks around keys and values, a capitalised value, a plus sign and a one-digit hour are all
    // read.
    QTest::newRow("set by another tool, blanks and case")
        << QByteArray("Enabled = 1 \r\nAt = Sunrise\r\nMinutes= +15\r\nClock= 6:05\r\n") << true << At::Sunrise << 15
        << QTime(6, 5);
    // Each bad value falls back to its own default without spoiling the others; a fraction and
    // 24:00 both count as unreadable.
    QTest::newRow("unreadable values, each alone")
        << QByteArray("Enabled=yes\r\nAt=noon\r\nMinutes=-96.5\r\nClock=24:00\r\n") << false << At::Sunrise << -96
        << QTime(5, 0);
    // -721 is past half a day, so Minutes takes its default; 7:5, with its one-digit minute, is
    // rejected, while Enabled still reads.
    QTest::newRow("minutes beyond half a day")
        << QByteArray("Enabled=1\r\nMinutes=-721\r\nClock=7:5\r\n") << true << At::Sunrise << -96 << QTime(5, 0);
    // 720 is kept while -721 above is not, so 720 minutes itself is allowed.
    QTest::newRow("half a day is the limit")
        << QByteArray("Minutes=720\r\nClock=00:00\r\n") << false << At::Sunrise << 720 << QTime(0, 0);
}

void TestReminderRules::settingsRead()
{
    QFETCH(QByteArray, section);
    QFETCH(bool, enabled);
    QFETCH(ReminderSettings::At, at);
    QFETCH(int, minutes);
    QFETCH(QTime, clock);

    QTemporaryDir dir;
    // A [Current] section ahead of [Reminder] checks that Load reads only its own section.
    writeBytes(dir.filePath(QStringLiteral("user.data")), "[Current]\r\nContor=3\r\n[Reminder]\r\n" + section);
    const ReminderSettings settings = ReminderSettings::Load(IniFile(dir.filePath(QStringLiteral("user.data"))));
    QCOMPARE(settings.enabled, enabled);
    QCOMPARE(settings.at, at);
    QCOMPARE(settings.minutes, minutes);
    QCOMPARE(settings.clock, clock);
}

void TestReminderRules::settingsWrittenUnderTheirKeys()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.data"));
    writeBytes(path, "[Current]\r\nContor=3\r\n");
    IniFile ini(path);
    ReminderSettings settings = atClock(QTime(6, 5));
    settings.minutes = -48;
    // Save appends [Reminder] after the existing section, with keys in the order Enabled, At,
    // Minutes, Clock and the clock padded to 06:05.
    settings.Save(ini);
    QCOMPARE(readBytes(path), QByteArray("[Current]\r\nContor=3\r\n[Reminder]\r\nEnabled=1\r\nAt=clock\r\n"
                                         "Minutes=-48\r\nClock=06:05\r\n"));
    // Loading back what was saved gives equal settings.
    QCOMPARE(ReminderSettings::Load(ini), settings);

    // A value another tool wrote in its own spelling stays as long as it means the same.
    writeBytes(path, "[Reminder]\r\nEnabled=1\r\nAt=clock\r\nMinutes=-48\r\nClock=06:05\r\n");
    settings.enabled = false;
    // A fresh IniFile reads the rewritten file; only Enabled differs from the saved values, so
    // only that line changes and the rest stay byte for byte.
    IniFile fresh(path);
    settings.Save(fresh);
    QCOMPARE(readBytes(path), QByteArray("[Reminder]\r\nEnabled=0\r\nAt=clock\r\nMinutes=-48\r\nClock=06:05\r\n"));
}

void TestReminderRules::momentFollowsTheSunrise_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QTime>("expected"); // on the clock of Bucharest, within three minutes

    // Almanac sunrises of Bucharest: 5:32 EEST at the summer solstice, 7:52 EET at the winter one.
    QTest::newRow("summer, Brahma muhurta") << QDate(2026, 6, 21) << -96 << QTime(3, 56);
    // Worked from the almanac: 05:32 less 96 minutes is 03:56 in the row above, and 07:52 plus 30
    // is 08:22 below.
    QTest::newRow("summer, at sunrise") << QDate(2026, 6, 21) << 0 << QTime(5, 32);
    QTest::newRow("winter, after sunrise") << QDate(2026, 12, 21) << 30 << QTime(8, 22);
    // 07:52 less 600 minutes is 21:52 on the evening of 20 December.
    QTest::newRow("winter, the evening before") << QDate(2026, 12, 21) << -600 << QTime(21, 52);
}

void TestReminderRules::momentFollowsTheSunrise()
{
    QFETCH(QDate, day);
    QFETCH(int, minutes);
    QFETCH(QTime, expected);

    const ReminderMoment moment = MomentOfDay(atSunrise(minutes), bucharestPlace(), day, bucharest);
    QVERIFY(!moment.noSunrise);
    // The moment still belongs to the day asked for, even when its instant falls on the evening
    // before.
    QCOMPARE(moment.day, day);
    const QDateTime shown = moment.at.toTimeZone(bucharest);
    // The previous date is expected only for offsets below -300, which among these rows means the
    // -600 one.
    QCOMPARE(shown.date(), minutes < -300 ? day.addDays(-1) : day);
    // Within 180 s allows the three minutes named in the column.
    QVERIFY2(qAbs(shown.time().secsTo(expected)) <= 180, qPrintable(shown.toString(Qt::ISODate)));
}

void TestReminderRules::sunriseMomentAcrossTheSummerTimeChange()
{
    // Bucharest puts its clocks forward in the night to Sunday 29 March 2026.
    const QDate saturday(2026, 3, 28);
    const QDate sunday(2026, 3, 29);
    const ReminderMoment before = MomentOfDay(atSunrise(-96), bucharestPlace(), saturday, bucharest);
    const ReminderMoment after = MomentOfDay(atSunrise(-96), bucharestPlace(), sunday, bucharest);

    // The sun rises about two minutes earlier each day; the clock reads an hour later.
    const qint64 apart = before.at.secsTo(after.at);
    // A sunrise a couple of minutes earlier puts the moments just under 24 h apart, for example 23
    // h 58 min; anything from just above 23 h 56 min is accepted.
    QVERIFY2(apart > 24 * 3600 - 4 * 60 && apart < 24 * 3600, qPrintable(QString::number(apart)));
    const int clockShift = clockMinutes(after.at) - clockMinutes(before.at);
    // The same instants read on the clock move about an hour later: for example 03:58 on Saturday
    // becomes 04:56 on Sunday, a shift of 58 minutes.
    QVERIFY2(clockShift > 55 && clockShift < 60, qPrintable(QString::number(clockShift)));

    // Summer time set by hand names the clock, not the sun: the moment stays.
    RememberedPlace byHand = bucharestPlace();
    byHand.summerTimeByHand = true;
    byHand.summerTime = 0;
    // Neither hand-set value moves the instant on either side of the change.
    QCOMPARE(MomentOfDay(atSunrise(-96), byHand, sunday, bucharest).at, after.at);
    byHand.summerTime = 2;
    QCOMPARE(MomentOfDay(atSunrise(-96), byHand, saturday, bucharest).at, before.at);
}

void TestReminderRules::clockMomentAcrossTheSummerTimeChange()
{
    const ReminderSettings settings = atClock(QTime(5, 0));
    const ReminderMoment saturday = MomentOfDay(settings, bucharestPlace(), QDate(2026, 3, 28), bucharest);
    const ReminderMoment sunday = MomentOfDay(settings, bucharestPlace(), QDate(2026, 3, 29), bucharest);
    const ReminderMoment autumn = MomentOfDay(settings, bucharestPlace(), QDate(2026, 10, 25), bucharest);
    // 05:00 is UTC+2 before the change, so 03:00 UTC, and UTC+3 after it, so 02:00 UTC; the two
    // moments are 23 hours apart.
    QCOMPARE(saturday.at.toUTC(), QDateTime(QDate(2026, 3, 28), QTime(3, 0), Qt::UTC));
    QCOMPARE(sunday.at.toUTC(), QDateTime(QDate(2026, 3, 29), QTime(2, 0), Qt::UTC));
    QCOMPARE(saturday.at.secsTo(sunday.at), 23 * 3600);
    // On 25 October the clocks have gone back before 05:00, so the moment is 03:00 UTC again.
    QCOMPARE(autumn.at.toUTC(), QDateTime(QDate(2026, 10, 25), QTime(3, 0), Qt::UTC));
    QVERIFY(!saturday.noSunrise && !sunday.noSunrise);
}

void TestReminderRules::noSunriseFallsBackToTheClock_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("noSunrise");

    // At Tromsø's latitude the sun neither rises at the winter solstice nor sets at the summer
    // one; in late March it rises and sets normally.
    QTest::newRow("polar night") << QDate(2026, 12, 21) << true;
    QTest::newRow("midnight sun") << QDate(2026, 6, 21) << true;
    QTest::newRow("spring") << QDate(2026, 3, 21) << false;
}

void TestReminderRules::noSunriseFallsBackToTheClock()
{
    QFETCH(QDate, day);
    QFETCH(bool, noSunrise);

    ReminderSettings settings = atSunrise(-96);
    // The clock setting is what the fallback uses, while at stays Sunrise.
    settings.clock = QTime(6, 30);
    const ReminderMoment moment = MomentOfDay(settings, tromso(), day, bucharest);
    QCOMPARE(moment.noSunrise, noSunrise);
    // The fallback time is read on the zone passed in, Bucharest here, not on the place's own zone
    // entry.
    if (noSunrise)
        QCOMPARE(moment.at, local(day, QTime(6, 30)));
    else
        QVERIFY(moment.at != local(day, QTime(6, 30)));
}

void TestReminderRules::nextReminder_data()
{
    QTest::addColumn<QTime>("clock");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("given");
    QTest::addColumn<QDateTime>("expected");

    const QDate day(2026, 5, 10);
    const QTime six(6, 0);
    QTest::newRow("still to come") << six << local(day, QTime(5, 0)) << QDate() << local(day, six);
    QTest::newRow("due at the minute") << six << local(day, six) << QDate() << local(day, six);
    // The moment counts as due from its minute until 30 minutes after: 29 minutes late still gives
    // today's 06:00, and 30 minutes late gives tomorrow's.
    QTest::newRow("missed, 29 minutes late") << six << local(day, QTime(6, 29)) << QDate() << local(day, six);
    QTest::newRow("missed, 30 minutes late: tomorrow")
        << six << local(day, QTime(6, 30)) << QDate() << local(day.addDays(1), six);
    // A day already given moves the reminder to the next day, whether now is before or after its
    // moment.
    QTest::newRow("given today: tomorrow") << six << local(day, QTime(6, 10)) << day << local(day.addDays(1), six);
    QTest::newRow("given today, before its moment: tomorrow")
        << six << local(day, QTime(5, 0)) << day << local(day.addDays(1), six);
    // An older given day does not block today.
    QTest::newRow("given yesterday, a day off") << six << local(day, QTime(5, 0)) << day.addDays(-3) << local(day, six);
    // A given day in the future, as after the clock is set back, still holds: the next reminder is
    // the day after it, day + 6.
    QTest::newRow("clock put back past a given day")
        << six << local(day, QTime(7, 0)) << day.addDays(5) << local(day.addDays(6), six);
    // At 00:10, yesterday's 23:50 is only 20 minutes late, so it is still the one due, and its day
    // is yesterday.
    QTest::newRow("just after midnight") << QTime(23, 50) << local(day, QTime(0, 10)) << QDate()
                                         << local(day.addDays(-1), QTime(23, 50));
}

void TestReminderRules::nextReminder()
{
    QFETCH(QTime, clock);
    QFETCH(QDateTime, now);
    QFETCH(QDate, given);
    QFETCH(QDateTime, expected);

    // An invalid QDate in a row means no day given yet.
    const std::optional<QDate> lastGiven = given.isValid() ? std::optional<QDate>(given) : std::nullopt;
    // now goes in as UTC while expected is in Bucharest time; QDateTime equality compares the
    // instants.
    const ReminderMoment next = NextReminder(atClock(clock), bucharestPlace(), now.toUTC(), bucharest, lastGiven);
    QCOMPARE(next.at, expected);
    QCOMPARE(next.day, expected.date());
}

void TestReminderRules::previewSaysWhenAndWhy_data()
{
    QTest::addColumn<bool>("atSunrise");
    QTest::addColumn<bool>("arctic");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("expected");

    // The sunrise row's text is checked only by its prefix, below.
    QTest::newRow("sunrise") << true << false << QDate(2026, 6, 21)
                             << QStringLiteral("Azi amintirea vine la 03:56; soarele răsare la 05:32.");
    QTest::newRow("clock") << false << false << QDate(2026, 6, 21) << QStringLiteral("Azi amintirea vine la 06:30.");
    // Tromsø has no sunrise at the winter solstice, so the preview names the clock fallback.
    QTest::newRow("no sunrise") << true << true << QDate(2026, 12, 21)
                                << QStringLiteral("La locul ales soarele nu răsare azi: amintirea vine la ora 06:30.");
}

void TestReminderRules::previewSaysWhenAndWhy()
{
    QFETCH(bool, atSunrise);
    QFETCH(bool, arctic);
    QFETCH(QDate, day);
    QFETCH(QString, expected);

    ReminderSettings settings = atSunrise ? ::atSunrise(-96) : atClock(QTime(6, 30));
    // Set for every row, so the clock row and the fallback row both name 06:30.
    settings.clock = QTime(6, 30);
    const QString preview = ReminderPreview(settings, arctic ? tromso() : bucharestPlace(), day, bucharest);
    // The almanac's minute, give or take one.
    if (atSunrise && !arctic)
        QVERIFY2(preview.startsWith(QStringLiteral("Azi amintirea vine la 03:5")), qPrintable(preview));
    else
        QCOMPARE(preview, expected);
}

void TestReminderRules::text_data()
{
    QTest::addColumn<QByteArray>("userData");
    QTest::addColumn<QStringList>("practised"); // exercise, amount, unit
    QTest::addColumn<QString>("expected");      // "-" for no reminder

    // Day 12 of 40 on 12 May 2026: 1 May to 10 June.
    const QByteArray programme = "[TapasName___Yoga]\r\nStartDate=01.05.2026\r\nEndDate=10.06.2026\r\n"
                                 "[TapasAsanas_Yoga]\r\nPADAHASTASANA   =15\r\nNAULI-KRIYA   =30\r\nTALASANA   =0\r\n";
    const QByteArray current = "[Current]\r\nTapas=Yoga\r\n";
    // Any case without a running current programme expects this plain body.
    const QString plain = PlainReminderBody();

    // PADAHASTASANA shows with min and NAULI-KRIYA as a bare count; TALASANA, planned at 0, never
    // appears.
    QTest::newRow("nothing practised") << current + programme << QStringList()
                                       << "Ziua 12 din 40 — rămas azi: PADAHASTASANA 15 min, NAULI-KRIYA 30";
    // 300 under the minutes unit takes 15 planned down to 10, so those journal amounts count
    // seconds (300 / 60 = 5); 30 - 12 leaves 18 repetitions.
    QTest::newRow("part practised") << current + programme
                                    << QStringList{"PADAHASTASANA", "300", "min", "NAULI-KRIYA", "12", "rep"}
                                    << "Ziua 12 din 40 — rămas azi: PADAHASTASANA 10 min, NAULI-KRIYA 18";
    // 900 seconds covers the 15 minutes, so PADAHASTASANA drops out, and 30 - 29 leaves 1.
    QTest::newRow("one exercise done") << current + programme
                                       << QStringList{"PADAHASTASANA", "900", "min", "NAULI-KRIYA", "29", "rep"}
                                       << "Ziua 12 din 40 — rămas azi: NAULI-KRIYA 1";
    // 960 seconds passes the 900 planned and 30 meets the plan: nothing is left, so there is no
    // body.
    QTest::newRow("plan practised: nothing")
        << current + programme << QStringList{"PADAHASTASANA", "960", "min", "NAULI-KRIYA", "30", "rep"} << "-";
    // No current programme named, no section for the named one, not yet begun, or already ended:
    // each gives the plain body.
    QTest::newRow("no current programme") << programme << QStringList() << plain;
    QTest::newRow("current programme missing") << current << QStringList() << plain;
    QTest::newRow("programme not yet begun")
        << current + "[TapasName___Yoga]\r\nStartDate=20.05.2026\r\nEndDate=10.06.2026\r\n"
        << QStringList() << plain;
    QTest::newRow("programme ended") << current + "[TapasName___Yoga]\r\nStartDate=01.04.2026\r\nEndDate=10.05.2026\r\n"
                                     << QStringList() << plain;
    // A running programme with no planned exercises still gets the day count alone.
    QTest::newRow("no planned values, not practised")
        << current + "[TapasName___Yoga]\r\nStartDate=01.05.2026\r\nEndDate=10.06.2026\r\n"
        << QStringList() << "Ziua 12 din 40";
    // Yet any practice that day, even of an unplanned exercise, means no reminder.
    QTest::newRow("no planned values, practised")
        << current + "[TapasName___Yoga]\r\nStartDate=01.05.2026\r\nEndDate=10.06.2026\r\n"
        << QStringList{"TALASANA", "60", "min"} << "-";
}

void TestReminderRules::text()
{
    QFETCH(QByteArray, userData);
    QFETCH(QStringList, practised);
    QFETCH(QString, expected);

    const QDate day(2026, 5, 12);
    QTemporaryDir dir;
    writeBytes(dir.filePath(QStringLiteral("user.data")), userData);
    PracticeJournal journal(dir.filePath(QStringLiteral("journal.csv")));
    // Yesterday's practice and another programme's do not count for today.
    journal.Append({QDateTime(day.addDays(-1), QTime(7, 0)), QStringLiteral("Yoga"), QStringLiteral("PADAHASTASANA"),
                    PracticeUnit::Minutes, 900});
    // Yesterday's 900 seconds would finish PADAHASTASANA and this entry would finish NAULI-KRIYA,
    // so the rows show both are ignored.
    journal.Append({QDateTime(day, QTime(7, 0)), QStringLiteral("Alta"), QStringLiteral("NAULI-KRIYA"),
                    PracticeUnit::Repetitions, 30});
    // Reads triples of name, amount and unit; the i + 2 bound skips a trailing incomplete triple.
    for (qsizetype i = 0; i + 2 < practised.size(); i += 3) {
        const PracticeUnit unit =
            practised.at(i + 2) == QLatin1String("rep") ? PracticeUnit::Repetitions : PracticeUnit::Minutes;
        // Entries fall at 06:00, 06:03, 06:06 and so on, since the minute is i, all on the same
        // day.
        journal.Append({QDateTime(day, QTime(6, int(i))), QStringLiteral("Yoga"), practised.at(i), unit,
                        practised.at(i + 1).toLongLong()});
    }
    // Romanian regional settings so that the dd.MM.yyyy dates parse.
    const IniFile ini(dir.filePath(QStringLiteral("user.data")),
                      RegionalSettings(QLocale(QLocale::Romanian, QLocale::Romania)));
    const std::optional<QString> body = ReminderBodyForDay(ini, journal, day);
    QCOMPARE(body.value_or(QStringLiteral("-")), expected);
}

void TestReminderRules::givenDayKeptAcrossRestarts()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reminder-given"));
    // A missing file reads as no day.
    QCOMPARE(GivenDay(path).Read(), std::nullopt);
    QVERIFY(GivenDay(path).Write(QDate(2026, 5, 12)));
    QCOMPARE(GivenDay(path).Read(), QDate(2026, 5, 12));
    // Written as an ISO date followed by a newline.
    QCOMPARE(readBytes(path), QByteArray("2026-05-12\n"));
    // Another date spelling, bytes that hold no date, and an empty file each read as no day.
    for (const QByteArray &bytes : {QByteArray("12.05.2026\n"), QByteArray("\xff\xfe"), QByteArray()}) {
        writeBytes(path, bytes);
        QCOMPARE(GivenDay(path).Read(), std::nullopt);
    }
    // Write does not create a missing folder; it reports failure.
    QVERIFY(!GivenDay(dir.filePath(QStringLiteral("missing/reminder-given"))).Write(QDate(2026, 5, 12)));
}

void TestReminderRules::autostartEntryWrittenValidAndRemoved()
{
    QTemporaryDir dir;
    // Points the autostart folder into the temporary directory, so the home configuration is left
    // alone.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    // A blank, a percent sign and quotes in the folder name call for the escapes the Exec line
    // uses.
    const QString folder = dir.filePath(QStringLiteral("date de 100% \"yoga\""));
    QString error;
    QVERIFY2(WriteAutostartEntry(QStringLiteral("/usr/bin/dhivoro-reminder"), {folder}, &error), qPrintable(error));
    const QString path = dir.filePath(QStringLiteral("config/autostart/ro.dhivoro.Dhivoro.Reminder.desktop"));
    QCOMPARE(AutostartEntryPath(), path);
    QVERIFY(QFile::exists(path));

    QProcess validate;
    // desktop-file-validate must print nothing and exit 0; if it cannot start, waitForFinished
    // returns false.
    validate.start(QStringLiteral("desktop-file-validate"), {path});
    QVERIFY(validate.waitForFinished(10000));
    QCOMPARE(validate.readAll() + validate.readAllStandardError(), QByteArray());
    QCOMPARE(validate.exitCode(), 0);

    const QString text = QString::fromUtf8(readBytes(path));
    QVERIFY(text.contains(QLatin1String("\nIcon=ro.dhivoro.Dhivoro\n")));
    QVERIFY(text.contains(QLatin1String("\nType=Application\n")));
    QVERIFY(text.contains(QLatin1String("\nTerminal=false\n")));
    // Parsing the Exec value back gives the program and the folder exactly.
    QCOMPARE(ExecWords(DesktopEntryExec(text)), (QStringList{QStringLiteral("/usr/bin/dhivoro-reminder"), folder}));

    QVERIFY(RemoveAutostartEntry(&error));
    QVERIFY(!QFile::exists(path));
    // Removing what is not there is no failure.
    QVERIFY(RemoveAutostartEntry(&error));

    // A folder that cannot be made is said, and nothing is written.
    writeBytes(dir.filePath(QStringLiteral("file")), "x");
    // XDG_CONFIG_HOME now names a plain file, so the autostart folder under it cannot be made.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("file")).toUtf8());
    QVERIFY(!WriteAutostartEntry(QStringLiteral("/usr/bin/dhivoro-reminder"), {folder}, &error));
    QVERIFY2(error.contains(QLatin1String("nu poate fi creat")), qPrintable(error));
    // Unset so later tests see the default folder.
    qunsetenv("XDG_CONFIG_HOME");
}

void TestReminderRules::autostartFolderFollowsXdgConfigHome_data()
{
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QString>("expected");

    QTest::newRow("set") << QByteArray("/srv/cfg") << QStringLiteral("/srv/cfg/autostart");
    // Empty and relative values are ignored, and the folder falls back to .config/autostart under
    // home.
    QTest::newRow("empty") << QByteArray("") << QDir::homePath() + QStringLiteral("/.config/autostart");
    QTest::newRow("relative, ignored") << QByteArray("cfg") << QDir::homePath() + QStringLiteral("/.config/autostart");
}

void TestReminderRules::autostartFolderFollowsXdgConfigHome()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QString, expected);
    qputenv("XDG_CONFIG_HOME", configHome);
    QCOMPARE(AutostartFolder(), expected);
    qunsetenv("XDG_CONFIG_HOME");
    // With the variable gone, the same default applies.
    QCOMPARE(AutostartFolder(), QDir::homePath() + QStringLiteral("/.config/autostart"));
}

void TestReminderRules::execLineKeepsEveryArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("execLine");

    // A plain path goes in bare.
    QTest::newRow("plain") << QStringLiteral("/home/ana/date") << QStringLiteral("/p /home/ana/date");
    // A blank calls for quotes.
    QTest::newRow("blank") << QStringLiteral("/home/ana/date mele") << QStringLiteral("/p \"/home/ana/date mele\"");
    // A percent sign is doubled.
    QTest::newRow("percent") << QStringLiteral("/d/100%") << QStringLiteral("/p /d/100%%");
    // Inside quotes, $, " and backslash each take a backslash in front.
    QTest::newRow("dollar and quote") << QStringLiteral("/d/$HOME \"x\"")
                                      << QStringLiteral("/p \"/d/\\$HOME \\\"x\\\"\"");
    QTest::newRow("backslash") << QStringLiteral("/d/a\\b") << QStringLiteral("/p \"/d/a\\\\b\"");
    // Non-ASCII letters need no quoting.
    QTest::newRow("diacritics") << QStringLiteral("/home/ană/ședințe") << QStringLiteral("/p /home/ană/ședințe");
}

void TestReminderRules::execLineKeepsEveryArgument()
{
    QFETCH(QString, argument);
    QFETCH(QString, execLine);
    QCOMPARE(ExecLine(QStringLiteral("/p"), {argument}), execLine);
    // As the entry holds it, with a value's own escapes over the quoting.
    const QString entry = AutostartEntryText(QStringLiteral("/p"), {argument});
    // ExecWords takes the value as the file holds it, with both layers of escapes, and must give
    // back the program and argument unchanged.
    QCOMPARE(ExecWords(DesktopEntryExec(entry)), (QStringList{QStringLiteral("/p"), argument}));
}

QTEST_GUILESS_MAIN(TestReminderRules)
#include "tst_reminder_rules.moc"
