/*
 * Checks that five alarms with no reachable sound service give one warning, not five, and that the
 * alarm falls back to the bell. When built with libcanberra, it also checks that the library loads
 * on the first alarm rather than at startup. Warnings are collected only while the message handler
 * is installed around the play calls.
 */
#include "session/AlarmSound.h"

#include <QFile>
#include <QStringList>
#include <QTest>

namespace {

QStringList warnings;

// Keeps only warnings, in the file-level list the test inspects afterwards.
void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

#ifdef DHIVORO_HAVE_CANBERRA
bool soundLibraryMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Looks for the library's file in this process's own memory map.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libcanberra.so");
}
#endif

} // namespace

class TestAlarmSound : public QObject
{
    Q_OBJECT

private slots:
    void saysOnceWhenNoSoundServiceAnswers();
};

void TestAlarmSound::saysOnceWhenNoSoundServiceAnswers()
{
    // A sound library driver that does not exist: no sound service answers,
    // whatever this machine has.
    qputenv("CANBERRA_DRIVER", "no-such-driver");
#ifdef DHIVORO_HAVE_CANBERRA
    // Loaded by the first alarm, not with the program.
    QVERIFY(!soundLibraryMapped());
#endif
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    // Five alarm ticks.
    for (int tick = 0; tick < 5; ++tick)
        AlarmSound::play();
    // The previous handler is restored before checking, so a failed QCOMPARE's output is not
    // captured.
    qInstallMessageHandler(previous);

    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QLatin1String("Dhivoro: no sound service answered (")),
             qPrintable(warnings.first()));
    QVERIFY2(warnings.first().endsWith(QLatin1String("); the alarm uses the bell.")), qPrintable(warnings.first()));
#ifdef DHIVORO_HAVE_CANBERRA
    QVERIFY(soundLibraryMapped());
    // The library loaded, so the warning must not report a load failure.
    QVERIFY2(!warnings.first().contains(QLatin1String("could not be loaded")), qPrintable(warnings.first()));
#endif
}

QTEST_MAIN(TestAlarmSound)
#include "tst_alarm_sound.moc"
