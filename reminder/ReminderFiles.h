#pragma once

#include <QDir>
#include <QString>

// The files of a data folder the reminder reads and keeps.
namespace ReminderFiles {

inline QString UserData(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("user.data"));
}
inline QString Journal(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("journal.csv"));
}
// The last day a reminder was given.
inline QString GivenDay(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("reminder-given"));
}
// Held by the one running reminder of the folder.
inline QString Lock(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("reminder.lock"));
}
// A reminder no notification service took, for the window to show.
inline QString ForWindow(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("reminder-window"));
}

} // namespace ReminderFiles
