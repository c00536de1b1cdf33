#pragma once

#include <QString>

// An exercise's name: its list item text without the leading and trailing
// blanks and control characters (codes up to 32). Other characters, such as
// the no-break space that ends some item texts, are part of the name.
QString ExerciseName(const QString &itemText);

// Exercises practised by counting repetitions instead of against a countdown.
bool IsCountedExercise(const QString &name);

// The one counted exercise done alternately on the left and the right side.
bool HasSides(const QString &name);
