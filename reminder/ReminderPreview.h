#pragma once

#include "astro/RememberedPlace.h"
#include "reminder/ReminderSettings.h"

#include <QDate>
#include <QString>
#include <QTimeZone>

// The line under the reminder's settings that says when today's reminder
// comes, and that the clock time stands in where the sun does not rise.
QString ReminderPreview(const ReminderSettings &settings, const RememberedPlace &place, QDate day,
                        const QTimeZone &clockZone);
