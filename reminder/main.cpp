#include "app/DataFolder.h"
#include "app/RegionalSettings.h"
#include "reminder/DesktopNotifier.h"
#include "reminder/ReminderFiles.h"
#include "reminder/ReminderService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QLockFile>
#include <QProcess>

#include <cstdio>

// The daily reminder without a window: started at login by its autostart
// entry, or by the window when the reminder is switched on. Its one argument
// is the data folder; without it, the window's own folder.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The lock's record names the program, so the window knows whom it ends.
    QCoreApplication::setApplicationName(QStringLiteral("dhivoro-reminder"));
    RegionalSettings::setCurrent(RegionalSettings(QLocale::system()));

    const QStringList arguments = QCoreApplication::arguments();
    const QString folder =
        arguments.size() > 1 ? arguments.at(1) : UserDataFolder(QCoreApplication::applicationDirPath());
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "Dhivoro: dosarul %s nu poate fi creat.\n", qUtf8Printable(folder));
        return 1;
    }
    QLockFile lock(ReminderFiles::Lock(folder));
    // Held for days: only a dead holder makes it stale, never its age.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        // One reminder per folder: it is running already.
        return 0;
    }

    DesktopNotifier notifier(QDBusConnection::sessionBus());
    ReminderService service(folder, &notifier);
    QObject::connect(&notifier, &DesktopNotifier::activated, &app, [] {
        // A second start of the window raises the running one.
        QProcess::startDetached(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("dhivoro")), {});
    });
    QObject::connect(&service, &ReminderService::switchedOff, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    service.Start();
    return app.exec();
}
