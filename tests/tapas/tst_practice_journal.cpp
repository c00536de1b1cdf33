#include "tests/TestFiles.h"
#include "app/AppError.h"
#include "tapas/CsvRecord.h"
#include "tapas/PracticeJournal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

const QString yoga = QStringLiteral("Yoga");

Practice practice(const QString &programme, const QString &exercise, qint64 amount,
                  PracticeUnit unit = PracticeUnit::Minutes)
{
    return {QDateTime(QDate(2024, 7, 1), QTime(7, 30), Qt::OffsetFromUTC, 3 * 3600), programme, exercise, unit, amount};
}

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

    void readsPastDamagedLines();
    void appendsAfterATornLine();
    void firstAppendWritesTheHeader();
    void refusedAppendIsReported();
    void firstAppendMakesTheDataFolder();
    void killedWriterNeverBreaksReading();
};

void TestPracticeJournal::csvRoundTrip_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("record");
    QTest::newRow("plain") << QStringList{"a", "b c", ""} << "a,b c,\r\n";
    QTest::newRow("comma") << QStringList{"Ana, Maria"} << "\"Ana, Maria\"\r\n";
    QTest::newRow("quotes doubled") << QStringList{"say \"om\""} << "\"say \"\"om\"\"\"\r\n";
    QTest::newRow("line breaks") << QStringList{"one\r\ntwo\nthree", "x"} << "\"one\r\ntwo\nthree\",x\r\n";
    QTest::newRow("blanks at the ends") << QStringList{" lead", "trail "} << "\" lead\",\"trail \"\r\n";
    QTest::newRow("no-break space and diacritics") << QStringList{QStringLiteral("LAYA YOGA - Kali\u00A0"), "Țară"}
                                                   << QStringLiteral("\"LAYA YOGA - Kali\u00A0\",Țară\r\n");
}

void TestPracticeJournal::csvRoundTrip()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, record);
    QCOMPARE(CsvRecord(fields), record);
    const QString text = record + QStringLiteral("next\r\n");
    qsizetype pos = 0;
    QCOMPARE(ReadCsvRecord(text, pos, 1000), std::optional<QStringList>(fields));
    QCOMPARE(pos, record.size());
}

void TestPracticeJournal::malformedRecords_data()
{
    // Each text has a second line, "next", where reading must go on.
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("maxChars");
    QTest::newRow("unclosed quote") << "a,\"open\r\nnext" << qsizetype(1000);
    QTest::newRow("text after a closing quote") << "\"a\"b,c\r\nnext" << qsizetype(1000);
    QTest::newRow("quote inside an unquoted field") << "a\"b\r\nnext" << qsizetype(1000);
    QTest::newRow("lone carriage return") << "a\rb\r\nnext" << qsizetype(1000);
    QTest::newRow("longer than allowed") << "aaaaaaaaaa,b\r\nnext" << qsizetype(5);
}

void TestPracticeJournal::malformedRecords()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, maxChars);
    qsizetype pos = 0;
    QCOMPARE(ReadCsvRecord(text, pos, maxChars), std::nullopt);
    QCOMPARE(QStringView(text).mid(pos), QStringLiteral("next"));
}

void TestPracticeJournal::journalLine_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<bool>("repetitions");
    QTest::addColumn<QString>("amountText");
    QTest::newRow("whole minutes") << qint64(900) << false << "15";
    QTest::newRow("half a minute") << qint64(90) << false << "1.5";
    QTest::newRow("twenty seconds read back whole") << qint64(20) << false << "0.3333";
    QTest::newRow("repetitions") << qint64(12) << true << "12";
}

void TestPracticeJournal::journalLine()
{
    QFETCH(qint64, amount);
    QFETCH(bool, repetitions);
    QFETCH(QString, amountText);
    const Practice p = practice(QStringLiteral("Tapas, \"vară\""), QStringLiteral("TALASANA"), amount,
                                repetitions ? PracticeUnit::Repetitions : PracticeUnit::Minutes);
    const QString line = JournalLine(p);
    QCOMPARE(line, QStringLiteral("2024-07-01T07:30:00+03:00,\"Tapas, \"\"vară\"\"\",TALASANA,%1,%2\r\n")
                       .arg(amountText, repetitions ? QStringLiteral("rep") : QStringLiteral("min")));
    qsizetype pos = 0;
    const std::optional<QStringList> fields = ReadCsvRecord(line, pos, 1000);
    QVERIFY(fields);
    const std::optional<Practice> back = ParseJournalFields(*fields);
    QVERIFY(back);
    QCOMPARE(*back, p);
    QCOMPARE(back->at.date(), QDate(2024, 7, 1));
}

void TestPracticeJournal::readsPastDamagedLines()
{
    const PracticeJournal journal(QFINDTESTDATA("../data/tapas/journal-damaged.csv"));
    const QList<Practice> firstDay = journal.ReadDay(yoga, QDate(2024, 7, 1));
    QCOMPARE(firstDay.size(), 3);
    QCOMPARE(firstDay.at(0).exercise, QStringLiteral("TALASANA"));
    QCOMPARE(firstDay.at(0).amount, qint64(15 * 60));
    QCOMPARE(firstDay.at(1).exercise, QStringLiteral("NAULI-KRIYA"));
    QCOMPARE(firstDay.at(1).unit, PracticeUnit::Repetitions);
    QCOMPARE(firstDay.at(1).amount, qint64(12));
    // After a line cut inside quotes, the next line is read again.
    QCOMPARE(firstDay.at(2).exercise, QStringLiteral("SIMHASANA"));

    const QList<Practice> quoted = journal.ReadDay(QStringLiteral("Ana, \"Maria\"\r\nși eu"), QDate(2024, 7, 1));
    QCOMPARE(quoted.size(), 1);
    QCOMPARE(quoted.at(0).amount, qint64(150));

    // The day's own line is read; the torn last one is not.
    QCOMPARE(amounts(journal.ReadDay(yoga, QDate(2024, 7, 2))), QList<qint64>{30 * 60});
    QCOMPARE(journal.ReadProgramme(yoga).size(), 4);
    QVERIFY(journal.ReadDay(yoga, QDate(2024, 7, 3)).isEmpty());
    QVERIFY(PracticeJournal(QStringLiteral("/nonexistent/journal.csv")).ReadProgramme(yoga).isEmpty());
}

void TestPracticeJournal::appendsAfterATornLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    const PracticeJournal journal(path);
    journal.Append(practice(yoga, QStringLiteral("TALASANA"), 60));
    // A crash in the middle of the next line, inside a quoted field.
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write("2024-07-01T07:31:00+03:00,\"Yo");
    file.close();

    journal.Append(practice(yoga, QStringLiteral("VIRASANA"), 120));
    journal.Append(practice(yoga, QStringLiteral("\"quoted\""), 180));
    QCOMPARE(amounts(journal.ReadProgramme(yoga)), (QList<qint64>{60, 120, 180}));
    QVERIFY(readBytes(path).contains("\"Yo\r\n2024-07-01T07:30:00+03:00,Yoga,VIRASANA,2,min\r\n"));
}

void TestPracticeJournal::firstAppendWritesTheHeader()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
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
    PracticeJournal(path).Append(practice(yoga, QStringLiteral("TALASANA"), 60));
    QCOMPARE(PracticeJournal(path).ReadProgramme(yoga).size(), 1);
}

void TestPracticeJournal::refusedAppendIsReported()
{
    QTemporaryDir dir;
    // A folder where the journal should be: no file can be opened there.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("journal.csv")));
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    try {
        PracticeJournal(path).Append(practice(yoga, QStringLiteral("TALASANA"), 60));
        QFAIL("the append was not refused");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), QStringLiteral("Nu se poate scrie în %1").arg(QDir::toNativeSeparators(path)));
    }
}

void TestPracticeJournal::killedWriterNeverBreaksReading()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    const PracticeJournal journal(path);
    const QString programme = QStringLiteral("Tapas, \"de\" vară\r\n") + QString(6000, QLatin1Char('x'));
    QRandomGenerator random(20240701);
    qint64 next = 1;

    for (int round = 0; round < 30; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(JOURNAL_WRITER_PATH), {path, QStringLiteral("6000"), QString::number(next)});
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
        QVERIFY(writer.waitForReadyRead(10000));
        QThread::usleep(random.bounded(20000));
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        // Every practice written whole reads back, in order, with no gap; only
        // the one being written at the kill may be missing.
        const QList<qint64> read = amounts(journal.ReadProgramme(programme));
        QVERIFY(!read.isEmpty());
        for (qsizetype n = 0; n < read.size(); ++n)
            QCOMPARE(read.at(n), qint64(n + 1));
        next = read.size() + 1;
    }

    // The journal goes on after the last kill.
    Practice last = practice(programme, QStringLiteral("NAULI-KRIYA"), next, PracticeUnit::Repetitions);
    journal.Append(last);
    const QList<qint64> read = amounts(journal.ReadProgramme(programme));
    QCOMPARE(read.size(), next);
    QCOMPARE(read.last(), next);
}

QTEST_GUILESS_MAIN(TestPracticeJournal)
#include "tst_practice_journal.moc"
