#pragma once

#include "astro/RememberedPlace.h"
#include "reminder/ReminderSettings.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <optional>

// When the reminder of a day comes. A day's reminder belongs to the day whose
// sunrise it follows, even when it falls the evening before.
struct ReminderMoment
{
    QDate day;
    QDateTime at;
    // The settings ask for the sunrise, but the sun does not rise at the place
    // that day: the clock time stands in for it.
    bool noSunrise = false;
};

// A moment missed (the machine asleep or off) is still given this late, no later.
constexpr qint64 lateReminderSeconds = 30 * 60;

// The moment of a day. The sunrise is the place's, reckoned in the place's
// zone with the summer time of that date (unless the place sets it by hand);
// the clock time is read on the clock of clockZone.
ReminderMoment MomentOfDay(const ReminderSettings &settings, const RememberedPlace &place, QDate day,
                           const QTimeZone &clockZone);

// The first moment not yet given, of a day after lastGiven, that is still to
// come or less than lateReminderSeconds past now.
ReminderMoment NextReminder(const ReminderSettings &settings, const RememberedPlace &place, const QDateTime &now,
                            const QTimeZone &clockZone, std::optional<QDate> lastGiven);
