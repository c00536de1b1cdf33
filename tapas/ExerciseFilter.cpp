/*
 * Each ticked box demands its own condition; an unticked box lets every exercise through.
 */
#include "tapas/ExerciseFilter.h"

bool ExerciseVisible(bool onlyProgrammeTicked, bool onlyPractisedTicked, bool inProgramme, bool practisedToday)
{
    return (inProgramme || !onlyProgrammeTicked) && (practisedToday || !onlyPractisedTicked);
}
