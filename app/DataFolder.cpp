#include "app/DataFolder.h"

#include <QFileInfo>
#include <QStandardPaths>

QString UserDataFolder(const QString &programFolder)
{
    // Asks the system whether this user may write there (read-only mounts and
    // ACLs included) without writing anything: start-up leaves the disk alone.
    if (QFileInfo(programFolder).isWritable())
        return programFolder;
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a home folder there is nowhere better; the first write then
    // names the program's folder in its message.
    return userFolder.isEmpty() ? programFolder : userFolder;
}
