/*
 * Tests how practices are written to and read from the CSV journal. The CSV record layer must
 * escape fields and guard spreadsheet formulas, and it must step past malformed lines.
 * PracticeJournal appends lines, writes the header, and holds refused or postponed practices in a
 * waiting list. ScanJournal delivers whole records from a byte offset and returns where reading
 * may go on. JournalHistory totals practices by day and exercise and reads only what follows its
 * last offset. Most tests write into a temporary folder and read back through the local read
 * helper; some start a separate writer process, then kill it or run it as another user.
 */
#include "tests/TestFiles.h"
#include "app/AppError.h"
#include "tapas/CsvRecord.h"
#include "tapas/JournalHistory.h"
#include "tapas/JournalScan.h"
#include "tapas/PracticeJournal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <unistd.h>

// Registers Practice as a metatype so it can be a QTest data column, as in
// unreadableRecordIsNeverWritten_data.
Q_DECLARE_METATYPE(Practice)

namespace {

// Programme name that read() filters on in most tests.
const QString yoga = QStringLiteral("Yoga");

Practice practice(const QString &programme, const QString &exercise, qint64 amount,
                  PracticeUnit unit = PracticeUnit::Minutes)
{
    // Every practice is stamped 2024-07-01 07:30 at UTC+3, so its journal line starts with
    // 2024-07-01T07:30:00+03:00. A minutes amount is held in seconds: practice(yoga, "TALASANA",
    // 60) is written as 1,min.
    return {QDateTime(QDate(2024, 7, 1), QTime(7, 30), Qt::OffsetFromUTC, 3 * 3600), programme, exercise, unit, amount};
}

// The practices a reader finds in the journal: of a programme, and of one day when one is given.
QList<Practice> read(const QString &path, const QString &programme, QDate day = QDate())
{
    QList<Practice> found;
    // Scans from offset 0, so every whole record in the file is seen. The day is compared on the
    // timestamp's own date, which keeps the offset it was read with.
    ScanJournal(path, 0, [&](const Practice &p) {
        if (p.programme == programme && (!day.isValid() || p.at.date() == day))
            found.append(p);
    });
    return found;
}

// Keeps the list's order, so comparing two of these results also checks the order of records.
QList<qint64> amounts(const QList<Practice> &practices)
{
    QList<qint64> result;
    for (const Practice &p : practices)
        result.append(p.amount);
    return result;
}

} // namespace

// The practice journal: its CSV lines, reading past damage, appending after a
// crash, and a writer killed while it appends.
class TestPracticeJournal : public QObject
{
    Q_OBJECT
private slots:
    void csvRoundTrip_data();
    void csvRoundTrip();
    void malformedRecords_data();
    void malformedRecords();
    void journalLine_data();
    void journalLine();

    void formulaFieldsAsWritten_data();
    void formulaFieldsAsWritten();

    void readsPastDamagedLines();
    void quotedLineBreakForgesNoRecord();
    void recordsSpanningReadPiecesAreRead();
    void readingGoesOnFromItsOffset();
    void appendsAfterATornLine();
    void firstAppendWritesTheHeader();
    void firstAppendMakesTheDataFolder();
    void unreadableRecordIsNeverWritten_data();
    void unreadableRecordIsNeverWritten();
    void refusedPracticesWaitAndFollowInOrder();
    void readOnlyJournalOfAnotherUser();
    void killedWriterNeverBreaksReading();

    void historyAddsUpByDayAndExercise();
    void historyReadsALargeJournalBesideTheWindow();
    void historyReadsOnlyWhatFollows();
};

// Each row gives the fields and the exact text CsvRecord must make from them, ending in CRLF.
// Fields are quoted when they hold a comma, a quote, a line break, or a blank at either end. When
// a field begins with =, @, +, -, tab or CR, possibly after apostrophes, it gets one more leading
// apostrophe. The reader removes exactly that one, so '=1 and ''=1 both survive the round trip.
void TestPracticeJournal::csvRoundTrip_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("record");
    // An empty last field leaves a trailing comma, with no quotes.
    QTest::newRow("plain") << QStringList{"a", "b c", ""} << "a,b c,\r\n";
    QTest::newRow("comma") << QStringList{"Ana, Maria"} << "\"Ana, Maria\"\r\n";
    QTest::newRow("quotes doubled") << QStringList{"say \"om\""} << "\"say \"\"om\"\"\"\r\n";
    QTest::newRow("line breaks") << QStringList{"one\r\ntwo\nthree", "x"} << "\"one\r\ntwo\nthree\",x\r\n";
    QTest::newRow("blanks at the ends") << QStringList{" lead", "trail "} << "\" lead\",\"trail \"\r\n";
    // What a spreadsheet would run as a formula goes behind an apostrophe.
    QTest::newRow("formula") << QStringList{"=HYPERLINK(\"http://x\")", "a"}
                             << "\"'=HYPERLINK(\"\"http://x\"\")\",a\r\n";
    QTest::newRow("at sign") << QStringList{"@SUM(A1:A9)"} << "'@SUM(A1:A9)\r\n";
    QTest::newRow("plus and minus") << QStringList{"+1", "-2"} << "'+1,'-2\r\n";
    QTest::newRow("tab") << QStringList{"\tx"} << "'\tx\r\n";
    // The carriage return forces quoting, and the leading \r still counts as a formula start, so
    // the field becomes "'\r=1".
    QTest::newRow("carriage return") << QStringList{"\r=1"} << "\"'\r=1\"\r\n";
    // The field already holds two apostrophes before the =, so a third is added: ''=1 is written
    // as '''=1.
    QTest::newRow("apostrophes before a formula") << QStringList{"''=1"} << "\'\'\'=1\r\n";
    // An apostrophe followed by a letter or by nothing is left as it is, and so is an = that is
    // not at the start.
    QTest::newRow("apostrophe alone kept") << QStringList{"'Tis", "'", "a=b"} << "'Tis,',a=b\r\n";
    // A trailing no-break space counts as a blank at the end and forces quotes, while the
    // diacritics alone do not.
    QTest::newRow("no-break space and diacritics") << QStringList{QStringLiteral("LAYA YOGA - Kali\u00A0"), "Țară"}
                                                   << QStringLiteral("\"LAYA YOGA - Kali\u00A0\",Țară\r\n");
}

void TestPracticeJournal::csvRoundTrip()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, record);
    QCOMPARE(CsvRecord(fields), record);
    // A following line is appended so the reader has to stop at the record's own CRLF rather than
    // at the end of the text.
    const QString text = record + QStringLiteral("next\r\n");
    qsizetype pos = 0;
    QCOMPARE(ReadCsvRecord(text, pos, 1000), std::optional<QStringList>(fields));
    // The reader consumes the record's terminating CRLF, so pos lands on the start of "next".
    QCOMPARE(pos, record.size());
    // Read from the file's bytes the same.
    const QByteArray bytes = text.toUtf8();
    pos = 0;
    QCOMPARE(ReadCsvRecord(QByteArrayView(bytes), pos, 1000), std::optional<QStringList>(fields));
    // Over bytes, pos counts UTF-8 bytes: Țară is 4 characters but 5 bytes, so the expected offset
    // is the byte length, not record.size().
    QCOMPARE(pos, record.toUtf8().size());
}

// Each row is text whose first record the reader must refuse, with a maximum record length in
// characters.
void TestPracticeJournal::malformedRecords_data()
{
    // Each text has a second line, "next", where reading must go on.
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("maxChars");
    QTest::newRow("unclosed quote") << "a,\"open\r\nnext" << qsizetype(1000);
    QTest::newRow("text after a closing quote") << "\"a\"b,c\r\nnext" << qsizetype(1000);
    QTest::newRow("quote inside an unquoted field") << "a\"b\r\nnext" << qsizetype(1000);
    QTest::newRow("lone carriage return") << "a\rb\r\nnext" << qsizetype(1000);
    // The first field alone is 10 characters, over the limit of 5, so the whole record is refused.
    QTest::newRow("longer than allowed") << "aaaaaaaaaa,b\r\nnext" << qsizetype(5);
}

void TestPracticeJournal::malformedRecords()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, maxChars);
    qsizetype pos = 0;
    QCOMPARE(ReadCsvRecord(text, pos, maxChars), std::nullopt);
    // Even when a record is refused, pos moves past its line to "next", so a scanner can go on
    // with the following record.
    QCOMPARE(QStringView(text).mid(pos), QStringLiteral("next"));
    const QByteArray bytes = text.toUtf8();
    pos = 0;
    QCOMPARE(ReadCsvRecord(QByteArrayView(bytes), pos, maxChars), std::nullopt);
    QCOMPARE(bytes.mid(pos), QByteArray("next"));
}

// Each row is a programme name and the exact field the journal must hold for it; only names that
// start like a formula gain an apostrophe.
void TestPracticeJournal::formulaFieldsAsWritten_data()
{
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("hyperlink") << "=HYPERLINK(\"http://exemplu.ro\",\"Yoga\")"
                               << QByteArray("\"'=HYPERLINK(\"\"http://exemplu.ro\"\",\"\"Yoga\"\")\"");
    QTest::newRow("sum") << "@SUM(1+1)" << QByteArray("'@SUM(1+1)");
    QTest::newRow("minus") << "-Yoga" << QByteArray("'-Yoga");
    QTest::newRow("plain") << QStringLiteral("Yoga de vară") << QStringLiteral("Yoga de vară").toUtf8();
}

void TestPracticeJournal::formulaFieldsAsWritten()
{
    QFETCH(QString, programme);
    QFETCH(QByteArray, field);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    PracticeJournal journal(path);
    // The exercise also starts with =, so both text columns are guarded. The amount of 60 seconds
    // is written as 1.
    QVERIFY(journal.Append(practice(programme, QStringLiteral("=TALASANA"), 60)));
    const QByteArray bytes = readBytes(path);
    // The "\r\n" before the timestamp is the end of the header line, which comes first in a new
    // journal.
    QVERIFY2(bytes.endsWith("\r\n2024-07-01T07:30:00+03:00," + field + ",'=TALASANA,1,min\r\n"), bytes.constData());
    const QList<Practice> back = read(path, programme);
    QCOMPARE(back.size(), 1);
    // Reading strips the guarding apostrophe again, giving back the exercise as it was appended.
    QCOMPARE(back.first().exercise, QStringLiteral("=TALASANA"));
}

// Each row gives an amount, whether it counts repetitions, and how the amount is written. Minutes
// amounts are seconds, shown in minutes with up to four decimals: 900 becomes 15 and 90 becomes
// 1.5.
void TestPracticeJournal::journalLine_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<bool>("repetitions");
    QTest::addColumn<QString>("amountText");
    QTest::newRow("whole minutes") << qint64(900) << false << "15";
    QTest::newRow("half a minute") << qint64(90) << false << "1.5";
    // 20 seconds is written as 0.3333 minutes. Reading gives 0.3333 × 60 = 19.998, and the record
    // must compare equal to the original, so it comes back as a whole 20 seconds.
    QTest::newRow("twenty seconds read back whole") << qint64(20) << false << "0.3333";
    QTest::newRow("repetitions") << qint64(12) << true << "12";
}

void TestPracticeJournal::journalLine()
{
    QFETCH(qint64, amount);
    QFETCH(bool, repetitions);
    QFETCH(QString, amountText);
    // The comma and the quotes in the programme name force quoting and doubled quotes in the
    // expected line.
    const Practice p = practice(QStringLiteral("Tapas, \"vară\""), QStringLiteral("TALASANA"), amount,
                                repetitions ? PracticeUnit::Repetitions : PracticeUnit::Minutes);
    const QString line = JournalLine(p);
    QCOMPARE(line, QStringLiteral("2024-07-01T07:30:00+03:00,\"Tapas, \"\"vară\"\"\",TALASANA,%1,%2\r\n")
                       .arg(amountText, repetitions ? QStringLiteral("rep") : QStringLiteral("min")));
    qsizetype pos = 0;
    const std::optional<QStringList> fields = ReadCsvRecord(line, pos, 1000);
    QVERIFY(fields);
    // ParseJournalFields turns the five fields into a Practice; equality with p covers time,
    // programme, exercise, unit and amount.
    const std::optional<Practice> back = ParseJournalFields(*fields);
    QVERIFY(back);
    QCOMPARE(*back, p);
    // The +03:00 offset is kept on reading, so the date stays 1 July in the writer's time.
    QCOMPARE(back->at.date(), QDate(2024, 7, 1));
}

// The fixture holds damaged lines among good ones; every expectation below is what reading past
// that damage must leave.
void TestPracticeJournal::readsPastDamagedLines()
{
    const QString path = QFINDTESTDATA("../data/tapas/journal-damaged.csv");
    const QList<Practice> firstDay = read(path, yoga, QDate(2024, 7, 1));
    QCOMPARE(firstDay.size(), 3);
    QCOMPARE(firstDay.at(0).exercise, QStringLiteral("TALASANA"));
    // The amount is 15 minutes, held as 900 seconds.
    QCOMPARE(firstDay.at(0).amount, qint64(15 * 60));
    QCOMPARE(firstDay.at(1).exercise, QStringLiteral("NAULI-KRIYA"));
    QCOMPARE(firstDay.at(1).unit, PracticeUnit::Repetitions);
    QCOMPARE(firstDay.at(1).amount, qint64(12));
    // After a line cut inside quotes, the next line is read again.
    QCOMPARE(firstDay.at(2).exercise, QStringLiteral("SIMHASANA"));

    // A programme name holding a comma, quotes and a line break is still read as one record, with
    // an amount of 150 seconds.
    const QList<Practice> quoted = read(path, QStringLiteral("Ana, \"Maria\"\r\nși eu"), QDate(2024, 7, 1));
    QCOMPARE(quoted.size(), 1);
    QCOMPARE(quoted.at(0).amount, qint64(150));

    // The day's own line is read; the torn last one is not.
    QCOMPARE(amounts(read(path, yoga, QDate(2024, 7, 2))), QList<qint64>{30 * 60});
    // Four Yoga records in all: three on the first day and one on the second.
    QCOMPARE(read(path, yoga).size(), 4);
    QVERIFY(read(path, yoga, QDate(2024, 7, 3)).isEmpty());
    // A journal that does not exist reads as empty rather than failing.
    QVERIFY(read(QStringLiteral("/nonexistent/journal.csv"), yoga).isEmpty());
}

void TestPracticeJournal::quotedLineBreakForgesNoRecord()
{
    // A programme name holding whole lines of the journal, quoted as written.
    const QString path = QFINDTESTDATA("../data/tapas/journal-forged.csv");
    // Only the two real Yoga records are found; the lines held inside the quoted name do not count
    // as records of their own.
    QCOMPARE(amounts(read(path, yoga)), (QList<qint64>{15 * 60, 12}));
    const QList<Practice> forging =
        read(path, QStringLiteral("Yoga\r\n2024-07-01T07:11:00+03:00,Yoga,TALASANA,999,min\r\n"
                                  "2024-07-01T07:12:00+03:00,Yoga,NAULI-KRIYA,999,rep\r\n"));
    // The record with the long name is read once, as one practice of 60 seconds; the 999 amounts
    // inside its name never appear.
    QCOMPARE(amounts(forging), QList<qint64>{60});
}

void TestPracticeJournal::recordsSpanningReadPiecesAreRead()
{
    // Records of 12 KB with quoted line breaks, over several pieces of the reading.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    // Each 'ă' takes two UTF-8 bytes, so each record's programme is about 12 KB and holds a quoted
    // line break.
    const QString programme = QStringLiteral("Tapas\r\n") + QString(6000, QChar(u'ă'));
    QString text;
    // Repetitions are written as they are, so record n carries amount n and order can be checked.
    for (int n = 1; n <= 400; ++n)
        text += JournalLine(practice(programme, QStringLiteral("TALASANA"), n, PracticeUnit::Repetitions));
    writeBytes(path, text.toUtf8());
    // 400 records of about 12 KB each must exceed 4 MiB, as asserted here.
    QVERIFY(QFileInfo(path).size() > 4 * 1024 * 1024);
    qint64 expected = 0;
    const qint64 end = ScanJournal(path, 0, [&](const Practice &p) {
        ++expected;
        if (p.amount != expected || p.programme != programme)
            expected = -1000000;
    });
    QCOMPARE(expected, 400);
    // The returned offset is the end of the last whole record, here the whole file.
    QCOMPARE(end, QFileInfo(path).size());
}

void TestPracticeJournal::readingGoesOnFromItsOffset()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    PracticeJournal journal(path);
    journal.Append(practice(yoga, QStringLiteral("TALASANA"), 60));
    QList<qint64> seen;
    const auto take = [&](const Practice &p) { seen.append(p.amount); };
    const qint64 first = ScanJournal(path, 0, take);
    // The offset returned after a full scan is the file size; it is the place a later scan starts
    // from.
    QCOMPARE(first, QFileInfo(path).size());

    // Another program's record, still being written: read once it is whole.
    const QByteArray line = JournalLine(practice(yoga, QStringLiteral("VIRASANA"), 120)).toUtf8();
    QFile file(path);
    // Unbuffered, so each write is in the file before the next ScanJournal call looks at it.
    QVERIFY(file.open(QIODevice::Append | QIODevice::Unbuffered));
    // The timestamp and its comma fill 26 bytes, so cutting at 30 stops inside the programme
    // field, before any CRLF.
    file.write(line.left(30));
    // A record without its end is not delivered, and the offset stays put so it is read whole
    // later.
    QCOMPARE(ScanJournal(path, first, take), first);
    file.write(line.mid(30));
    const qint64 second = ScanJournal(path, first, take);
    QCOMPARE(second, QFileInfo(path).size());
    QCOMPARE(seen, (QList<qint64>{60, 120}));
    // Scanning again from the returned end delivers nothing and returns the same offset.
    QCOMPARE(ScanJournal(path, second, take), second);
    QCOMPARE(seen.size(), 2);
}

void TestPracticeJournal::appendsAfterATornLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    PracticeJournal journal(path);
    journal.Append(practice(yoga, QStringLiteral("TALASANA"), 60));
    // A crash in the middle of the next line, inside a quoted field.
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    // A torn tail ending inside an open quote, as a crash mid-append would leave it.
    file.write("2024-07-01T07:31:00+03:00,\"Yo");
    file.close();

    journal.Append(practice(yoga, QStringLiteral("VIRASANA"), 120));
    // The second record holds quote characters and follows the torn line's open quote; reading
    // must still give all three practices.
    journal.Append(practice(yoga, QStringLiteral("\"quoted\""), 180));
    QCOMPARE(amounts(read(path, yoga)), (QList<qint64>{60, 120, 180}));
    // Append first ended the torn bytes with CRLF, so the new record begins a line of its own. 120
    // seconds is written as 2.
    QVERIFY(readBytes(path).contains("\"Yo\r\n2024-07-01T07:30:00+03:00,Yoga,VIRASANA,2,min\r\n"));
}

void TestPracticeJournal::firstAppendWritesTheHeader()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    // A new journal gets the header line first, then the record, both ending in CRLF.
    PracticeJournal(path).Append(practice(yoga, QStringLiteral("TALASANA"), 60));
    QCOMPARE(readBytes(path), QStringLiteral("Data și ora,Tapas,Exercițiu,Cantitate,Unitate\r\n"
                                             "2024-07-01T07:30:00+03:00,Yoga,TALASANA,1,min\r\n")
                                  .toUtf8());
}

void TestPracticeJournal::firstAppendMakesTheDataFolder()
{
    QTemporaryDir dir;
    // The user's data folder of an installed program, not there before the first write.
    const QString path = dir.filePath(QStringLiteral("share/Dhivoro/journal.csv"));
    QVERIFY(PracticeJournal(path).Append(practice(yoga, QStringLiteral("TALASANA"), 60)));
    QCOMPARE(read(path, yoga).size(), 1);
}

// Each row is a practice Append must refuse because it could not be read back: a 70000-character
// name, 7 billion seconds of minutes, or 3 billion repetitions.
void TestPracticeJournal::unreadableRecordIsNeverWritten_data()
{
    QTest::addColumn<Practice>("refused");
    QTest::newRow("name beyond the readers' limit")
        << practice(QString(70000, QLatin1Char('x')), QStringLiteral("TALASANA"), 60);
    QTest::newRow("minutes beyond any day") << practice(yoga, QStringLiteral("TALASANA"), 7000000000LL);
    QTest::newRow("count beyond 32 bits")
        << practice(yoga, QStringLiteral("NAULI-KRIYA"), 3000000000LL, PracticeUnit::Repetitions);
}

void TestPracticeJournal::unreadableRecordIsNeverWritten()
{
    QFETCH(Practice, refused);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    PracticeJournal journal(path);
    journal.Append(practice(yoga, QStringLiteral("TALASANA"), 60));
    const QByteArray before = readBytes(path);
    // A refused practice throws AppError instead of returning false.
    QVERIFY_THROWS_EXCEPTION(AppError, journal.Append(refused));
    QCOMPARE(readBytes(path), before);
    // Unlike a failed write, a refused practice is not kept in the waiting list, and the file is
    // unchanged.
    QVERIFY(journal.Waiting().isEmpty());
}

void TestPracticeJournal::refusedPracticesWaitAndFollowInOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    {
        PracticeJournal journal(path);
        QVERIFY(journal.Append(practice(yoga, QStringLiteral("TALASANA"), 60)));
    }
    // A folder where the journal was: nothing can be written there.
    QVERIFY(QFile::rename(path, path + QStringLiteral(".kept")));
    // With a folder at the journal's path, Append cannot write and returns false.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("journal.csv")));
    {
        PracticeJournal journal(path);
        QVERIFY(!journal.Append(practice(yoga, QStringLiteral("VIRASANA"), 120)));
        QVERIFY(!journal.Append(practice(yoga, QStringLiteral("=SIMHASANA"), 180)));
        // Practices that could not be written wait in the order they were given.
        QCOMPARE(amounts(journal.Waiting()), (QList<qint64>{120, 180}));
    }
    // A restart, and the journal back as a file.
    PracticeJournal journal(path);
    // A new PracticeJournal on the same path finds the waiting practices again, so they outlive
    // the object.
    QCOMPARE(amounts(journal.Waiting()), (QList<qint64>{120, 180}));
    // The formula-like exercise keeps its text unchanged through the waiting file.
    QCOMPARE(journal.Waiting().at(1).exercise, QStringLiteral("=SIMHASANA"));
    QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("journal.csv")));
    QVERIFY(QFile::rename(path + QStringLiteral(".kept"), path));
    // The next successful Append writes the waiting practices first and then the new one, so the
    // journal keeps the order 60, 120, 180, 240.
    QVERIFY(journal.Append(practice(yoga, QStringLiteral("TALASANA"), 240)));
    QVERIFY(journal.Waiting().isEmpty());
    // Once the waiting list is written, its file is removed.
    QVERIFY(!QFile::exists(journal.waitingFileName()));
    QCOMPARE(amounts(read(path, yoga)), (QList<qint64>{60, 120, 180, 240}));
    QCOMPARE(read(path, yoga).at(2).exercise, QStringLiteral("=SIMHASANA"));
}

void TestPracticeJournal::readOnlyJournalOfAnotherUser()
{
    // Permission bits bind only another user than root: the writer runs as nobody.
    if (QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty() || ::geteuid() != 0)
        QSKIP("needs root and runuser to write as another user");
    QTemporaryDir dir;
    // Sets every read, write and execute bit on the folder, so the other user can create files
    // beside the journal.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    QVERIFY(PracticeJournal(path).Append(practice(yoga, QStringLiteral("TALASANA"), 1, PracticeUnit::Repetitions)));
    // Nobody may write the journal now; only reading is left.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    // Runs the writer program as nobody with the given amount and returns its exit code; it waits
    // up to 10 s.
    const auto writeAsNobody = [&](qint64 amount) {
        QProcess writer;
        writer.start(QStringLiteral("runuser"), {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                                                 QStringLiteral(JOURNAL_WRITER_PATH), path, QStringLiteral("0"),
                                                 QString::number(amount), QStringLiteral("1")});
        writer.waitForFinished(10000);
        return writer.exitCode();
    };
    // Exit code 3 is the writer's answer when the practice had to wait.
    QCOMPARE(writeAsNobody(2), 3); // waits
    // The waiting practice is visible to any PracticeJournal opened on the path, here one owned by
    // root.
    QCOMPARE(amounts(PracticeJournal(path).Waiting()), QList<qint64>{2});
    // Read and write for owner, user, group and others, so nobody can append now.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions(0x6666)));
    QCOMPARE(writeAsNobody(3), 0);
    // The writer's next run writes the waiting practice before the new one, both under the
    // writer's own programme.
    QCOMPARE(amounts(read(path, QStringLiteral("Tapas, \"de\" vară\r\n"))), (QList<qint64>{2, 3}));
    // The root-written Yoga record is untouched.
    QCOMPARE(amounts(read(path, yoga)), QList<qint64>{1});
}

void TestPracticeJournal::killedWriterNeverBreaksReading()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    PracticeJournal journal(path);
    // A programme with a comma, quotes, a line break and 6000 more characters gives each record a
    // length over which a kill can land.
    const QString programme = QStringLiteral("Tapas, \"de\" vară\r\n") + QString(6000, QLatin1Char('x'));
    // A fixed seed, so the kill times repeat from run to run.
    QRandomGenerator random(20240701);
    qint64 next = 1;

    for (int round = 0; round < 30; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(JOURNAL_WRITER_PATH), {path, QStringLiteral("6000"), QString::number(next)});
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
        // Waits until the writer prints anything, at most 10 s, before the random pause and the
        // kill.
        QVERIFY(writer.waitForReadyRead(10000));
        QThread::usleep(random.bounded(20000));
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));
        // CrashExit confirms the writer was killed rather than finishing on its own.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        // Every practice written whole reads back, in order, with no gap; only
        // the one being written at the kill may be missing.
        const QList<qint64> found = amounts(read(path, programme));
        // From the first round on, at least one whole record is expected.
        QVERIFY(!found.isEmpty());
        for (qsizetype n = 0; n < found.size(); ++n)
            QCOMPARE(found.at(n), qint64(n + 1));
        // The next writer numbers on from the last whole record, so a number lost to a kill is
        // used again and any gap shows.
        next = found.size() + 1;
    }

    // The journal goes on after the last kill.
    Practice last = practice(programme, QStringLiteral("NAULI-KRIYA"), next, PracticeUnit::Repetitions);
    // The journal object made before the loop appends after whatever tail the last kill left.
    journal.Append(last);
    const QList<qint64> found = amounts(read(path, programme));
    QCOMPARE(found.size(), next);
    QCOMPARE(found.last(), next);
}

void TestPracticeJournal::historyAddsUpByDayAndExercise()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    PracticeJournal writer(path);
    // Builds a timestamp in July 2024 at UTC+3 for a given day and hour.
    const auto at = [](int day, int hour) {
        return QDateTime(QDate(2024, 7, day), QTime(hour, 0), Qt::OffsetFromUTC, 3 * 3600);
    };
    writer.Append({at(1, 7), yoga, QStringLiteral("TALASANA"), PracticeUnit::Minutes, 90});
    writer.Append({at(1, 8), yoga, QStringLiteral("NAULI-KRIYA"), PracticeUnit::Repetitions, 12});
    writer.Append({at(1, 9), yoga, QStringLiteral("TALASANA"), PracticeUnit::Minutes, 30});
    writer.Append({at(1, 9), QStringLiteral("Seara"), QStringLiteral("TALASANA"), PracticeUnit::Minutes, 600});
    writer.Append({at(2, 7), yoga, QStringLiteral("TALASANA"), PracticeUnit::Minutes, 60});

    JournalHistory history(path);
    history.Load();
    QVERIFY(history.Loaded());
    // Practices of one programme, day, exercise and unit merge into one entry stamped with the
    // latest time. TALASANA on 1 July is 90 + 30 = 120 seconds at 9:00.
    const QList<Practice> practices = history.Practices(yoga);
    QCOMPARE(practices.size(), 3);
    QCOMPARE(practices.at(0), (Practice{at(1, 9), yoga, QStringLiteral("TALASANA"), PracticeUnit::Minutes, 120}));
    QCOMPARE(practices.at(1), (Practice{at(1, 8), yoga, QStringLiteral("NAULI-KRIYA"), PracticeUnit::Repetitions, 12}));
    QCOMPARE(practices.at(2), (Practice{at(2, 7), yoga, QStringLiteral("TALASANA"), PracticeUnit::Minutes, 60}));
    // The merged entry keeps the +3 hour offset of the records.
    QCOMPARE(practices.at(0).at.offsetFromUtc(), 3 * 3600);
    // The other programme's 600 seconds on the same day stay apart.
    QCOMPARE(amounts(history.Practices(QStringLiteral("Seara"))), QList<qint64>{600});

    // A practice that waits is counted at once, and once written, once only.
    QSignalSpy changed(&history, &JournalHistory::Changed);
    QSignalSpy postponed(&history, &JournalHistory::WritingPostponed);
    QVERIFY(QFile::rename(path, path + QStringLiteral(".kept")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("journal.csv")));
    // While the journal cannot be written, Record returns false but the practice is still counted.
    QVERIFY(!history.Record({at(2, 8), yoga, QStringLiteral("TALASANA"), PracticeUnit::Minutes, 60}));
    QVERIFY(!history.Record({at(2, 9), yoga, QStringLiteral("TALASANA"), PracticeUnit::Minutes, 60}));
    // WritingPostponed is emitted only at the first failure, with the journal path; Changed is
    // emitted for each Record.
    QCOMPARE(postponed.size(), 1);
    QCOMPARE(postponed.first().first().toString(), path);
    QCOMPARE(changed.size(), 2);
    // Waiting practices show as separate entries beside the merged day total: 60 from the journal
    // plus 60 and 60 waiting.
    QCOMPARE(amounts(history.Practices(yoga)), (QList<qint64>{120, 12, 60, 60, 60}));
    QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("journal.csv")));
    QVERIFY(QFile::rename(path + QStringLiteral(".kept"), path));
    QVERIFY(history.Record({at(2, 10), yoga, QStringLiteral("TALASANA"), PracticeUnit::Minutes, 60}));
    // When writing works again, the waiting practices are written once and merged: 60 + 60 + 60 +
    // 60 = 240 for 2 July.
    QCOMPARE(amounts(history.Practices(yoga)), (QList<qint64>{120, 12, 240}));
    // Told again only after a write succeeded in between.
    QVERIFY(QFile::rename(path, path + QStringLiteral(".kept")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("journal.csv")));
    QVERIFY(!history.Record({at(2, 11), yoga, QStringLiteral("TALASANA"), PracticeUnit::Minutes, 60}));
    // After a successful write in between, a new failure emits WritingPostponed again.
    QCOMPARE(postponed.size(), 2);
}

void TestPracticeJournal::historyReadsALargeJournalBesideTheWindow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    QByteArray bytes;
    // 40000 records of one repetition, so the merged total is easy to check.
    for (int n = 0; n < 40000; ++n)
        bytes += JournalLine(practice(yoga, QStringLiteral("TALASANA"), 1, PracticeUnit::Repetitions)).toUtf8();
    writeBytes(path, bytes);

    JournalHistory history(path);
    QSignalSpy changed(&history, &JournalHistory::Changed);
    history.Load();
    // A practice recorded while the journal is still being read counts once.
    QVERIFY(history.Record(practice(yoga, QStringLiteral("TALASANA"), 5, PracticeUnit::Repetitions)));
    // QTRY_VERIFY runs the event loop until loading finishes.
    QTRY_VERIFY(history.Loaded());
    // 40000 read from the file plus the 5 recorded make one entry of 40005.
    QCOMPARE(amounts(history.Practices(yoga)), QList<qint64>{40005});
    // Changed is emitted at least once for the Record and once for the load.
    QVERIFY(changed.size() >= 2);
}

void TestPracticeJournal::historyReadsOnlyWhatFollows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    PracticeJournal(path).Append(practice(yoga, QStringLiteral("NAULI-KRIYA"), 11, PracticeUnit::Repetitions));
    JournalHistory history(path);
    history.Load();
    // Changed on disk where it was read already, keeping its length: not read again.
    QByteArray bytes = readBytes(path);
    // Same length, so the bytes already read change but the offset after them stays valid.
    bytes.replace(",11,rep", ",99,rep");
    writeBytes(path, bytes);
    history.Record(practice(yoga, QStringLiteral("NAULI-KRIYA"), 1, PracticeUnit::Repetitions));
    // Only what follows the offset is read, so 11 + 1 = 12 and the 99 is never seen.
    QCOMPARE(amounts(history.Practices(yoga)), QList<qint64>{12});
    // Another program's line after it is read with the next.
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write(JournalLine(practice(yoga, QStringLiteral("NAULI-KRIYA"), 100, PracticeUnit::Repetitions)).toUtf8());
    file.close();
    // Record reads the other program's line that follows the offset, so 12 + 100 + 1000 = 1112.
    history.Record(practice(yoga, QStringLiteral("NAULI-KRIYA"), 1000, PracticeUnit::Repetitions));
    QCOMPARE(amounts(history.Practices(yoga)), QList<qint64>{1112});
}

// Runs the tests without a GUI application but with the event loop that QTRY_VERIFY needs.
QTEST_GUILESS_MAIN(TestPracticeJournal)
#include "tst_practice_journal.moc"
