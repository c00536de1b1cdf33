#pragma once

#include <QString>

// The longest programme name, in characters: a name is a section of the user
// data file and a field of every journal record of the programme.
constexpr qsizetype MaxProgrammeNameLength = 256;

// Throws AppError with a message for the person when a programme cannot be
// saved under the name.
void CheckProgrammeName(const QString &name);
