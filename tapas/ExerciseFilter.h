#pragma once

// Whether an exercise stays visible after a filter box changed.
// raisedBoxTicked: the box that changed is ticked; onlyTapasTicked: "Numai asanele
// din tapas" is ticked; hasKind: the kind digit is not 0; marked: the item carries a mark.
bool ExerciseVisible(bool raisedBoxTicked, bool onlyTapasTicked, bool hasKind, bool marked);
