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

bool SwitchReminderOff(const QString &dataFolder, QString *error)
{
    const bool removed = RemoveAutostartEntry(error);
#ifdef Q_OS_UNIX
    // The reminder reads the settings once a minute and ends by itself; a
    // signal ends it now. Only a live holder of the folder's lock is asked.
    QLockFile lock(ReminderFiles::Lock(dataFolder));
    lock.setStaleLockTime(0);
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.tryLock(0) && lock.getLockInfo(&pid, &host, &application) && pid > 0
        && application == programName)
        ::kill(pid_t(pid), SIGTERM);
#endif
    return removed;
}
