#include "tapas/ExerciseFilter.h"

bool ExerciseVisible(bool raisedBoxTicked, bool onlyTapasTicked, bool hasKind, bool marked)
{
    const bool inProgramme = marked || !onlyTapasTicked;
    return raisedBoxTicked ? hasKind && inProgramme : inProgramme;
}
