#pragma once

#include <QString>
#include <QStringList>

// The desktop entry that starts the reminder at login: a file in
// $XDG_CONFIG_HOME/autostart/ (~/.config/autostart/ when that is not set),
// read by GNOME, KDE, XFCE and other desktops.

QString AutostartFolder();
QString AutostartEntryPath();

// The entry's text; its Exec line starts program with arguments.
QString AutostartEntryText(const QString &program, const QStringList &arguments);
// The Exec value's words, quoted where the desktop-entry rules ask for it.
QString ExecLine(const QString &program, const QStringList &arguments);
// The words of an Exec value, as a desktop starts it.
QStringList ExecWords(const QString &execLine);

// False, with the reason in Romanian, when the entry cannot be written or removed.
bool WriteAutostartEntry(const QString &program, const QStringList &arguments, QString *error);
bool RemoveAutostartEntry(QString *error);
