#include "reminder/ReminderSwitch.h"

#include "reminder/AutostartEntry.h"
#include "reminder/ReminderFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/types.h>
#endif

namespace {

const QString programName = QStringLiteral("dhivoro-reminder");

} // namespace

QString ReminderProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(programName);
}

bool SwitchReminderOn(const QString &dataFolder, QString *error)
{
    const QString program = ReminderProgram();
    const QString folder = QFileInfo(dataFolder).absoluteFilePath();
    if (!WriteAutostartEntry(program, {folder}, error))
        return false;
    // A reminder already running for the folder keeps running; the new one
    // finds the lock taken and ends.
    if (!QProcess::startDetached(program, {folder})) {
        *error = QStringLiteral("Programul %1 nu poate fi pornit.").arg(QDir::toNativeSeparators(program));
        return false;
    }
    return true;
}

qint64 RunningReminder(const QString &dataFolder)
{
#ifdef Q_OS_UNIX
    // The lock is only read: taking it, even for a moment, would turn away a
    // reminder starting just then.
    QLockFile lock(ReminderFiles::Lock(dataFolder));
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0 || application != programName)
        return 0;
    // A holder that died leaves its record behind; a number given to another
    // program since is not ours either.
    const QFileInfo executable(QStringLiteral("/proc/%1/exe").arg(pid));
    if (::kill(pid_t(pid), 0) != 0 || QFileInfo(executable.symLinkTarget()).fileName() != programName)
        return 0;
    return pid;
#else
    Q_UNUSED(dataFolder);
    return 0;
#endif
}

bool SwitchReminderOff(const QString &dataFolder, QString *error)
{
    const bool removed = RemoveAutostartEntry(error);
    // The reminder reads the settings once a minute and ends by itself; a
    // signal ends it now.
#ifdef Q_OS_UNIX
    if (const qint64 pid = RunningReminder(dataFolder))
        ::kill(pid_t(pid), SIGTERM);
#endif
    return removed;
}
