#include "reminder/ReminderMoment.h"

#include "app/DateTimeValue.h"
#include "astro/TimeZoneText.h"
#include "astro/ZoneSummerTime.h"
#include "solar/SolarPosition.h"

#include <cmath>
#include <exception>

namespace {

// The sunrise of a day, as a moment; nothing where the sun does not rise.
std::optional<QDateTime> sunrise(const RememberedPlace &place, QDate day)
{
    try {
        const double zoneHours = TimeZoneFromText(place.timeZone);
        const int summerTime = place.summerTimeByHand ? place.summerTime : SummerTimeHours(place.timeZone, day);
        const double date = DateTimeValue::fromDate(day);
        T3DVector sunPosition;
        const TSunPos sun(place.longitude, place.latitude, date, zoneHours, summerTime, date, sunPosition);
        if (!sun.errmsg.empty() || !std::isfinite(sun.sunrise))
            return std::nullopt;
        // The sunrise is a clock time of the place's zone; its moment is that
        // time taken back to UTC.
        const double utcHours = double(sun.sunrise) - zoneHours - summerTime;
        return QDateTime(day, QTime(0, 0), Qt::UTC).addSecs(qint64(std::llround(utcHours * 3600)));
    } catch (const std::exception &) {
        // A calculation the solar module refuses (a pole, say) has no sunrise either.
        return std::nullopt;
    }
}

} // namespace

ReminderMoment MomentOfDay(const ReminderSettings &settings, const RememberedPlace &place, QDate day,
                           const QTimeZone &clockZone)
{
    ReminderMoment moment;
    moment.day = day;
    if (settings.at == ReminderSettings::At::Sunrise) {
        if (const std::optional<QDateTime> rise = sunrise(place, day)) {
            moment.at = rise->addSecs(qint64(settings.minutes) * 60);
            return moment;
        }
        moment.noSunrise = true;
    }
    moment.at = QDateTime(day, settings.clock, clockZone);
    return moment;
}

ReminderMoment NextReminder(const ReminderSettings &settings, const RememberedPlace &place, const QDateTime &now,
                            const QTimeZone &clockZone, std::optional<QDate> lastGiven)
{
    // Half a day either side of the sunrise puts a day's moment between the
    // evening before and the day after.
    const QDate today = now.toTimeZone(clockZone).date();
    std::optional<ReminderMoment> next;
    for (QDate day = today.addDays(-1); day <= today.addDays(2); day = day.addDays(1)) {
        if (lastGiven && day <= *lastGiven)
            continue;
        const ReminderMoment moment = MomentOfDay(settings, place, day, clockZone);
        if (moment.at.secsTo(now) >= lateReminderSeconds)
            continue;
        if (!next || moment.at < next->at)
            next = moment;
    }
    // A reminder given days ahead (the clock put back) waits for the day after it.
    if (!next)
        next = MomentOfDay(settings, place, lastGiven->addDays(1), clockZone);
    return *next;
}
