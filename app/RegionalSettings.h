#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// The user's regional settings, taken once when the program starts: the short
// date and long time formats and the decimal separator that stored dates and
// times, coordinate texts and report numbers follow.
class RegionalSettings
{
public:
    explicit RegionalSettings(const QLocale &locale = QLocale::c());

    // Qt date format of the short date; a two-digit year is widened to four so
    // that a stored date never changes its century when read back.
    const QString &shortDateFormat() const { return m_shortDateFormat; }
    // Qt's long time format without its time-zone field. Where a region's own
    // form cannot read back a date or time it writes, both are stored with the
    // C locale's digits and AM/PM instead.
    const QString &longTimeFormat() const { return m_longTimeFormat; }
    QChar decimalSeparator() const { return m_decimalSeparator; }

    QString formatShortDate(double dateTimeValue) const;
    QString formatLongTime(double dateTimeValue) const;
    // False when the text does not parse; value is then left unchanged.
    bool parseShortDate(const QString &text, double &value) const;
    bool parseLongTime(const QString &text, double &value) const;

    // One printf conversion of a double ("%6.1f", "%4.2f"…) with the user's
    // decimal separator in place of the point.
    QString formatNumber(const char *format, double value) const;

    // The settings in force; the program takes them from the system at start,
    // tests set fixed ones.
    static const RegionalSettings &current();
    static void setCurrent(const RegionalSettings &settings);

private:
    QLocale m_dateLocale;
    QString m_shortDateFormat;
    QLocale m_timeLocale;
    QString m_longTimeFormat;
    QLocale m_formerTimeLocale;
    QString m_formerLongTimeFormat; // empty when it is the form in use
    QChar m_decimalSeparator;
};
