/*
 * Tests ChooseDataFolder, which decides where user data lives from the program's folder, whether
 * that folder is writable, and a user folder to fall back on. It also tests UserDataFolder, which
 * applies that rule with the system's real location. Table rows pair a folder and a writability
 * flag with the expected answer. Folders under /usr or /opt, and folders that are not writable, go
 * to the user folder; other folders keep the data beside the program.
 */
#include "app/DataFolder.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void choosesWhereUserDataLives_data();
    void choosesWhereUserDataLives();
    void asksTheSystem();
};

void TestDataFolder::choosesWhereUserDataLives_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("expected");
    // The same path is passed as the fallback at the call below, so the rows that expect it
    // compare equal.
    const QString user = QStringLiteral("/home/ana/.local/share/Dhivoro");
    // Each row carries a test name, the program folder, its writability and the expected folder.
    const auto row = [&](const char *name, const char *folder, bool writable, const QString &expected) {
        QTest::newRow(name) << QString::fromLatin1(folder) << writable << expected;
    };
    // Installed programs, whoever runs them (root may write there).
    row("/usr/bin, root", "/usr/bin", true, user);
    row("/usr/bin, a user", "/usr/bin", false, user);
    row("/usr/local/bin, root", "/usr/local/bin", true, user);
    row("/usr itself", "/usr", true, user);
    row("/opt/dhivoro/bin, root", "/opt/dhivoro/bin", true, user);
    row("/opt itself", "/opt", true, user);
    // A trailing slash does not stop the folder counting as installed.
    row("/usr, trailing slash", "/usr/local/bin/", true, user);
    // A path that climbs up through ".." and lands in /usr counts as installed.
    row("climbs back into /usr", "/home/ana/../../usr/bin", true, user);
    // Copied or unpacked programs keep their data beside them when they may.
    row("home folder", "/home/ana/Dhivoro", true, QStringLiteral("/home/ana/Dhivoro"));
    row("home folder, read-only", "/home/ana/Dhivoro", false, user);
    // Only whole path components from the root count, so /usrdata, /optional and a usr folder
    // under /tmp are not install locations.
    row("name only begins with usr", "/usrdata/dhivoro", true, QStringLiteral("/usrdata/dhivoro"));
    row("name only begins with opt", "/optional/dhivoro", true, QStringLiteral("/optional/dhivoro"));
    row("usr below another folder", "/tmp/stage/usr/bin", true, QStringLiteral("/tmp/stage/usr/bin"));
    // A path that climbs out of /usr is not installed, and it comes back exactly as given, without
    // being normalised.
    row("climbs out of /usr", "/usr/../home/ana", true, QStringLiteral("/usr/../home/ana"));
}

void TestDataFolder::choosesWhereUserDataLives()
{
    QFETCH(QString, programFolder);
    QFETCH(bool, writable);
    QFETCH(QString, expected);
    QCOMPARE(ChooseDataFolder(programFolder, writable, QStringLiteral("/home/ana/.local/share/Dhivoro")), expected);
}

void TestDataFolder::asksTheSystem()
{
    // A fresh temporary folder is writable and lies outside /usr and /opt, so the data stays
    // beside the program.
    QTemporaryDir unpacked;
    QVERIFY(unpacked.isValid());
    QCOMPARE(UserDataFolder(unpacked.path()), unpacked.path());
    // Installed, the data goes to the user's folder, even for root.
    QCOMPARE(UserDataFolder(QStringLiteral("/usr/bin")),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

// No widgets are needed, but QStandardPaths still relies on the core application object that this
// macro creates.
QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_data_folder.moc"
