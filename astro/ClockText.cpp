#include "astro/ClockText.h"

#include "app/DateTimeValue.h"

#include <QLocale>

QString ClockText(double hours)
{
    const QTime time = DateTimeValue::toTime(hours / 24);
    // A calculation at absurd coordinates may give no time at all.
    if (!time.isValid())
        return NoClockText;
    // AM and PM in these letters whatever the user's language.
    return QLocale::c().toString(time, QStringLiteral("hh:mm AP"));
}
