#include "app/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString UserDataFolder(const QString &programFolder)
{
    // Asks the system whether this user may write there (read-only mounts and
    // ACLs included) without writing anything: start-up leaves the disk alone.
    return ChooseDataFolder(programFolder, QFileInfo(programFolder).isWritable(),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

bool IsSystemProgramFolder(const QString &programFolder)
{
    // "/usr/bin/.." is /usr, "/usr/../home" is not.
    const QString folder = QDir::cleanPath(programFolder);
    for (const QString &prefix : {QStringLiteral("/usr"), QStringLiteral("/opt")}) {
        if (folder == prefix || folder.startsWith(prefix + QLatin1Char('/')))
            return true;
    }
    return false;
}

QString ChooseDataFolder(const QString &programFolder, bool programFolderWritable, const QString &userFolder)
{
    // Without a home folder there is nowhere better; the first write then
    // names the program's folder in its message.
    if (userFolder.isEmpty())
        return programFolder;
    // Root may write under /usr, but one user's data has no place among the
    // system's files.
    if (programFolderWritable && !IsSystemProgramFolder(programFolder))
        return programFolder;
    return userFolder;
}
