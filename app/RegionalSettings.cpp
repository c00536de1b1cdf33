#include "app/RegionalSettings.h"

#include "app/DateTimeValue.h"

#include <QRegularExpression>

namespace {

QString widenYear(QString format)
{
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QRegularExpression(QStringLiteral("(?<!y)yy(?!y)")), QStringLiteral("yyyy"));
    return format;
}

QString withoutTimeZone(QString format)
{
    // Qt's long time format ends in (or contains) the zone field "t"; a letter t
    // inside quotes is literal text and stays.
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        out += c;
    }
    return out.simplified();
}

RegionalSettings &settingsInForce()
{
    static RegionalSettings settings(QLocale::system());
    return settings;
}

} // namespace

RegionalSettings::RegionalSettings(const QLocale &locale)
    : m_locale(locale)
    , m_shortDateFormat(widenYear(locale.dateFormat(QLocale::ShortFormat)))
    , m_longTimeFormat(withoutTimeZone(locale.timeFormat(QLocale::LongFormat)))
    , m_decimalSeparator(locale.decimalPoint().isEmpty() ? QLatin1Char('.') : locale.decimalPoint().at(0))
{
}

QString RegionalSettings::formatShortDate(double dateTimeValue) const
{
    return m_locale.toString(DateTimeValue::toDate(dateTimeValue), m_shortDateFormat);
}

QString RegionalSettings::formatLongTime(double dateTimeValue) const
{
    return m_locale.toString(DateTimeValue::toTime(dateTimeValue), m_longTimeFormat);
}

bool RegionalSettings::parseShortDate(const QString &text, double &value) const
{
    const QDate date = m_locale.toDate(text.trimmed(), m_shortDateFormat);
    if (!date.isValid())
        return false;
    value = DateTimeValue::fromDate(date);
    return true;
}

bool RegionalSettings::parseLongTime(const QString &text, double &value) const
{
    const QTime time = m_locale.toTime(text.trimmed(), m_longTimeFormat);
    if (!time.isValid())
        return false;
    value = DateTimeValue::fromTime(time);
    return true;
}

QString RegionalSettings::formatNumber(const char *format, double value) const
{
    QString text = QString::asprintf(format, value);
    if (m_decimalSeparator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), m_decimalSeparator);
    return text;
}

const RegionalSettings &RegionalSettings::current()
{
    return settingsInForce();
}

void RegionalSettings::setCurrent(const RegionalSettings &settings)
{
    settingsInForce() = settings;
}
