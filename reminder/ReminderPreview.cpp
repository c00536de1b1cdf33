/*
 * Words today's reminder time for the settings screen from the same MomentOfDay the reminder uses,
 * with every time read on the clockZone clock.
 */
#include "reminder/ReminderPreview.h"

#include "reminder/ReminderMoment.h"

QString ReminderPreview(const ReminderSettings &settings, const RememberedPlace &place, QDate day,
                        const QTimeZone &clockZone)
{
    const ReminderMoment moment = MomentOfDay(settings, place, day, clockZone);
    const QString at = moment.at.toTimeZone(clockZone).toString(QStringLiteral("HH:mm"));
    if (moment.noSunrise)
        return QStringLiteral("La locul ales soarele nu răsare azi: amintirea vine la ora %1.").arg(at);
    if (settings.at == ReminderSettings::At::Sunrise) {
        // The sunrise is the moment minus the offset: at -96 minutes, a moment of 04:24 gives
        // 06:00.
        const QDateTime sunrise = moment.at.addSecs(-qint64(settings.minutes) * 60);
        return QStringLiteral("Azi amintirea vine la %1; soarele răsare la %2.")
            .arg(at, sunrise.toTimeZone(clockZone).toString(QStringLiteral("HH:mm")));
    }
    return QStringLiteral("Azi amintirea vine la %1.").arg(at);
}
