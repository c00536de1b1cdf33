#pragma once

#include <QString>

// Section names of a programme in the user data file.
inline QString TapasHeaderSection(const QString &name)
{
    return QStringLiteral("TapasName___") + name;
}
inline QString TapasValuesSection(const QString &name)
{
    return QStringLiteral("TapasAsanas_") + name;
}

// The programme current at the last run, in the section "Current" beside the
// session's values; missing in files written before programmes could be chosen.
inline const QString CurrentTapasKey = QStringLiteral("Tapas");
