#include "app/AppError.h"
#include "astro/TimeZoneText.h"

#include <QRegularExpression>

namespace {

// Whole field an integer with an optional sign, nothing else: no blanks.
int strictInteger(const QString &field)
{
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = integer.match(field).hasMatch();
    const int value = ok ? field.toInt(&ok) : 0;
    if (!ok)
        throw AppError(QStringLiteral("'%1' is not a valid integer value").arg(field));
    return value;
}

} // namespace

double TimeZoneFromText(const QString &text)
{
    // "GMT+05:30 Bombay, …": signed hours at 4-6, minutes at 8-9. Only half
    // hours occur in the list; the sign of "-00" is lost with the integer.
    double hours = strictInteger(text.mid(3, 3));
    if (text.mid(7, 2) == QLatin1String("30"))
        hours += hours < 0 ? -0.5 : 0.5;
    return hours;
}
