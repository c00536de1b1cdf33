#include "astro/ClockText.h"

#include "app/DateTimeValue.h"

#include <QLocale>

QString ClockText(double hours)
{
    // AM and PM in these letters whatever the user's language.
    return QLocale::c().toString(DateTimeValue::toDateTime(hours / 24).time(), QStringLiteral("hh:mm AP"));
}
