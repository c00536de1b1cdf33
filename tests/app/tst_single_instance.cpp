// One running program per data folder: the real program started on a folder
// that is taken, on another folder, and after the holder of the lock died.

#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// A copy of the program in a folder of its own, which is then its data folder.
struct ProgramFolder
{
    QTemporaryDir dir;
    QString program = dir.filePath(QStringLiteral("dhivoro"));

    ProgramFolder() { QVERIFY(QFile::copy(QStringLiteral(DHIVORO_PATH), program)); }

    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    std::unique_ptr<QProcess> start() const
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Nothing listens there: the start-up place search fails at once.
        environment.insert(QStringLiteral("DHIVORO_GEOCODING_URL"), QStringLiteral("https://127.0.0.1:9"));
        process->setProcessEnvironment(environment);
        process->start(program, {});
        return process;
    }

    // Whether a running program holds the folder's lock.
    bool locked() const { return QFile::exists(dir.filePath(QStringLiteral("dhivoro.lock"))); }
};

// Whether the process has ended, waiting for it a while (it may have ended already).
bool ended(QProcess &process)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(10000);
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondStartRaisesTheFirstAndEnds()
    {
        ProgramFolder folder;
        SingleInstance first(folder.dir.path());
        QVERIFY(first.Claim());
        QWidget window;
        window.showMinimized();
        connect(&first, &SingleInstance::RaiseRequested, &window, [&window] { BringToFront(&window); });
        QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
        const QStringList before = folder.entries();

        const auto second = folder.start();
        // The request is answered while the second start waits for it.
        QTRY_COMPARE_WITH_TIMEOUT(raised.size(), 1, 10000);
        QVERIFY(ended(*second));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
        QVERIFY(window.isVisible());
        // Nothing written.
        QCOMPARE(folder.entries(), before);
    }

    void twoProgramsOnOneFolder()
    {
        ProgramFolder folder;
        const auto first = folder.start();
        QTRY_VERIFY_WITH_TIMEOUT(folder.locked(), 10000);
        const auto second = folder.start();
        QVERIFY(ended(*second));
        QCOMPARE(second->exitCode(), 0);
        // The first goes on.
        QTest::qWait(500);
        QCOMPARE(first->state(), QProcess::Running);
        first->terminate();
        QVERIFY(ended(*first));
        QCOMPARE(first->exitCode(), 0);
        QVERIFY(!folder.locked());
    }

    void anotherFolderIsIndependent()
    {
        ProgramFolder taken;
        SingleInstance first(taken.dir.path());
        QVERIFY(first.Claim());
        ProgramFolder other;
        const auto program = other.start();
        QTRY_VERIFY_WITH_TIMEOUT(other.locked(), 10000);
        QTest::qWait(500);
        QCOMPARE(program->state(), QProcess::Running);
        program->terminate();
        QVERIFY(ended(*program));
    }

    void lockOfADeadHolderIsTakenOver()
    {
        ProgramFolder folder;
        const auto crashed = folder.start();
        QTRY_VERIFY_WITH_TIMEOUT(folder.locked(), 10000);
        crashed->kill();
        QVERIFY(ended(*crashed));
        QVERIFY(folder.locked());

        SingleInstance next(folder.dir.path());
        QVERIFY(next.Claim());
        // And it answers a later start in turn.
        QSignalSpy raised(&next, &SingleInstance::RaiseRequested);
        const auto later = folder.start();
        QTRY_COMPARE_WITH_TIMEOUT(raised.size(), 1, 10000);
        QVERIFY(ended(*later));
        QCOMPARE(later->exitCode(), 0);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
