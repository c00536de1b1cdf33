/*
 * Tests IniFile, which reads and writes the user data file. Most tests copy a sample from
 * ../data/ini, or write raw bytes, into a new temporary folder, open an IniFile over it, and
 * compare the exact bytes afterwards, so a write must change only its own line. Cases cover
 * encodings, line ends, name matching, escaped multi-line texts, refused names, removal, failing
 * writes and lost keys. Two tests start the ini_writer program at INI_WRITER_PATH: one kills it in
 * the middle of writes, and one runs two copies at once.
 */
#include "tests/TestFiles.h"
#include "app/AppError.h"
#include "app/DateTimeValue.h"
#include "tapas/IniFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <QRegularExpression>

#include <climits>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

const QString current = QStringLiteral("Current");
const QString autumnHeader = QStringLiteral("TapasName___Toamnă");
const QString autumnAsanas = QStringLiteral("TapasAsanas_Toamnă");
// Half of a surrogate pair, as another program may leave one in a name.
const QString loneSurrogate(QChar(0xDC00));

// An error message names the file by its absolute path in native separators, so the expected text
// is built the same way.
QString nativeAbsolute(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

RegionalSettings romanian()
{
    return RegionalSettings(QLocale(QLocale::Romanian, QLocale::Romania));
}

// Each UTF-16 code unit becomes two bytes, low byte first unless bigEndian. No BOM is added;
// callers put "\xFF\xFE" in front where the file needs one. For example "A" gives 41 00, or 00 41
// big-endian. A lone surrogate is written as it stands.
QByteArray utf16(const QString &text, bool bigEndian = false)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

QString copyOfSample(const QTemporaryDir &dir, const QString &sample)
{
    // Returns an empty string when the sample is not found or the copy fails. QFile::copy does not
    // overwrite an existing file.
    const QString source = QFINDTESTDATA("../data/ini/" + sample);
    const QString path = dir.filePath(QStringLiteral("user.data"));
    if (source.isEmpty() || !QFile::copy(source, path))
        return QString();
    return path;
}

// Rows of {section, key, value}, or {section, key} for a key that must be missing.
using Reads = QList<QStringList>;

void checkReads(const IniFile &ini, const Reads &reads)
{
    for (const QStringList &read : reads) {
        // A two-item row needs the key to be absent. A three-item row reads with the fallback
        // "(missing)", so an absent key shows up as a mismatch.
        if (read.size() == 2)
            QVERIFY2(!ini.ValueExists(read[0], read[1]), qPrintable(read.join(QLatin1Char('|'))));
        else
            QCOMPARE(ini.ReadString(read[0], read[1], QStringLiteral("(missing)")), read[2]);
    }
}

// What every copy of the sample holds, whatever its encoding and line ends.
Reads sampleReads()
{
    // Blanks around a key do not matter and ASCII case does not matter, so "nauli-kriya" finds
    // "NAULI-KRIYA   ". A trailing no-break space does count, and "Ă" does not fold to "ă". The
    // value "0x1F" read as a string comes back raw.
    return {
        {current, QStringLiteral("Cronometer"), QStringLiteral("00:05:30")},
        {autumnHeader, QStringLiteral("StartDate"), QStringLiteral("01.09.2023")},
        {autumnHeader, QStringLiteral("Details"), QStringLiteral("Practică zilnică în C:\\Yoga\\new")},
        {autumnAsanas, QStringLiteral("NAULI-KRIYA   "), QStringLiteral("15")},
        {autumnAsanas, QStringLiteral("nauli-kriya"), QStringLiteral("15")},
        {autumnAsanas, QStringLiteral("LAYA YOGA - Dhumavati\u00A0"), QStringLiteral("20")},
        {autumnAsanas, QStringLiteral("LAYA YOGA - Dhumavati")},
        {autumnAsanas, QStringLiteral("LAYA YOGA - Kali"), QStringLiteral("0x1F")},
        {QStringLiteral("TapasAsanas_TOAMNĂ"), QStringLiteral("LAYA YOGA - Kali")},
    };
}

#ifdef Q_OS_UNIX
// Makes every write past a few bytes fail, for root as well; lifted again on
// leaving the scope.
class FileSizeLimit
{
public:
    FileSizeLimit()
    {
        // The old limit and the old SIGXFSZ handler are kept for the destructor. Ignoring SIGXFSZ
        // makes a write past the limit fail with an error instead of ending the process.
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_saved;
        // Only the soft limit shrinks, to 16 bytes, which is too small for any file a test writes.
        small.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        // Restores the limit first, then the handler.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};
#endif

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void readsAndRewritesFileAsItStands_data();
    void readsAndRewritesFileAsItStands();
    void fileTurnsUtf16WhenACharacterDoesNotFit_data();
    void fileTurnsUtf16WhenACharacterDoesNotFit();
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
    void namesMatchAsTheProfileFunctionsDo();
    void unsafeNamesAreRefused_data();
    void unsafeNamesAreRefused();
    void writesKeepEveryOtherLine();
    void removalTakesOnlyItsLines_data();
    void removalTakesOnlyItsLines();
    void removalOfWhatIsMissingWritesNothing();
    void changedWriteOnlyReplacesForAnotherValue_data();
    void changedWriteOnlyReplacesForAnotherValue();
    void refusedWriteRaisesAndNextWriteRetries_data();
    void refusedWriteRaisesAndNextWriteRetries();
    void killedWriterNeverLeavesTornFile();
    void writersInTwoProcessesKeepEveryKey();
    void lostKeysAreWrittenBack_data();
    void lostKeysAreWrittenBack();
};

void TestIniFile::readsAndRewritesFileAsItStands_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<Reads>("reads");
    // Each row's write must turn the single occurrence of oldBytes into newBytes and leave every
    // other byte of the file as it was.
    QTest::addColumn<QStringList>("write"); // section, key, value
    QTest::addColumn<QString>("before");    // null when the key is missing
    QTest::addColumn<QByteArray>("oldBytes");
    QTest::addColumn<QByteArray>("newBytes");

    const QStringList sampleSections = {current, autumnHeader, autumnAsanas};
    const QStringList contor13 = {current, QStringLiteral("Contor"), QStringLiteral("13")};
    const QString twelve = QStringLiteral("12");
    const QStringList prima = {autumnAsanas, QStringLiteral("LAYA YOGA - Prima Mantră"), QStringLiteral("10")};
    const QString kali = QStringLiteral("LAYA YOGA - Kali=0x1F\r\n");
    const QString primaLine = QStringLiteral("LAYA YOGA - Prima Mantră=10\r\n");

    QTest::newRow("Windows-1250 as the profile functions write it")
        << "windows-1250.ini" << sampleSections << sampleReads() << contor13 << twelve << QByteArray("Contor=12\r\n")
        << QByteArray("Contor=13\r\n");
    // The new key goes right after the section's last line, "LAYA YOGA - Kali", and is stored in
    // the file's own single-byte code page.
    QTest::newRow("Windows-1250, a new key that fits")
        << "windows-1250.ini" << sampleSections << sampleReads() << prima << QString() << kali.toLatin1()
        << (kali.toLatin1() + "LAYA YOGA - Prima Mantr\xE3=10\r\n");
    QTest::newRow("UTF-16 LE with BOM") << "utf16le-bom.ini" << sampleSections << sampleReads() << contor13 << twelve
                                        << utf16(QStringLiteral("Contor=12\r\n"))
                                        << utf16(QStringLiteral("Contor=13\r\n"));
    QTest::newRow("UTF-16 LE with BOM, a new key") << "utf16le-bom.ini" << sampleSections << sampleReads() << prima
                                                   << QString() << utf16(kali) << utf16(kali + primaLine);
    // A big-endian file is rewritten big-endian, not changed to little-endian.
    QTest::newRow("UTF-16 BE with BOM stays big-endian")
        << "utf16be-bom.ini" << sampleSections << sampleReads() << contor13 << twelve
        << utf16(QStringLiteral("Contor=12\r\n"), true) << utf16(QStringLiteral("Contor=13\r\n"), true);
    // A section whose name holds half a surrogate pair is still listed and read, and the file is
    // rewritten around it.
    QTest::newRow("UTF-16 LE, a lone surrogate in a section name")
        << "utf16le-lone-surrogate.ini" << QStringList({loneSurrogate, current})
        << Reads({{loneSurrogate, QStringLiteral("Key"), QStringLiteral("1")}})
        << QStringList({current, QStringLiteral("Contor"), QStringLiteral("3")}) << QStringLiteral("2")
        << utf16(QStringLiteral("Contor=2\r\n")) << utf16(QStringLiteral("Contor=3\r\n"));
    QTest::newRow("UTF-8 with BOM, CRLF") << "utf8-bom-crlf.ini" << sampleSections << sampleReads() << contor13
                                          << twelve << QByteArray("Contor=12\r\n") << QByteArray("Contor=13\r\n");
    // A file with LF line ends keeps LF on the line it changes.
    QTest::newRow("UTF-8, LF") << "utf8-lf.ini" << sampleSections << sampleReads() << contor13 << twelve
                               << QByteArray("Contor=12\n") << QByteArray("Contor=13\n");
    QTest::newRow("UTF-8, LF, a new key ends in LF")
        << "utf8-lf.ini" << sampleSections << sampleReads() << prima << QString()
        << QByteArray("LAYA YOGA - Kali=0x1F\n") << QByteArray("LAYA YOGA - Kali=0x1F\nLAYA YOGA - Prima Mantră=10\n");

    // Our UTF-8 file after the Windows program appended lines in its code
    // page: every line is read in its own encoding, and UTF-8 is kept.
    const QString meditation = QStringLiteral("TapasName___Meditație");
    // The last row checks that the misread spelling of the section does not exist, so the
    // Windows-1250 lines were decoded on their own and not as UTF-8.
    const Reads mixedReads = {
        {meditation, QStringLiteral("Details"), QStringLiteral("Respirație profundă, intenții clare")},
        {meditation, QStringLiteral("Titlu"), QStringLiteral("ÎNCEPUT")},
        {meditation, QStringLiteral("Nota"), QStringLiteral("Învăţare")},
        {meditation, QStringLiteral("Motto"), QStringLiteral("EL ÎŞI ALEGE CALEA")},
        {QStringLiteral("TapasName___MeditaČ›ie"), QStringLiteral("Details")},
    };
    QTest::newRow("UTF-8 with Windows-1250 lines")
        << "mixed-utf8-windows-1250.ini" << QStringList({meditation, current}) << mixedReads
        << QStringList({current, QStringLiteral("Contor"), QStringLiteral("6")}) << QStringLiteral("5")
        << QByteArray("Contor=5\r\n") << QByteArray("Contor=6\r\n");
    // The Details row is dropped from the reads because this write changes its value; the new line
    // is stored as UTF-8 like the rest of the file.
    QTest::newRow("UTF-8 with Windows-1250 lines, a changed line stays UTF-8")
        << "mixed-utf8-windows-1250.ini" << QStringList({meditation, current}) << Reads(mixedReads.mid(1))
        << QStringList({meditation, QStringLiteral("Details"), QStringLiteral("Respirație lentă")})
        << QStringLiteral("Respirație profundă, intenții clare")
        << QByteArray("Details=Respirație profundă, intenții clare\r\n") << QByteArray("Details=Respirație lentă\r\n");

    // "ÎŞI" in Windows-1250 is CE AA 49, which is also valid UTF-8 ("ΪI").
    QTest::newRow("Windows-1250 that looks like UTF-8")
        << "windows-1250-utf8-lookalike.ini" << QStringList({autumnHeader, current})
        << Reads({{current, QStringLiteral("Contor"), QStringLiteral("1")}})
        << QStringList({autumnHeader, QStringLiteral("Details"), QStringLiteral("Toamnă târzie")})
        << QStringLiteral("EL ÎŞI ALEGE CALEA")
        << QByteArray("Details=EL \xCE\xAA"
                      "I ALEGE CALEA\r\n")
        << QByteArray("Details=Toamn\xE3 t\xE2rzie\r\n");

    // The changed last line still gets no line end after it.
    QTest::newRow("no final line end, the last line changed")
        << "no-final-newline.ini" << QStringList({current}) << Reads()
        << QStringList({current, QStringLiteral("Contor"), QStringLiteral("4")}) << QStringLiteral("3")
        << QByteArray("Contor=3") << QByteArray("Contor=4");
    // Adding after an unterminated last line ends that line with CRLF first, then writes the new
    // line with its own CRLF.
    QTest::newRow("no final line end, a line added")
        << "no-final-newline.ini" << QStringList({current})
        << Reads({{current, QStringLiteral("Contor"), QStringLiteral("3")}})
        << QStringList({current, QStringLiteral("Cronometer"), QStringLiteral("00:00:10")}) << QString()
        << QByteArray("Contor=3") << QByteArray("Contor=3\r\nCronometer=00:00:10\r\n");

    const QString summerAsanas = QStringLiteral("TapasAsanas_Vara");
    // Section "CURRENT" and key "cronometer" match in another case. The inner blank in
    // "TapasAsanas_ Vara" is part of the name, so that section is not found.
    const Reads looseReads = {
        {QStringLiteral("CURRENT"), QStringLiteral("cronometer"), QStringLiteral("00:01:00")},
        {summerAsanas, QStringLiteral("LAYA YOGA - Kali"), QStringLiteral("20")},
        {summerAsanas, QStringLiteral("TALASANA\u00A0")},
        {QStringLiteral("TapasAsanas_ Vara"), QStringLiteral("TALASANA")},
    };
    // Only the value after the equals sign is replaced; the key " contor " keeps its own spelling
    // and blanks. The old value " 5" keeps its leading blank when read as a string.
    QTest::newRow("names in other case and with blanks")
        << "names-case-and-blanks.ini" << QStringList({QStringLiteral(" current "), QStringLiteral("TAPASASANAS_Vara")})
        << looseReads << QStringList({current, QStringLiteral("Contor"), QStringLiteral("6")}) << QStringLiteral(" 5")
        << QByteArray(" contor = 5\r\n") << QByteArray(" contor =6\r\n");
    // The key asked for with trailing blanks matches the trimmed stored "TALASANA", and the line
    // keeps the stored spelling.
    QTest::newRow("an exercise key the profile functions wrote trimmed")
        << "names-case-and-blanks.ini" << QStringList({QStringLiteral(" current "), QStringLiteral("TAPASASANAS_Vara")})
        << looseReads << QStringList({summerAsanas, QStringLiteral("TALASANA   "), QStringLiteral("0")})
        << QStringLiteral("15") << QByteArray("TALASANA=15\r\n") << QByteArray("TALASANA=0\r\n");

    // ReadSections lists both spellings of the name. Reads and the new key both go to the first
    // section.
    QTest::newRow("of two sections of one name the first counts")
        << "duplicate-sections.ini"
        << QStringList({current, QStringLiteral("TapasName___Vara"), QStringLiteral("current")})
        << Reads({{current, QStringLiteral("Contor"), QStringLiteral("1")},
                  {QStringLiteral("TapasName___Vara"), QStringLiteral("Details"), QStringLiteral("prima")}})
        << QStringList({current, QStringLiteral("Cronometer"), QStringLiteral("00:00:30")}) << QString()
        << QByteArray("Contor=1\r\n") << QByteArray("Contor=1\r\nCronometer=00:00:30\r\n");
}

void TestIniFile::readsAndRewritesFileAsItStands()
{
    QFETCH(QString, sample);
    QFETCH(QStringList, sections);
    QFETCH(Reads, reads);
    QFETCH(QStringList, write);
    QFETCH(QString, before);
    QFETCH(QByteArray, oldBytes);
    QFETCH(QByteArray, newBytes);
    QTemporaryDir dir;
    const QString path = copyOfSample(dir, sample);
    QVERIFY(!path.isEmpty());
    const QByteArray original = readBytes(path);
    // oldBytes must occur exactly once, so the single replacement below builds the whole expected
    // file.
    QCOMPARE(original.count(oldBytes), 1);

    IniFile ini(path, romanian());
    QCOMPARE(ini.ReadSections(), sections);
    checkReads(ini, reads);
    // A null `before` means the key must not exist before the write.
    if (before.isNull())
        QVERIFY(!ini.ValueExists(write[0], write[1]));
    else
        QCOMPARE(ini.ReadString(write[0], write[1], QString()), before);

    ini.WriteString(write[0], write[1], write[2]);

    QByteArray expected = original;
    expected.replace(oldBytes, newBytes);
    QCOMPARE(readBytes(path), expected);
    // After the write, the section list and every other read are unchanged, and the new value
    // reads back.
    QCOMPARE(ini.ReadSections(), sections);
    checkReads(ini, reads);
    QCOMPARE(ini.ReadString(write[0], write[1], QString()), write[2]);
}

void TestIniFile::fileTurnsUtf16WhenACharacterDoesNotFit_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QStringList>("write");
    QTest::addColumn<QString>("expectedText");

    // "ț" with a comma below has no code in Windows-1250.
    QTest::newRow("Windows-1250")
        << "windows-1250.ini" << QStringList({autumnHeader, QStringLiteral("Details"), QStringLiteral("Învață zilnic")})
        << QStringLiteral("[Current]\r\nContor=12\r\nCronometer=00:05:30\r\n"
                          "[TapasName___Toamnă]\r\nStartDate=01.09.2023\r\nEndDate=10.10.2023\r\n"
                          "Details=Învață zilnic\r\n"
                          "[TapasAsanas_Toamnă]\r\nNAULI-KRIYA=15\r\n"
                          "LAYA YOGA - Dhumavati\u00A0=20\r\nLAYA YOGA - Kali=0x1F\r\n");
    // A lone surrogate has no UTF-8 form; the Windows-1250 lines keep their
    // characters in UTF-16.
    QTest::newRow("UTF-8 with Windows-1250 lines")
        << "mixed-utf8-windows-1250.ini" << QStringList({loneSurrogate, QStringLiteral("Key"), QStringLiteral("1")})
        << QStringLiteral("[TapasName___Meditație]\r\n; copiat din caiet \u2013 pagina 2\r\n"
                          "StartDate=01.09.2023\r\nDetails=Respirație profundă, intenții clare\r\nTitlu=ÎNCEPUT\r\n"
                          "Motto=EL ÎŞI ALEGE CALEA\r\nNota=Învăţare\r\n[Current]\r\nContor=5\r\n[")
               + loneSurrogate + QStringLiteral("]\r\nKey=1\r\n");
    // Latin beside Arabic in UTF-8 reads as clean Windows-1250 ("[TŮ±]"):
    // written as UTF-8 the section would never be found again.
    QTest::newRow("UTF-8 that would pass for Windows-1250")
        << "empty.ini" << QStringList({QStringLiteral("T\u0671"), QStringLiteral("Key"), QStringLiteral("1")})
        << QStringLiteral("[T\u0671]\r\nKey=1\r\n");
}

void TestIniFile::fileTurnsUtf16WhenACharacterDoesNotFit()
{
    QFETCH(QString, sample);
    QFETCH(QStringList, write);
    QFETCH(QString, expectedText);
    QTemporaryDir dir;
    const QString path = copyOfSample(dir, sample);
    QVERIFY(!path.isEmpty());
    IniFile ini(path);

    ini.WriteString(write[0], write[1], write[2]);

    // The whole file is rewritten as little-endian UTF-16 behind the BOM "\xFF\xFE", including the
    // lines that were not touched.
    QCOMPARE(readBytes(path), "\xFF\xFE" + utf16(expectedText));
    QCOMPARE(ini.ReadString(write[0], write[1], QString()), write[2]);
    // From now on the file is UTF-16 and stays so.
    ini.WriteInteger(current, QStringLiteral("Contor"), 99);
    QVERIFY(readBytes(path).startsWith("\xFF\xFE"));
    QCOMPARE(ini.ReadString(write[0], write[1], QString()), write[2]);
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
    // With nothing written, UpdateFile leaves a missing file missing.
    ini.UpdateFile();
    QCOMPARE(QFile::exists(path), !sample.isEmpty());

    ini.WriteInteger(current, QStringLiteral("Contor"), 1);
    // The first write makes the file: CRLF line ends and no BOM for ASCII text.
    QCOMPARE(readBytes(path), QByteArray("[Current]\r\nContor=1\r\n"));
}

void TestIniFile::readsIntegers_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<qint32>("expected");
    const qint32 fallback = 7;
    // Accepted forms are decimal with an optional sign, leading zeros and surrounding blanks, or
    // hex after 0x or 0X. Hex is read as a 32-bit pattern, so 0xFFFFFFFF gives -1 and 0x80000000
    // gives INT_MIN. Anything else gives the fallback, 7: a blank inside, a fraction, a negative
    // hex value, or a number outside 32 bits. For example, "2147483648" is INT_MAX plus one.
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
    // The value is written as raw bytes, so the reader sees exactly the text in the row.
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
    // Integers are always stored in decimal, never as hex, and read back to the same value.
    QCOMPARE(readBytes(ini.fileName()), "[Current]\r\nContor=" + stored + "\r\n");
    QCOMPARE(ini.ReadInteger(current, QStringLiteral("Contor"), 7), value);
}

void TestIniFile::writesDatesAndTimesInRegionalFormat_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("storedDate");
    QTest::addColumn<QString>("storedTime");
    // Each locale stores the date and time as its row shows, 12-hour with a marker for en_US, and
    // reads them back to the exact same number.
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("12/31/2023")
                           << QStringLiteral("1:05:09 PM");
    QTest::newRow("ro_RO, decimal comma")
        << QLocale(QLocale::Romanian, QLocale::Romania) << QStringLiteral("31.12.2023") << QStringLiteral("13:05:09");
    QTest::newRow("C") << QLocale::c() << QStringLiteral("31 Dec 2023") << QStringLiteral("13:05:09");
    QTest::newRow("sq_AL, zone after a comma") << QLocale(QLocale::Albanian, QLocale::Albania)
                                               << QStringLiteral("31.12.2023") << QStringLiteral("1:05:09 E PASDITES");
    QTest::newRow("ca_ES, zone in parentheses")
        << QLocale(QLocale::Catalan, QLocale::Spain) << QStringLiteral("31/12/2023") << QStringLiteral("13:05:09");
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
    // A value that does not parse in the locale gives the fallback 1234.5. For example,
    // "31.12.2023" is rejected under en_US, and "13:05:09" is rejected there too because it lacks
    // AM or PM.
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
    // Text without CR or LF is stored as it stands, with blanks, equals signs, brackets,
    // semicolons and backslashes intact.
    QTest::newRow("plain") << QStringLiteral("Practică zilnică") << QStringLiteral("Details=Practică zilnică");
    QTest::newRow("empty") << QString() << QStringLiteral("Details=");
    QTest::newRow("blanks kept") << QStringLiteral("  abc  ") << QStringLiteral("Details=  abc  ");
    QTest::newRow("backslashes stay plain")
        << QStringLiteral("C:\\Yoga\\new") << QStringLiteral("Details=C:\\Yoga\\new");
    QTest::newRow("equals, brackets, semicolon")
        << QStringLiteral("a=b [x] ;c") << QStringLiteral("Details=a=b [x] ;c");
    QTest::newRow("3000 characters") << long3000 << QStringLiteral("Details=") + long3000;
    // Text holding CR or LF is stored after a "\:" marker. Each backslash is doubled, LF becomes
    // \n and CR becomes \r, so the value stays on one line.
    QTest::newRow("lines") << QStringLiteral("Ziua 1\nZiua 2") << QStringLiteral("Details=\\:Ziua 1\\nZiua 2");
    QTest::newRow("CRLF and lone CR") << QStringLiteral("a\r\nb\rc") << QStringLiteral("Details=\\:a\\r\\nb\\rc");
    QTest::newRow("lines with backslashes")
        << QStringLiteral("C:\\n\\\nend\\") << QStringLiteral("Details=\\:C:\\\\n\\\\\\nend\\\\");
    // Text that already starts with "\:" is escaped too; otherwise reading it back would undo
    // escapes that were never made.
    QTest::newRow("starts like an escaped value")
        << QStringLiteral("\\:x\\n") << QStringLiteral("Details=\\:\\\\:x\\\\n");
    QTest::newRow("injected section and key") << QStringLiteral("x\n[Current]\nContor=99\n[Evil]")
                                              << QStringLiteral("Details=\\:x\\n[Current]\\nContor=99\\n[Evil]");
    QTest::newRow("3000 characters in lines")
        << long3000 + QStringLiteral("\n\n") + long3000
        << QStringLiteral("Details=\\:") + long3000 + QStringLiteral("\\n\\n") + long3000;
}

void TestIniFile::textsRoundTripOnOneLine()
{
    QFETCH(QString, value);
    QFETCH(QString, storedLine);
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("user.data")));
    const QString header = QStringLiteral("TapasName___Yoga");
    // Details goes between two other keys, so the whole-file check below shows an escaped value
    // cannot break into its neighbours.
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

void TestIniFile::namesMatchAsTheProfileFunctionsDo()
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("user.data")));
    const QString asanas = QStringLiteral("TapasAsanas_Vară");
    const QString nauli = QStringLiteral("NAULI-KRIYA   ");
    const QString dhumavati = QStringLiteral("LAYA YOGA - Dhumavati\u00A0");

    // New keys and sections keep their exact text.
    ini.WriteInteger(asanas, nauli, 15);
    ini.WriteInteger(asanas, dhumavati, 20);
    ini.WriteInteger(QStringLiteral("TapasAsanas_"), nauli, 1);
    // A no-break space is no blank, and only ASCII letters fold: new entries.
    ini.WriteInteger(asanas, QStringLiteral("LAYA YOGA - Dhumavati"), 21);
    ini.WriteInteger(QStringLiteral("TapasAsanas_VARĂ"), nauli, 2);
    // The same names spelt more loosely: replaced in place.
    ini.WriteInteger(QStringLiteral(" tapasasanas_vară "), QStringLiteral("nauli-kriya"), 16);
    // "TapasAsanas_ " trims to "TapasAsanas_", and the tab around the key counts as a blank, so
    // this write replaces the value 1 and keeps the key's first spelling.
    ini.WriteInteger(QStringLiteral("TapasAsanas_ "), QStringLiteral(" NAULI-KRIYA\t"), 3);

    // Every replaced line keeps the spelling it was first written with; only its value changes.
    QCOMPARE(QString::fromUtf8(readBytes(ini.fileName())),
             QStringLiteral("[TapasAsanas_Vară]\r\nNAULI-KRIYA   =16\r\nLAYA YOGA - Dhumavati\u00A0=20\r\n"
                            "LAYA YOGA - Dhumavati=21\r\n"
                            "[TapasAsanas_]\r\nNAULI-KRIYA   =3\r\n"
                            "[TapasAsanas_VARĂ]\r\nNAULI-KRIYA   =2\r\n"));
    QVERIFY(ini.ValueExists(asanas, QStringLiteral("NAULI-KRIYA")));
    QVERIFY(ini.ValueExists(QStringLiteral("TAPASASANAS_Vară"), QStringLiteral("Nauli-Kriya ")));
    QVERIFY(!ini.ValueExists(QStringLiteral("TapasAsanas_ Vară"), nauli));
    QVERIFY(!ini.ValueExists(asanas, QStringLiteral("NAULI KRIYA")));
    QCOMPARE(ini.ReadInteger(asanas, dhumavati, -1), 20);
    // Without the no-break space, an uppercase spelling finds the entry holding 21, not the one
    // holding 20.
    QCOMPARE(ini.ReadInteger(asanas, QStringLiteral("LAYA YOGA - DHUMAVATI"), -1), 21);

    // Values keep their blanks; numbers and times read through them.
    QVERIFY(QFile::remove(ini.fileName()));
    QVERIFY(!copyOfSample(dir, QStringLiteral("names-case-and-blanks.ini")).isEmpty());
    QCOMPARE(ini.ReadString(current, QStringLiteral("Contor"), QString()), QStringLiteral(" 5"));
    // ReadString keeps the leading blank in " 5", while ReadInteger and ReadTime read through the
    // blanks.
    QCOMPARE(ini.ReadInteger(current, QStringLiteral("Contor"), -1), 5);
    QCOMPARE(ini.ReadTime(current, QStringLiteral("Cronometer"), -1), DateTimeValue::fromTime(QTime(0, 1)));
}

void TestIniFile::unsafeNamesAreRefused_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    const QString header = QStringLiteral("TapasName___");
    // Each row is a name that would break the line structure: an equals sign in a key, a line
    // break, or a key that would read as a section header or a comment.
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
        // The write must throw AppError, whose message is a fixed text followed by the file's
        // absolute native path, and the file must not change at all.
        ini.WriteInteger(section, key, 99);
        QFAIL("the write was accepted");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), QStringLiteral("Nu se poate scrie în ") + nativeAbsolute(ini.fileName()));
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

    // The section with a trailing blank is listed as written. "stray" comes before any section,
    // and a line without an equals sign is no key, so neither can be read.
    QCOMPARE(ini.ReadSections(), QStringList({current, QStringLiteral("Unknown"), summer}));
    QVERIFY(!ini.ValueExists(current, QStringLiteral("stray")));
    QVERIFY(!ini.ValueExists(current, QStringLiteral("a line without an equals sign")));

    ini.WriteInteger(current, QStringLiteral("Contor"), 4);
    ini.WriteTime(current, QStringLiteral("Cronometer"), 0);
    ini.WriteString(summer, QStringLiteral("Details"), QStringLiteral("nou"));
    ini.WriteString(summer, QStringLiteral("EndDate"), QStringLiteral("x"));
    ini.WriteString(QStringLiteral("Added"), QStringLiteral("Key"), QStringLiteral("v"));

    // Comments, blank lines, unknown sections and lines without an equals sign all stay. EndDate
    // is added after Details but before the blank line, and the new section goes at the end. A
    // time of 0 is stored as 00:00:00.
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

void TestIniFile::removalTakesOnlyItsLines_data()
{
    // What to remove: "section", "section|section" or "section/key"; before and after as bytes.
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray yoga = "[TapasName___Yoga]\r\nStartDate=01.07.2024\r\n; kept by hand\r\n\r\n"
                            "[TapasAsanas_Yoga]\r\nTALASANA   =10\r\n";
    QTest::newRow("a programme's header between others")
        << QStringLiteral("TapasName___Yoga") << "[Current]\r\nContor=3\r\n" + yoga + "[Other]\r\nx=1"
        << QByteArray("[Current]\r\nContor=3\r\n[TapasAsanas_Yoga]\r\nTALASANA   =10\r\n[Other]\r\nx=1");
    // Removal matches names without regard to blanks and ASCII case, as reads do.
    QTest::newRow("the last section, spelt loosely")
        << QStringLiteral(" tapasasanas_YOGA ") << "[Current]\r\nContor=3\r\n" + yoga
        << QByteArray("[Current]\r\nContor=3\r\n[TapasName___Yoga]\r\nStartDate=01.07.2024\r\n; kept by hand\r\n\r\n");
    QTest::newRow("a programme's two sections at once")
        << QStringLiteral("TapasName___Yoga|TapasAsanas_Yoga") << "[Current]\r\nContor=3\r\n" + yoga + "[Other]\r\nx=1"
        << QByteArray("[Current]\r\nContor=3\r\n[Other]\r\nx=1");
    // Removal takes every section with the name, while reads and writes use only the first one.
    QTest::newRow("every section of the name")
        << QStringLiteral("TapasName___Yoga")
        << QByteArray("[TapasName___Yoga]\nA=1\n[Current]\nContor=3\n[TapasName___Yoga]\nB=2\n")
        << QByteArray("[Current]\nContor=3\n");
    QTest::newRow("the original's code page stays")
        << QStringLiteral("TapasName___Tapas de vară")
        << QByteArray("[Current]\r\nContor=12\r\n[TapasName___Tapas de var\xE3]\r\nDetails=Diminea\xFE"
                      "a\r\n"
                      "[TapasAsanas_Tapas de var\xE3]\r\nNAULI-KRIYA   =30\r\n")
        << QByteArray("[Current]\r\nContor=12\r\n[TapasAsanas_Tapas de var\xE3]\r\nNAULI-KRIYA   =30\r\n");
    QTest::newRow("UTF-16 stays UTF-16")
        << QStringLiteral("TapasAsanas_Ana")
        << "\xFF\xFE" + utf16(QStringLiteral("[TapasAsanas_Ana]\r\nA=1\r\n[Current]\r\nTapas=Ană\r\n"))
        << "\xFF\xFE" + utf16(QStringLiteral("[Current]\r\nTapas=Ană\r\n"));
    QTest::newRow("one key") << QStringLiteral("Current/Tapas")
                             << QByteArray("[Current]\r\nContor=3\r\nTapas=Yoga\r\nCronometer=x\r\n")
                             << QByteArray("[Current]\r\nContor=3\r\nCronometer=x\r\n");
    // Removing an unterminated last line keeps the line end of the line before it.
    QTest::newRow("one key, the file's last line")
        << QStringLiteral("Current/ tapas") << QByteArray("[Current]\r\nContor=3\r\nTapas=Yoga")
        << QByteArray("[Current]\r\nContor=3\r\n");
}

void TestIniFile::removalTakesOnlyItsLines()
{
    QFETCH(QString, removed);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.data"));
    writeBytes(path, before);
    IniFile ini(path, romanian());
    if (removed.contains(QLatin1Char('/')))
        ini.DeleteKey(removed.section(QLatin1Char('/'), 0, 0), removed.section(QLatin1Char('/'), 1));
    else
        ini.EraseSections(removed.split(QLatin1Char('|')));
    QCOMPARE(readBytes(path), after);
    // Replacing the file leaves no "user.data.tmp" or other extra file behind, hidden ones
    // included.
    QVERIFY(!QDir(dir.path()).entryList(QDir::Files).contains(QStringLiteral("user.data.tmp")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestIniFile::removalOfWhatIsMissingWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.data"));
    IniFile ini(path);
    // No file: none is made.
    ini.EraseSections({QStringLiteral("TapasName___Yoga")});
    ini.DeleteKey(current, QStringLiteral("Tapas"));
    // Removing from a missing file does not create one.
    QVERIFY(!QFile::exists(path));

    // Nothing to remove: the file is not replaced.
    writeBytes(path, "[Current]\r\nContor=3\r\n[TapasName___Yoga2]\r\nA=1\r\n");
    const QDateTime written = QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
    const auto inode = QFileInfo(path).metadataChangeTime();
    // The 20 ms pause makes any rewrite show up as a new modification or change time.
    QThread::msleep(20);
    ini.EraseSections({QStringLiteral("TapasName___Yoga"), QStringLiteral("TapasAsanas_Yoga")});
    ini.DeleteKey(current, QStringLiteral("Tapas"));
    ini.DeleteKey(QStringLiteral("Missing"), QStringLiteral("Contor"));
    QCOMPARE(readBytes(path), QByteArray("[Current]\r\nContor=3\r\n[TapasName___Yoga2]\r\nA=1\r\n"));
    QCOMPARE(QFileInfo(path).fileTime(QFileDevice::FileModificationTime), written);
    QCOMPARE(QFileInfo(path).metadataChangeTime(), inode);

    // A file that cannot be read is refused, and kept.
#ifdef Q_OS_UNIX
    if (::geteuid() != 0) {
        // The file is made write-only, so it cannot be read; EraseSections must throw and leave
        // the file in place.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        QVERIFY_THROWS_EXCEPTION(AppError, ini.EraseSections({QStringLiteral("TapasName___Yoga2")}));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
#endif
}

void TestIniFile::changedWriteOnlyReplacesForAnotherValue_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QByteArray>("after");
    // Only a new value, or a key not yet present, rewrites the file. The same value under a key
    // spelt in another case, or an empty value kept empty, leaves the file's change time as it
    // was.
    const QByteArray before("[Astro]\r\nPlace=Sibiu\r\nEmpty=\r\n");
    QTest::newRow("the same value") << "Place"
                                    << "Sibiu" << false << before;
    QTest::newRow("the same key in other case") << "PLACE"
                                                << "Sibiu" << false << before;
    QTest::newRow("an empty value kept empty") << "Empty"
                                               << "" << false << before;
    QTest::newRow("another value") << "Place"
                                   << "Brașov" << true << QByteArray("[Astro]\r\nPlace=Bra\xC8\x99ov\r\nEmpty=\r\n");
    // A missing key is added even when its value is empty.
    QTest::newRow("a missing key, even empty")
        << "Zone"
        << "" << true << QByteArray("[Astro]\r\nPlace=Sibiu\r\nEmpty=\r\nZone=\r\n");
}

void TestIniFile::changedWriteOnlyReplacesForAnotherValue()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, replaced);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.data"));
    writeBytes(path, "[Astro]\r\nPlace=Sibiu\r\nEmpty=\r\n");
    const QDateTime changed = QFileInfo(path).metadataChangeTime();
    QThread::msleep(20);

    IniFile(path).WriteChangedString(QStringLiteral("Astro"), key, value);

    QCOMPARE(readBytes(path), after);
    QCOMPARE(QFileInfo(path).metadataChangeTime() != changed, replaced);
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
        // The limit lives only inside these braces, so it is lifted before the message check and
        // before the retry.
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
    QCOMPARE(message, QStringLiteral("Nu se poate scrie în ") + nativeAbsolute(path));
    // When the write fails for size, the file on disk keeps its old bytes in full.
    if (!before.isEmpty())
        QCOMPARE(readBytes(path), before);

    if (cause == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("user.data")));
    } else if (cause == QLatin1String("parent")) {
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("app"))));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("app")));
    }
    // A failed write leaves no lasting state; this write, with the cause gone, succeeds and reads
    // back.
    ini.WriteInteger(current, QStringLiteral("Contor"), 7);
    QCOMPARE(ini.ReadInteger(current, QStringLiteral("Contor"), -1), 7);
}

void TestIniFile::killedWriterNeverLeavesTornFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.data"));
    // 20000 characters of Details make each rewrite large enough to be killed partway through.
    const int detailsLength = 20000;
    const QStringList sections = {current, QStringLiteral("TapasName___Yoga"), QStringLiteral("TapasAsanas_Yoga")};
    const QRegularExpression details(QStringLiteral("^x{%1}[0-9]+$").arg(detailsLength));
    // A fixed seed gives the same sequence of delays on every run.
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
        // A file cut short would fail these checks: it must end in CRLF, list exactly the three
        // sections, and hold Details as 20000 x's followed by digits.
        QVERIFY(bytes.endsWith("\r\n"));
        const IniFile ini(path, RegionalSettings(QLocale::c()));
        QCOMPARE(ini.ReadSections(), sections);
        QVERIFY(ini.ReadInteger(current, QStringLiteral("Contor"), -1) > 0);
        QVERIFY(ini.ReadTime(current, QStringLiteral("Cronometer"), -1) >= 0);
        QVERIFY(ini.ReadString(sections[1], QStringLiteral("Details"), QString()).contains(details));
        QVERIFY(ini.ReadInteger(sections[2], QStringLiteral("NAULI-KRIYA   "), -1) > 0);
    }
}

void TestIniFile::writersInTwoProcessesKeepEveryKey()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.data"));
    writeBytes(path, "[Current]\r\nContor=4\r\n");
    const int count = 300;
    QProcess first;
    QProcess second;
    // Two writers add 300 keys each, prefixed "a" and "b", to the same file at the same time.
    first.start(QStringLiteral(INI_WRITER_PATH), {path, QStringLiteral("a"), QString::number(count)});
    second.start(QStringLiteral(INI_WRITER_PATH), {path, QStringLiteral("b"), QString::number(count)});
    for (QProcess *writer : {&first, &second}) {
        QVERIFY2(writer->waitForFinished(120000), qPrintable(writer->errorString()));
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer->exitCode(), 0);
    }
    const IniFile ini(path, RegionalSettings(QLocale::c()));
    for (const QString &prefix : {QStringLiteral("a"), QStringLiteral("b")}) {
        for (int n = 1; n <= count; ++n)
            QCOMPARE(ini.ReadInteger(QStringLiteral("Keys"), prefix + QString::number(n), -1), n);
    }
    QCOMPARE(ini.ReadInteger(current, QStringLiteral("Contor"), -1), 4);
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

void TestIniFile::lostKeysAreWrittenBack_data()
{
    // What another program leaves where the file was; null when it is gone.
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<bool>("told");
    QTest::addColumn<QStringList>("kept"); // section/key=value read afterwards
    QTest::newRow("gone") << QByteArray() << true
                          << QStringList{"Current/Contor=5", "Current/Tapas=Yoga", "TapasAsanas_Yoga/TALASANA=15"};
    QTest::newRow("replaced by another file")
        << QByteArray("[Other]\r\nKey=1\r\n") << true
        << QStringList{"Other/Key=1", "Current/Contor=5", "TapasAsanas_Yoga/TALASANA=15"};
    QTest::newRow("changed, values of its own kept")
        << QByteArray("[Current]\r\nContor=9\r\nTapas=Seara\r\n") << true
        << QStringList{"Current/Contor=5", "Current/Tapas=Seara", "TapasAsanas_Yoga/TALASANA=15"};
    // When every key it knew is still on disk, the notice does not run, and the other writer's
    // New=1 stays.
    QTest::newRow("keys added by another writer") << QByteArray("[Current]\r\nContor=4\r\nTapas=Yoga\r\nNew=1\r\n"
                                                                "[TapasAsanas_Yoga]\r\nTALASANA=15\r\n")
                                                  << false << QStringList{"Current/New=1", "Current/Contor=5"};
}

void TestIniFile::lostKeysAreWrittenBack()
{
    QFETCH(QByteArray, left);
    QFETCH(bool, told);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.data"));
    writeBytes(path, "[Current]\r\nContor=4\r\nTapas=Yoga\r\n[TapasAsanas_Yoga]\r\nTALASANA=15\r\n");
    IniFile ini(path, RegionalSettings(QLocale::c()));
    int notices = 0;
    ini.SetWrittenBackNotice([&notices] { ++notices; });
    // The read makes this IniFile see the file's keys before the file is replaced under it.
    QCOMPARE(ini.ReadString(current, QStringLiteral("Tapas"), QString()), QStringLiteral("Yoga"));

    QVERIFY(QFile::remove(path));
    if (!left.isNull())
        writeBytes(path, left);
    ini.WriteInteger(current, QStringLiteral("Contor"), 5);
    QCOMPARE(notices, told ? 1 : 0);
    const IniFile after(path, RegionalSettings(QLocale::c()));
    for (const QString &entry : kept) {
        const QString section = entry.section(QLatin1Char('/'), 0, 0);
        const QString key = entry.section(QLatin1Char('/'), 1).section(QLatin1Char('='), 0, 0);
        QCOMPARE(after.ReadString(section, key, QStringLiteral("-")), entry.section(QLatin1Char('='), 1));
    }
    // Said once: the next write finds everything in place.
    ini.WriteInteger(current, QStringLiteral("Contor"), 6);
    QCOMPARE(notices, told ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
