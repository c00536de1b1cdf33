#pragma once

#include <QStringList>

// The exercises of the list, in its order. The texts are the user data file's
// keys of the planned values, so their trailing blanks and no-break spaces
// belong to them.
const QStringList &ExerciseTexts();
