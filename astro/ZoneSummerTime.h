#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The time-zone list's entries and the regions they stand for: whether the
// clocks of an entry's region are put forward on a given day comes from the
// system's time-zone database, not from the entry's text.

// Every entry of the time-zone list, in the list's order, texts exactly as listed.
QStringList TimeZoneEntries();
bool IsTimeZoneEntry(const QString &entryText);

// The IANA zone of a city the entry names whose standard offset is the
// entry's; empty for an entry without one (and for a text that is no entry).
QString TimeZoneIdForEntry(const QString &entryText);

// The hours by which the entry's region puts its clocks forward on that date,
// taken at local noon; 0 for an entry without a zone, or a zone the system
// does not know. At most 2, the most the summer-time box holds.
int SummerTimeHours(const QString &entryText, QDate date);
