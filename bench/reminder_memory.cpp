// The windowless reminder as it runs all day: started over a data folder with a
// programme, it gives the day's reminder to a stand-in notification service on
// a bus of its own; then its resident memory and how often it wakes while it
// waits for the next moment are read from /proc.
//   bench_reminder_memory [idle seconds, default 20]
#include "PrivateBus.h"
#include "ReminderFixtures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// A field of /proc/<pid>/status, such as "VmRSS" (kB) or "voluntary_ctxt_switches".
qint64 statusField(qint64 pid, const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

qint64 wakeUps(qint64 pid)
{
    return statusField(pid, "voluntary_ctxt_switches") + statusField(pid, "nonvoluntary_ctxt_switches");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int idleSeconds = argc > 1 ? QByteArray(argv[1]).toInt() : 20;

    PrivateBus bus;
    if (!bus.isRunning()) {
        std::fprintf(stderr, "dbus-daemon did not start\n");
        return 1;
    }
    NotificationStandIn service(bus.connect(QStringLiteral("service")));

    QTemporaryDir folder;
    const QDate today = QDate::currentDate();
    const auto date = [](QDate day) { return day.toString(QStringLiteral("dd.MM.yyyy")).toUtf8(); };
    QFile data(QDir(folder.path()).filePath(QStringLiteral("user.data")));
    if (!data.open(QIODevice::WriteOnly))
        return 1;
    data.write(DueReminderSettings(true) + "[Current]\r\nTapas=Yoga\r\n[TapasName___Yoga]\r\nStartDate="
               + date(today.addDays(-11)) + "\r\nEndDate=" + date(today.addDays(29))
               + "\r\n[TapasAsanas_Yoga]\r\nPADAHASTASANA   =15\r\nNAULI-KRIYA   =30\r\n");
    data.close();

    QProcess reminder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    // Dates in the file as Romanian settings write them.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("ro_RO.UTF-8"));
    reminder.setProcessEnvironment(environment);
    reminder.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    reminder.start(QStringLiteral(DHIVORO_REMINDER_PATH), {folder.path()});
    if (!reminder.waitForStarted(5000))
        return 1;
    if (!QTest::qWaitFor([&service] { return !service.calls.isEmpty(); }, 10000)) {
        std::fprintf(stderr, "no notification came\n");
        return 1;
    }
    const double deliveredMs = double(clock.nsecsElapsed()) / 1e6;
    const qint64 pid = reminder.processId();
    const qint64 wakeUpsBefore = wakeUps(pid);
    QTest::qWait(idleSeconds * 1000);
    const qint64 wakeUpsIdle = wakeUps(pid) - wakeUpsBefore;

    std::printf("reminder started and notified in %.0f ms: \"%s\"\n", deliveredMs,
                qPrintable(service.calls.first().body));
    std::printf("resident memory: %.1f MiB now, %.1f MiB at most (goal: at most 20 MiB)\n",
                double(statusField(pid, "VmRSS")) / 1024, double(statusField(pid, "VmHWM")) / 1024);
    std::printf("wake-ups while waiting %d s for the next moment: %lld\n", idleSeconds, wakeUpsIdle);
    reminder.kill();
    reminder.waitForFinished(5000);
    return 0;
}
