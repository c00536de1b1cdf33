#pragma once

#include <QString>

// Section names of a programme in the user data file.
inline QString TapasHeaderSection(const QString &name) { return QStringLiteral("TapasName___") + name; }
inline QString TapasValuesSection(const QString &name) { return QStringLiteral("TapasAsanas_") + name; }
