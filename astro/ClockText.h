#pragma once

#include <QString>

// "hh:nn AM/PM" of an hour value (sunrise, sunset, noon…): the time of day of
// hours / 24 taken to the nearest millisecond and shown in whole minutes, so
// seconds are dropped, not carried; 24 and more run into the next day. A value
// that is not finite gives NoClockText.
QString ClockText(double hours);

inline const QString NoClockText = QStringLiteral("--:--");
