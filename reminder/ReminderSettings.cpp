/*
 * Reads and writes the Reminder section. Load starts from the struct's defaults and replaces each
 * one only with a value that reads cleanly, one key at a time. Save writes all four keys in the
 * forms Load accepts back.
 */
#include "reminder/ReminderSettings.h"

#include "tapas/IniFile.h"

#include <QRegularExpression>

namespace {

const QString section = QStringLiteral("Reminder");
const QString enabledKey = QStringLiteral("Enabled");
const QString atKey = QStringLiteral("At");
const QString minutesKey = QStringLiteral("Minutes");
const QString clockKey = QStringLiteral("Clock");
const QString sunriseText = QStringLiteral("sunrise");
const QString clockText = QStringLiteral("clock");

QString stored(const IniFile &ini, const QString &key)
{
    return ini.ReadString(section, key, QString()).trimmed();
}

QString minutesText(int minutes)
{
    return QString::number(minutes);
}

QString clockTextOf(QTime time)
{
    return time.toString(QStringLiteral("HH:mm"));
}

} // namespace

ReminderSettings ReminderSettings::Load(const IniFile &ini)
{
    ReminderSettings settings;

    const QString enabled = stored(ini, enabledKey);
    // Only exactly "1" switches the reminder on; "true" or "2" leave it off.
    if (enabled == QLatin1String("1"))
        settings.enabled = true;

    const QString at = stored(ini, atKey);
    // Anything but "clock", in any letter case, keeps the sunrise.
    if (at.compare(clockText, Qt::CaseInsensitive) == 0)
        settings.at = At::Clock;

    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]{1,4}$"));
    const QString minutes = stored(ini, minutesKey);
    if (integer.match(minutes).hasMatch()) {
        const int value = minutes.toInt();
        // At most four digits pass the pattern, then the range: "+30" gives 30, while "800" keeps
        // -96.
        if (qAbs(value) <= largestMinutes)
            settings.minutes = value;
    }

    static const QRegularExpression clock(QStringLiteral("^([0-9]{1,2}):([0-9]{2})$"));
    const QRegularExpressionMatch match = clock.match(stored(ini, clockKey));
    if (match.hasMatch()) {
        const QTime time(match.captured(1).toInt(), match.captured(2).toInt());
        // The pattern lets 24:00 or 7:75 through; QTime rejects them and the default 05:00 stays.
        if (time.isValid())
            settings.clock = time;
    }
    return settings;
}

void ReminderSettings::Save(IniFile &ini) const
{
    ini.WriteChangedString(section, enabledKey, enabled ? QStringLiteral("1") : QStringLiteral("0"));
    ini.WriteChangedString(section, atKey, at == At::Clock ? clockText : sunriseText);
    ini.WriteChangedString(section, minutesKey, minutesText(minutes));
    ini.WriteChangedString(section, clockKey, clockTextOf(clock));
}
