#include "session/AlarmSound.h"

#include <QStringList>
#include <QTest>

namespace {

QStringList warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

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
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    // Five alarm ticks.
    for (int tick = 0; tick < 5; ++tick)
        AlarmSound::play();
    qInstallMessageHandler(previous);

    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QLatin1String("Dhivoro: no sound service answered (")),
             qPrintable(warnings.first()));
    QVERIFY2(warnings.first().endsWith(QLatin1String("); the alarm uses the bell.")), qPrintable(warnings.first()));
}

QTEST_MAIN(TestAlarmSound)
#include "tst_alarm_sound.moc"
