#include "app/AppError.h"
#include "app/DateTimeValue.h"
#include "tapas/IniFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <QRegularExpression>

#include <climits>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

const QString current = QStringLiteral("Current");
const QString autumnHeader = QStringLiteral("TapasName___Toamnă");
const QString autumnAsanas = QStringLiteral("TapasAsanas_Toamnă");

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString nativeAbsolute(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

RegionalSettings romanian()
{
    return RegionalSettings(QLocale(QLocale::Romanian, QLocale::Romania));
}

// What every sample file holds, whatever its encoding and line ends.
void checkSample(const IniFile &ini, qint32 count)
{
    QCOMPARE(ini.ReadSections(), QStringList({current, autumnHeader, autumnAsanas}));
    QCOMPARE(ini.ReadInteger(current, QStringLiteral("Contor"), -1), count);
    QCOMPARE(ini.ReadTime(current, QStringLiteral("Cronometer"), -1), DateTimeValue::fromTime(QTime(0, 5, 30)));
    QCOMPARE(ini.ReadDate(autumnHeader, QStringLiteral("StartDate"), -1), DateTimeValue::fromDate(QDate(2023, 9, 1)));
    QCOMPARE(ini.ReadDate(autumnHeader, QStringLiteral("EndDate"), -1), DateTimeValue::fromDate(QDate(2023, 10, 10)));
    QCOMPARE(ini.ReadString(autumnHeader, QStringLiteral("Details"), QString()),
             QStringLiteral("Practică zilnică în C:\\Yoga\\new"));
    QCOMPARE(ini.ReadInteger(autumnAsanas, QStringLiteral("NAULI-KRIYA   "), -1), 15);
    QVERIFY(!ini.ValueExists(autumnAsanas, QStringLiteral("NAULI-KRIYA")));
    QCOMPARE(ini.ReadInteger(autumnAsanas, QStringLiteral("LAYA YOGA - Dhumavati\u00A0"), -1), 20);
    QVERIFY(!ini.ValueExists(autumnAsanas, QStringLiteral("LAYA YOGA - Dhumavati")));
    QCOMPARE(ini.ReadInteger(autumnAsanas, QStringLiteral("LAYA YOGA - Kali"), -1), 31);
}

#ifdef Q_OS_UNIX
// Makes every write past a few bytes fail, for root as well; lifted again on
// leaving the scope.
class FileSizeLimit
{
public:
    FileSizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_saved;
        small.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved {};
    void (*m_savedHandler)(int) = nullptr;
};
#endif

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void readsAndRewritesFileInAnyEncoding_data();
    void readsAndRewritesFileInAnyEncoding();
    void missingOrEmptyFileGivesDefaults_data();
    void missingOrEmptyFileGivesDefaults();
    void readsIntegers_data();
    void readsIntegers();
    void writesIntegersAsDecimal_data();
    void writesIntegersAsDecimal();
    void writesDatesAndTimesInRegionalFormat_data();
    void writesDatesAndTimesInRegionalFormat();
    void unparseableDateOrTimeGivesDefault_data();
    void unparseableDateOrTimeGivesDefault();
    void textsRoundTripOnOneLine_data();
    void textsRoundTripOnOneLine();
    void namesMatchExactlyAsWritten();
    void unsafeNamesAreRefused_data();
    void unsafeNamesAreRefused();
    void writesKeepEveryOtherLine();
    void refusedWriteRaisesAndNextWriteRetries_data();
    void refusedWriteRaisesAndNextWriteRetries();
    void killedWriterNeverLeavesTornFile();
};

void TestIniFile::readsAndRewritesFileInAnyEncoding_data()
{
    QTest::addColumn<QString>("sample");
    QTest::newRow("Windows-1250, CRLF, as Windows writes it") << QStringLiteral("windows-1250.ini");
    QTest::newRow("UTF-16 LE with BOM") << QStringLiteral("utf16le-bom.ini");
    QTest::newRow("UTF-16 BE with BOM") << QStringLiteral("utf16be-bom.ini");
    QTest::newRow("UTF-8 with BOM, CRLF") << QStringLiteral("utf8-bom-crlf.ini");
    QTest::newRow("UTF-8, LF") << QStringLiteral("utf8-lf.ini");
}

void TestIniFile::readsAndRewritesFileInAnyEncoding()
{
    QFETCH(QString, sample);
    const QString source = QFINDTESTDATA("../data/ini/" + sample);
    QVERIFY(!source.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.data"));
    QVERIFY(QFile::copy(source, path));

    IniFile ini(path, romanian());
    checkSample(ini, 12);

    // Rewritten as UTF-8, with every other value as it was.
    ini.WriteInteger(current, QStringLiteral("Contor"), 13);
    checkSample(ini, 13);
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(readBytes(path));
    QVERIFY(!utf8.hasError());
    QVERIFY(text.startsWith(QStringLiteral("[Current]\r\nContor=13\r\n")));
}

void TestIniFile::missingOrEmptyFileGivesDefaults_data()
{
    QTest::addColumn<QString>("sample");
    QTest::newRow("missing") << QString();
    QTest::newRow("empty") << QStringLiteral("empty.ini");
}

void TestIniFile::missingOrEmptyFileGivesDefaults()
{
    QFETCH(QString, sample);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.data"));
    if (!sample.isEmpty())
        QVERIFY(QFile::copy(QFINDTESTDATA("../data/ini/" + sample), path));

    IniFile ini(path, romanian());
    QCOMPARE(ini.ReadSections(), QStringList());
    QCOMPARE(ini.ReadInteger(current, QStringLiteral("Contor"), 0), 0);
    QCOMPARE(ini.ReadTime(current, QStringLiteral("Cronometer"), 0), 0.0);
    QCOMPARE(ini.ReadDate(QStringLiteral("TapasName___"), QStringLiteral("StartDate"), 0), 0.0);
    QCOMPARE(ini.ReadString(QStringLiteral("TapasName___"), QStringLiteral("Details"), QString()), QString());
    QVERIFY(!ini.ValueExists(current, QStringLiteral("Contor")));
    ini.UpdateFile();
    QCOMPARE(QFile::exists(path), !sample.isEmpty());

    ini.WriteInteger(current, QStringLiteral("Contor"), 1);
    QCOMPARE(readBytes(path), QByteArray("[Current]\r\nContor=1\r\n"));
}

void TestIniFile::readsIntegers_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<qint32>("expected");
    const qint32 fallback = 7;
    QTest::newRow("decimal") << QByteArray("42") << 42;
    QTest::newRow("negative") << QByteArray("-42") << -42;
    QTest::newRow("plus sign") << QByteArray("+5") << 5;
    QTest::newRow("leading zeros") << QByteArray("007") << 7;
    QTest::newRow("largest") << QByteArray("2147483647") << INT_MAX;
    QTest::newRow("smallest") << QByteArray("-2147483648") << INT_MIN;
    QTest::newRow("hex") << QByteArray("0x1F") << 31;
    QTest::newRow("hex, capital prefix") << QByteArray("0X1f") << 31;
    QTest::newRow("hex, all bits set") << QByteArray("0xFFFFFFFF") << -1;
    QTest::newRow("hex, sign bit") << QByteArray("0x80000000") << INT_MIN;
    QTest::newRow("blanks around") << QByteArray(" 12 ") << 12;
    QTest::newRow("empty") << QByteArray() << fallback;
    QTest::newRow("letters") << QByteArray("abc") << fallback;
    QTest::newRow("blank inside") << QByteArray("1 2") << fallback;
    QTest::newRow("fraction") << QByteArray("1.5") << fallback;
    QTest::newRow("overflow") << QByteArray("2147483648") << fallback;
    QTest::newRow("underflow") << QByteArray("-2147483649") << fallback;
    QTest::newRow("hex overflow") << QByteArray("0x100000000") << fallback;
    QTest::newRow("prefix alone") << QByteArray("0x") << fallback;
    QTest::newRow("hex, bad digit") << QByteArray("0x1G") << fallback;
    QTest::newRow("hex, prefix twice") << QByteArray("0x0x1") << fallback;
    QTest::newRow("hex, negative") << QByteArray("-0x1F") << fallback;
}

void TestIniFile::readsIntegers()
{
    QFETCH(QByteArray, stored);
    QFETCH(qint32, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.data"));
    writeBytes(path, "[Current]\r\nContor=" + stored + "\r\n");
    QCOMPARE(IniFile(path).ReadInteger(current, QStringLiteral("Contor"), 7), expected);
}

void TestIniFile::writesIntegersAsDecimal_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("zero") << 0 << QByteArray("0");
    QTest::newRow("negative") << -42 << QByteArray("-42");
    QTest::newRow("largest") << INT_MAX << QByteArray("2147483647");
    QTest::newRow("smallest") << INT_MIN << QByteArray("-2147483648");
}

void TestIniFile::writesIntegersAsDecimal()
{
    QFETCH(qint32, value);
    QFETCH(QByteArray, stored);
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("user.data")));
    ini.WriteInteger(current, QStringLiteral("Contor"), value);
    QCOMPARE(readBytes(ini.fileName()), "[Current]\r\nContor=" + stored + "\r\n");
    QCOMPARE(ini.ReadInteger(current, QStringLiteral("Contor"), 7), value);
}

void TestIniFile::writesDatesAndTimesInRegionalFormat_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("storedDate");
    QTest::addColumn<QString>("storedTime");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << QStringLiteral("12/31/2023") << QStringLiteral("1:05:09 PM");
    QTest::newRow("ro_RO, decimal comma") << QLocale(QLocale::Romanian, QLocale::Romania)
                                          << QStringLiteral("31.12.2023") << QStringLiteral("13:05:09");
    QTest::newRow("C") << QLocale::c() << QStringLiteral("31 Dec 2023") << QStringLiteral("13:05:09");
}

void TestIniFile::writesDatesAndTimesInRegionalFormat()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, storedDate);
    QFETCH(QString, storedTime);
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("user.data")), RegionalSettings(locale));
    const double date = DateTimeValue::fromDate(QDate(2023, 12, 31));
    const double time = DateTimeValue::fromTime(QTime(13, 5, 9));

    ini.WriteDate(QStringLiteral("TapasName___"), QStringLiteral("StartDate"), date);
    ini.WriteTime(current, QStringLiteral("Cronometer"), time);

    QCOMPARE(ini.ReadString(QStringLiteral("TapasName___"), QStringLiteral("StartDate"), QString()), storedDate);
    QCOMPARE(ini.ReadString(current, QStringLiteral("Cronometer"), QString()), storedTime);
    QCOMPARE(ini.ReadDate(QStringLiteral("TapasName___"), QStringLiteral("StartDate"), -1), date);
    QCOMPARE(ini.ReadTime(current, QStringLiteral("Cronometer"), -1), time);
}

void TestIniFile::unparseableDateOrTimeGivesDefault_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("stored");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale ro(QLocale::Romanian, QLocale::Romania);
    const QString date = QStringLiteral("StartDate");
    const QString time = QStringLiteral("Cronometer");
    QTest::newRow("date of another locale") << us << date << QByteArray("31.12.2023");
    QTest::newRow("date, no such day") << ro << date << QByteArray("32.01.2023");
    QTest::newRow("date, letters") << ro << date << QByteArray("ieri");
    QTest::newRow("date, empty") << ro << date << QByteArray();
    QTest::newRow("time, no such hour") << ro << time << QByteArray("25:00:00");
    QTest::newRow("time without AM/PM") << us << time << QByteArray("13:05:09");
    QTest::newRow("time, letters") << ro << time << QByteArray("acum");
    QTest::newRow("time, empty") << ro << time << QByteArray();
}

void TestIniFile::unparseableDateOrTimeGivesDefault()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, key);
    QFETCH(QByteArray, stored);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.data"));
    writeBytes(path, "[S]\r\n" + key.toUtf8() + "=" + stored + "\r\n");
    const IniFile ini(path, RegionalSettings(locale));
    const double fallback = 1234.5;
    const double read = key == QLatin1String("StartDate") ? ini.ReadDate(QStringLiteral("S"), key, fallback)
                                                          : ini.ReadTime(QStringLiteral("S"), key, fallback);
    QCOMPARE(read, fallback);
}

void TestIniFile::textsRoundTripOnOneLine_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("storedLine");
    const QString long3000 = QString(3000, QLatin1Char('a')) + QStringLiteral("ă");
    QTest::newRow("plain") << QStringLiteral("Practică zilnică") << QStringLiteral("Details=Practică zilnică");
    QTest::newRow("empty") << QString() << QStringLiteral("Details=");
    QTest::newRow("blanks kept") << QStringLiteral("  abc  ") << QStringLiteral("Details=  abc  ");
    QTest::newRow("backslashes stay plain") << QStringLiteral("C:\\Yoga\\new") << QStringLiteral("Details=C:\\Yoga\\new");
    QTest::newRow("equals, brackets, semicolon") << QStringLiteral("a=b [x] ;c") << QStringLiteral("Details=a=b [x] ;c");
    QTest::newRow("3000 characters") << long3000 << QStringLiteral("Details=") + long3000;
    QTest::newRow("lines") << QStringLiteral("Ziua 1\nZiua 2") << QStringLiteral("Details=\\:Ziua 1\\nZiua 2");
    QTest::newRow("CRLF and lone CR") << QStringLiteral("a\r\nb\rc") << QStringLiteral("Details=\\:a\\r\\nb\\rc");
    QTest::newRow("lines with backslashes") << QStringLiteral("C:\\n\\\nend\\")
                                            << QStringLiteral("Details=\\:C:\\\\n\\\\\\nend\\\\");
    QTest::newRow("starts like an escaped value") << QStringLiteral("\\:x\\n") << QStringLiteral("Details=\\:\\\\:x\\\\n");
    QTest::newRow("injected section and key") << QStringLiteral("x\n[Current]\nContor=99\n[Evil]")
                                              << QStringLiteral("Details=\\:x\\n[Current]\\nContor=99\\n[Evil]");
    QTest::newRow("3000 characters in lines") << long3000 + QStringLiteral("\n\n") + long3000
                                              << QStringLiteral("Details=\\:") + long3000 + QStringLiteral("\\n\\n") + long3000;
}

void TestIniFile::textsRoundTripOnOneLine()
{
    QFETCH(QString, value);
    QFETCH(QString, storedLine);
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("user.data")));
    const QString header = QStringLiteral("TapasName___Yoga");
    ini.WriteInteger(current, QStringLiteral("Contor"), 5);
    ini.WriteString(header, QStringLiteral("Details"), value);
    ini.WriteString(header, QStringLiteral("EndDate"), QStringLiteral("after"));

    QCOMPARE(ini.ReadString(header, QStringLiteral("Details"), QStringLiteral("default")), value);
    QCOMPARE(ini.ReadSections(), QStringList({current, header}));
    QCOMPARE(ini.ReadInteger(current, QStringLiteral("Contor"), -1), 5);
    QCOMPARE(ini.ReadString(header, QStringLiteral("EndDate"), QString()), QStringLiteral("after"));
    const QString expected = QStringLiteral("[Current]\r\nContor=5\r\n[TapasName___Yoga]\r\n") + storedLine
                             + QStringLiteral("\r\nEndDate=after\r\n");
    QCOMPARE(QString::fromUtf8(readBytes(ini.fileName())), expected);
}

void TestIniFile::namesMatchExactlyAsWritten()
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("user.data")));
    const QString emptyName = QStringLiteral("TapasAsanas_");
    const QString blanksName = QStringLiteral("TapasAsanas_ Vara ");
    const QString bracketName = QStringLiteral("TapasAsanas_[Vară] 2]");
    const QString nauli = QStringLiteral("NAULI-KRIYA   ");
    const QString dhumavati = QStringLiteral("LAYA YOGA - Dhumavati\u00A0");

    for (const QString &section : {emptyName, blanksName, bracketName}) {
        ini.WriteInteger(section, nauli, 15);
        ini.WriteInteger(section, dhumavati, 20);
        // Written again: replaced, not added twice.
        ini.WriteInteger(section, nauli, 16);
    }

    QCOMPARE(ini.ReadSections(), QStringList({emptyName, blanksName, bracketName}));
    for (const QString &section : {emptyName, blanksName, bracketName}) {
        QCOMPARE(ini.ReadInteger(section, nauli, -1), 16);
        QCOMPARE(ini.ReadInteger(section, dhumavati, -1), 20);
        QVERIFY(!ini.ValueExists(section, nauli.trimmed()));
        QVERIFY(!ini.ValueExists(section, QStringLiteral("nauli-kriya   ")));
        QVERIFY(!ini.ValueExists(section, QStringLiteral("LAYA YOGA - Dhumavati")));
    }
    QVERIFY(!ini.ValueExists(QStringLiteral("TapasAsanas_Vara"), nauli));
    QVERIFY(!ini.ValueExists(QStringLiteral("tapasasanas_"), nauli));
    QCOMPARE(QString::fromUtf8(readBytes(ini.fileName())).count(QStringLiteral("\r\n")), 9);
}

void TestIniFile::unsafeNamesAreRefused_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    const QString header = QStringLiteral("TapasName___");
    QTest::newRow("key with equals sign") << header << QStringLiteral("a=b");
    QTest::newRow("key with LF") << header << QStringLiteral("x\nContor");
    QTest::newRow("key with CR") << header << QStringLiteral("x\rContor");
    QTest::newRow("key that is a section") << header << QStringLiteral("[Current]");
    QTest::newRow("key that is a section after blanks") << header << QStringLiteral("  [Current]");
    QTest::newRow("key that is a comment") << header << QStringLiteral(";Contor");
    QTest::newRow("section with LF") << QStringLiteral("TapasName___x]\n[Current") << QStringLiteral("Contor");
    QTest::newRow("section with CRLF") << QStringLiteral("TapasName___a\r\nb") << QStringLiteral("Details");
}

void TestIniFile::unsafeNamesAreRefused()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("user.data")));
    ini.WriteInteger(current, QStringLiteral("Contor"), 5);
    const QByteArray before = readBytes(ini.fileName());

    try {
        ini.WriteInteger(section, key, 99);
        QFAIL("the write was accepted");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), QStringLiteral("Unable to write to ") + nativeAbsolute(ini.fileName()));
    }
    QCOMPARE(readBytes(ini.fileName()), before);
}

void TestIniFile::writesKeepEveryOtherLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.data"));
    QVERIFY(QFile::copy(QFINDTESTDATA("../data/ini/layout.ini"), path));
    IniFile ini(path);
    const QString summer = QStringLiteral("TapasName___Vara ");

    QCOMPARE(ini.ReadSections(), QStringList({current, QStringLiteral("Unknown"), summer}));
    QVERIFY(!ini.ValueExists(current, QStringLiteral("stray")));
    QVERIFY(!ini.ValueExists(current, QStringLiteral("a line without an equals sign")));

    ini.WriteInteger(current, QStringLiteral("Contor"), 4);
    ini.WriteTime(current, QStringLiteral("Cronometer"), 0);
    ini.WriteString(summer, QStringLiteral("Details"), QStringLiteral("nou"));
    ini.WriteString(summer, QStringLiteral("EndDate"), QStringLiteral("x"));
    ini.WriteString(QStringLiteral("Added"), QStringLiteral("Key"), QStringLiteral("v"));

    const QByteArray expected = "; written by hand before the first section\r\n"
                                "stray=ignored\r\n"
                                "\r\n"
                                "[Current]  \r\n"
                                "; the count\r\n"
                                "Contor=4\r\n"
                                "a line without an equals sign\r\n"
                                "Cronometer=00:00:00\r\n"
                                "\r\n"
                                "[Unknown]\r\n"
                                "Kept=C:\\Program Files\\x\r\n"
                                "[TapasName___Vara ]\r\n"
                                "Details=nou\r\n"
                                "EndDate=x\r\n"
                                "\r\n"
                                "[Added]\r\n"
                                "Key=v\r\n";
    QCOMPARE(readBytes(path), expected);
}

void TestIniFile::refusedWriteRaisesAndNextWriteRetries_data()
{
    // Tests run as root, for whom a read-only folder is still writable: the
    // writes are refused in ways that hold for root too.
    QTest::addColumn<QString>("cause");
    QTest::newRow("user.data is a folder") << QStringLiteral("folder");
    QTest::newRow("its folder is a file") << QStringLiteral("parent");
    QTest::newRow("disk refuses the bytes") << QStringLiteral("size");
}

void TestIniFile::refusedWriteRaisesAndNextWriteRetries()
{
    QFETCH(QString, cause);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("user.data"));
    QByteArray before;
    if (cause == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("user.data")));
    } else if (cause == QLatin1String("parent")) {
        writeBytes(dir.filePath(QStringLiteral("app")), "not a folder");
        path = dir.filePath(QStringLiteral("app/user.data"));
    } else {
        before = "[Current]\r\nContor=5\r\nCronometer=00:01:00\r\n";
        writeBytes(path, before);
    }
    IniFile ini(path);

    QString message;
    {
#ifdef Q_OS_UNIX
        std::optional<FileSizeLimit> limit;
        if (cause == QLatin1String("size"))
            limit.emplace();
#else
        if (cause == QLatin1String("size"))
            QSKIP("needs a file size limit");
#endif
        try {
            ini.WriteInteger(current, QStringLiteral("Contor"), 6);
        } catch (const AppError &error) {
            message = error.message();
        }
    }
    QCOMPARE(message, QStringLiteral("Unable to write to ") + nativeAbsolute(path));
    if (!before.isEmpty())
        QCOMPARE(readBytes(path), before);

    if (cause == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("user.data")));
    } else if (cause == QLatin1String("parent")) {
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("app"))));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("app")));
    }
    ini.WriteInteger(current, QStringLiteral("Contor"), 7);
    QCOMPARE(ini.ReadInteger(current, QStringLiteral("Contor"), -1), 7);
}

void TestIniFile::killedWriterNeverLeavesTornFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.data"));
    const int detailsLength = 20000;
    const QStringList sections = {current, QStringLiteral("TapasName___Yoga"), QStringLiteral("TapasAsanas_Yoga")};
    const QRegularExpression details(QStringLiteral("^x{%1}[0-9]+$").arg(detailsLength));
    QRandomGenerator random(20240601);

    for (int round = 0; round < 30; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(INI_WRITER_PATH), {path, QString::number(detailsLength)});
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
        // Killed only once a whole round is on disk, at a random moment after.
        QVERIFY(writer.waitForReadyRead(10000));
        QThread::usleep(random.bounded(20000));
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        const QByteArray bytes = readBytes(path);
        QVERIFY(bytes.endsWith("\r\n"));
        const IniFile ini(path, RegionalSettings(QLocale::c()));
        QCOMPARE(ini.ReadSections(), sections);
        QVERIFY(ini.ReadInteger(current, QStringLiteral("Contor"), -1) > 0);
        QVERIFY(ini.ReadTime(current, QStringLiteral("Cronometer"), -1) >= 0);
        QVERIFY(ini.ReadString(sections[1], QStringLiteral("Details"), QString()).contains(details));
        QVERIFY(ini.ReadInteger(sections[2], QStringLiteral("NAULI-KRIYA   "), -1) > 0);
    }
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
