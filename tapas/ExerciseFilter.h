#pragma once

// Whether an exercise stays visible under the list's two filter boxes:
// "Numai asanele din tapas" keeps the current programme's exercises,
// "Numai asanele executate" the ones practised today, both their intersection.
bool ExerciseVisible(bool onlyProgrammeTicked, bool onlyPractisedTicked, bool inProgramme, bool practisedToday);
