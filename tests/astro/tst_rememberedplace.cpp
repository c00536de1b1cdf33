#include "tests/TestFiles.h"

#include "astro/RememberedPlace.h"
#include "astro/ZoneSummerTime.h"
#include "tapas/IniFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
const QString bucharestEntry =
    QStringLiteral("GMT+02:00 București, Athens, Helsinki, Istanbul, Cairo, Eastern Europe, Harare, Pretoria, Israel");
const QString sydneyEntry =
    QStringLiteral("GMT+10:00 Brisbane, Melbourne, Sydney, Guam, Port Moresby, Vladivostok, Hobart");
} // namespace

// The place kept in the user data file's section "Astro".
class TestRememberedPlace : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void withoutTheSectionThereIsNoPlace_data();
    void withoutTheSectionThereIsNoPlace();
    void savedPlaceIsWrittenAsOthersReadIt();
    void savedPlaceComesBack();
    void badValueFallsBackAlone_data();
    void badValueFallsBackAlone();
    void equalWhenTheFileWouldNotChange();

private:
    QString userData() const { return QDir(m_folder->path()).filePath(QStringLiteral("user.data")); }
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestRememberedPlace::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestRememberedPlace::withoutTheSectionThereIsNoPlace_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("file of the original program") << readBytes(QFINDTESTDATA("../data/tapas/original-user.data"));
    QTest::newRow("keys of the section under another") << QByteArray("[Current]\r\nLatitude=10\r\nPlace=X\r\n");
}

void TestRememberedPlace::withoutTheSectionThereIsNoPlace()
{
    QFETCH(QByteArray, bytes);
    if (!bytes.isEmpty())
        writeBytes(userData(), bytes);
    const IniFile ini(userData());
    QVERIFY(!RememberedPlace::Load(ini).has_value());
    // Nothing was written: a new user's folder stays empty.
    QCOMPARE(QFileInfo::exists(userData()), !bytes.isEmpty());
}

void TestRememberedPlace::savedPlaceIsWrittenAsOthersReadIt()
{
    // Keys of the other sections stay as they were.
    writeBytes(userData(), "[Current]\r\nContor=12\r\n");
    IniFile ini(userData());
    RememberedPlace cluj;
    cluj.latitude = 46.77;
    cluj.longitude = 23.59;
    cluj.timeZone = bucharestEntry;
    cluj.summerTimeByHand = true;
    cluj.summerTime = 2;
    cluj.place = QStringLiteral("Cluj-Napoca, România");
    cluj.Save(ini);

    const QString text = QString::fromUtf8(readBytes(userData()));
    QVERIFY2(text.contains("[Current]\r\nContor=12\r\n"), qPrintable(text));
    QVERIFY2(text.contains("[Astro]\r\nLatitude=46.77\r\nLongitude=23.59\r\nTimeZone=" + bucharestEntry
                           + "\r\nSummerTimeByHand=1\r\nSummerTime=2\r\nPlace=Cluj-Napoca, România\r\n"),
             qPrintable(text));

    RememberedPlace south = RememberedPlace::Defaults();
    south.latitude = -33.868800000000002;
    south.longitude = 151.2093;
    south.Save(ini);
    QCOMPARE(ini.ReadString("Astro", "Latitude", {}), "-33.8688");
    RememberedPlace bucharest = RememberedPlace::Defaults();
    bucharest.Save(ini);
    // Fifteen significant digits and a point, whatever the user's settings.
    QCOMPARE(ini.ReadString("Astro", "Latitude", {}), "44.4366666666667");
    QCOMPARE(ini.ReadString("Astro", "Longitude", {}), "26.1286111111111");
}

void TestRememberedPlace::savedPlaceComesBack()
{
    RememberedPlace sydney;
    sydney.latitude = -33.8688;
    sydney.longitude = 151.2093;
    sydney.timeZone = sydneyEntry;
    sydney.summerTime = 1;
    sydney.place = QStringLiteral("Sydney NSW, Australia");
    {
        IniFile ini(userData());
        sydney.Save(ini);
    }
    const std::optional<RememberedPlace> loaded = RememberedPlace::Load(IniFile(userData()));
    QVERIFY(loaded.has_value());
    QCOMPARE(loaded->latitude, -33.8688);
    QCOMPARE(loaded->longitude, 151.2093);
    QCOMPARE(loaded->timeZone, sydneyEntry);
    QCOMPARE(loaded->summerTimeByHand, false);
    QCOMPARE(loaded->summerTime, 1);
    QCOMPARE(loaded->place, "Sydney NSW, Australia");

    // Saving what the file holds replaces nothing; one key changed is written.
    const auto fileIdentity = [this] {
        struct stat info
        { };
        return ::stat(QFile::encodeName(userData()).constData(), &info) == 0 ? qint64(info.st_ino) : -1;
    };
    const qint64 before = fileIdentity();
    IniFile ini(userData());
    loaded->Save(ini);
    QCOMPARE(fileIdentity(), before);
    RememberedPlace changed = *loaded;
    changed.summerTime = 0;
    changed.Save(ini);
    QVERIFY(fileIdentity() != before);
    QCOMPARE(RememberedPlace::Load(ini)->summerTime, 0);
}

void TestRememberedPlace::badValueFallsBackAlone_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("field");
    QTest::newRow("latitude with a comma") << QByteArray("Latitude=46,77") << "latitude";
    QTest::newRow("latitude beyond the pole") << QByteArray("Latitude=90.5") << "latitude";
    QTest::newRow("latitude not a number") << QByteArray("Latitude=nan") << "latitude";
    QTest::newRow("latitude empty") << QByteArray("Latitude=") << "latitude";
    QTest::newRow("longitude beyond 180") << QByteArray("Longitude=-181") << "longitude";
    QTest::newRow("longitude infinite") << QByteArray("Longitude=inf") << "longitude";
    QTest::newRow("longitude in DMS") << QByteArray("Longitude=23 35 24") << "longitude";
    QTest::newRow("entry not in the list") << QByteArray("TimeZone=GMT+02:00 Cluj") << "timeZone";
    QTest::newRow("the list's empty entry") << QByteArray("TimeZone=") << "timeZone";
    QTest::newRow("by hand neither 0 nor 1") << QByteArray("SummerTimeByHand=2") << "summerTimeByHand";
    QTest::newRow("summer time beyond 2") << QByteArray("SummerTime=3") << "summerTime";
    QTest::newRow("summer time negative") << QByteArray("SummerTime=-1") << "summerTime";
    QTest::newRow("summer time words") << QByteArray("SummerTime=one") << "summerTime";
}

void TestRememberedPlace::badValueFallsBackAlone()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, field);
    // A whole section of good values, then the bad one written over its key.
    QByteArray bytes = "[Astro]\r\nLatitude=46.77\r\nLongitude=23.59\r\nTimeZone=" + sydneyEntry.toUtf8()
                       + "\r\nSummerTimeByHand=1\r\nSummerTime=0\r\nPlace=Cluj\r\n";
    const QByteArray key = line.left(line.indexOf('=') + 1);
    const int start = bytes.indexOf("\n" + key) + 1;
    bytes.replace(start, bytes.indexOf("\r\n", start) - start, line);
    writeBytes(userData(), bytes);

    const std::optional<RememberedPlace> loaded = RememberedPlace::Load(IniFile(userData()));
    QVERIFY(loaded.has_value());
    const RememberedPlace defaults = RememberedPlace::Defaults();
    QCOMPARE(loaded->latitude, field == "latitude" ? defaults.latitude : 46.77);
    QCOMPARE(loaded->longitude, field == "longitude" ? defaults.longitude : 23.59);
    QCOMPARE(loaded->timeZone, field == "timeZone" ? defaults.timeZone : sydneyEntry);
    QCOMPARE(loaded->summerTimeByHand, field == "summerTimeByHand" ? defaults.summerTimeByHand : true);
    QCOMPARE(loaded->summerTime, field == "summerTime" ? defaults.summerTime : 0);
    QCOMPARE(loaded->place, "Cluj");
}

void TestRememberedPlace::equalWhenTheFileWouldNotChange()
{
    const RememberedPlace bucharest = RememberedPlace::Defaults();
    QCOMPARE(bucharest.timeZone, bucharestEntry);
    RememberedPlace readBack = bucharest;
    // What the file gives back: the same fifteen digits, another double.
    readBack.latitude = 44.4366666666667;
    QVERIFY(readBack.latitude != bucharest.latitude);
    QVERIFY(readBack == bucharest);
    readBack.latitude = 44.43667;
    QVERIFY(readBack != bucharest);
    readBack = bucharest;
    readBack.place = "București";
    QVERIFY(readBack != bucharest);
    readBack = bucharest;
    readBack.summerTimeByHand = true;
    QVERIFY(readBack != bucharest);
}

QTEST_MAIN(TestRememberedPlace)
#include "tst_rememberedplace.moc"
