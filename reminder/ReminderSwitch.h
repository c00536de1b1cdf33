#pragma once

#include <QString>

// Turning the reminder of a data folder on and off from the window: the
// autostart entry that starts it at login, and the running process.

// The reminder's program, beside the running one.
QString ReminderProgram();

// Writes the autostart entry and starts the reminder at once. False, with
// the reason in Romanian, when either cannot be done.
bool SwitchReminderOn(const QString &dataFolder, QString *error);
// The process id of the reminder running for the folder; 0 when none runs.
qint64 RunningReminder(const QString &dataFolder);
// Removes the entry and ends the reminder of the folder, if one runs.
bool SwitchReminderOff(const QString &dataFolder, QString *error);
