#include "app/RegionalSettings.h"

#include "app/DateTimeValue.h"

#include <QRegularExpression>

#include <tuple>
#include <utility>

namespace {

QString widenYear(QString format)
{
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QRegularExpression(QStringLiteral("(?<!y)yy(?!y)")), QStringLiteral("yyyy"));
    return format;
}

bool isZoneSeparatorBefore(QChar c)
{
    return c.isSpace() || c == QLatin1Char(',') || c.category() == QChar::Punctuation_Open;
}

bool isZoneSeparatorAfter(QChar c)
{
    return c.isSpace() || c == QLatin1Char(',') || c.category() == QChar::Punctuation_Close;
}

// Qt's long time format carries the zone field "t"; taken out alone, it leaves
// the separators and brackets that only went with it ("h:mm:ss AP, t" would
// give "1:05:30 PM," and "H:mm:ss (t)" gives "13:05:30 ()"), so they go too.
// A letter t inside quotes is literal text and stays.
QString withoutTimeZone(const QString &format)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t')) {
            out += c;
            continue;
        }
        while (!out.isEmpty() && isZoneSeparatorBefore(out.back()))
            out.chop(1);
        while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('t'))
            ++i;
        while (i + 1 < format.size() && isZoneSeparatorAfter(format.at(i + 1)))
            ++i;
        if (!out.isEmpty() && i + 1 < format.size())
            out += QLatin1Char(' ');
    }
    return out;
}

// What earlier versions stored: the zone letter alone taken out.
QString formerWithoutTimeZone(const QString &format)
{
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

// Both halves of the day, one- and two-digit fields, leap day, both centuries.
bool datesReadBack(const QLocale &locale, const QString &format)
{
    for (const QDate date : {QDate(1999, 1, 5), QDate(2024, 2, 29), QDate(2023, 12, 31), QDate(2100, 10, 1)}) {
        if (locale.toDate(locale.toString(date, format).trimmed(), format) != date)
            return false;
    }
    return true;
}

bool timesReadBack(const QLocale &locale, const QString &format)
{
    for (const QTime time : {QTime(0, 0), QTime(1, 5, 30), QTime(12, 0, 1), QTime(13, 5, 30), QTime(23, 59, 59)}) {
        if (locale.toTime(locale.toString(time, format).trimmed(), format) != time)
            return false;
    }
    return true;
}

// A region whose own form cannot read back what it writes (in Qt 6.4: digits
// outside the Basic Multilingual Plane, as Chakma and Adlam Fulah use, and
// a day-period word before the hour in Assamese, Bodo and Ewe) stores the same
// form with the C locale's digits and AM/PM, and should that fail as well,
// the fixed form given.
std::pair<QLocale, QString> readableForm(const QLocale &locale, const QString &format, const QString &fixed,
                                         bool (*readsBack)(const QLocale &, const QString &))
{
    if (readsBack(locale, format))
        return {locale, format};
    if (readsBack(QLocale::c(), format))
        return {QLocale::c(), format};
    return {QLocale::c(), fixed};
}

RegionalSettings &settingsInForce()
{
    static RegionalSettings settings(QLocale::system());
    return settings;
}

} // namespace

RegionalSettings::RegionalSettings(const QLocale &locale)
    : m_decimalSeparator(locale.decimalPoint().isEmpty() ? QLatin1Char('.') : locale.decimalPoint().at(0))
{
    std::tie(m_dateLocale, m_shortDateFormat) = readableForm(locale, widenYear(locale.dateFormat(QLocale::ShortFormat)),
                                                             QStringLiteral("yyyy-MM-dd"), datesReadBack);
    const QString longTime = locale.timeFormat(QLocale::LongFormat);
    std::tie(m_timeLocale, m_longTimeFormat) =
        readableForm(locale, withoutTimeZone(longTime), QStringLiteral("HH:mm:ss"), timesReadBack);
    if (formerWithoutTimeZone(longTime) != m_longTimeFormat || m_timeLocale != locale) {
        m_formerTimeLocale = locale;
        m_formerLongTimeFormat = formerWithoutTimeZone(longTime);
    }
}

QString RegionalSettings::formatShortDate(double dateTimeValue) const
{
    return m_dateLocale.toString(DateTimeValue::toDate(dateTimeValue), m_shortDateFormat);
}

QString RegionalSettings::formatLongTime(double dateTimeValue) const
{
    return m_timeLocale.toString(DateTimeValue::toTime(dateTimeValue), m_longTimeFormat);
}

bool RegionalSettings::parseShortDate(const QString &text, double &value) const
{
    const QDate date = m_dateLocale.toDate(text.trimmed(), m_shortDateFormat);
    if (!date.isValid())
        return false;
    value = DateTimeValue::fromDate(date);
    return true;
}

bool RegionalSettings::parseLongTime(const QString &text, double &value) const
{
    QTime time = m_timeLocale.toTime(text.trimmed(), m_longTimeFormat);
    // A time stored by an earlier version in this region's former form.
    if (!time.isValid() && !m_formerLongTimeFormat.isEmpty())
        time = m_formerTimeLocale.toTime(text.trimmed(), m_formerLongTimeFormat);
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
