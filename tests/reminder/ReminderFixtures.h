#pragma once

#include <QByteArray>
#include <QString>

// Reminder settings, as user.data holds them, whose moment came a minute ago
// on this machine's clock: due at once.
QByteArray DueReminderSettings(bool enabled);

// The Exec value of a desktop entry's text, as the file holds it.
QString DesktopEntryExec(const QString &entryText);
