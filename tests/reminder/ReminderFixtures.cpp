/*
 * Builds test inputs: reminder settings text whose clock time was a minute ago, and the raw Exec
 * value cut out of desktop entry text.
 */
#include "ReminderFixtures.h"

#include <QDateTime>

QByteArray DueReminderSettings(bool enabled)
{
    const QTime clock = QDateTime::currentDateTime().addSecs(-60).time();
    return "[Reminder]\r\nEnabled=" + QByteArray(enabled ? "1" : "0")
           + "\r\nAt=clock\r\nClock=" + clock.toString(QStringLiteral("HH:mm")).toLatin1() + "\r\n";
}

QString DesktopEntryExec(const QString &entryText)
{
    // Adding 6 skips the six characters of "\nExec=".
    const qsizetype exec = entryText.indexOf(QLatin1String("\nExec=")) + 6;
    return entryText.mid(exec, entryText.indexOf(QLatin1Char('\n'), exec) - exec);
}
