/*
 * Turns list item text into exercise names and tells which named exercises are counted and which
 * have sides.
 */
#include "session/ExerciseName.h"

namespace {

const QString nauliKriya = QStringLiteral("NAULI-KRIYA");
const QString uddhiyanaBandha = QStringLiteral("UDDHIYANA BANDHA");

bool isBlank(QChar c)
{
    // Only spaces and control characters count as blank; a no-break space, code 160, stays.
    return c.unicode() <= 32;
}

} // namespace

QString ExerciseName(const QString &itemText)
{
    qsizetype first = 0;
    qsizetype end = itemText.size();
    while (first < end && isBlank(itemText.at(first)))
        ++first;
    while (end > first && isBlank(itemText.at(end - 1)))
        --end;
    return itemText.mid(first, end - first);
}

bool IsCountedExercise(const QString &name)
{
    // This is an exact, case-sensitive match on the trimmed name.
    return name == nauliKriya || name == uddhiyanaBandha;
}

bool HasSides(const QString &name)
{
    return name == nauliKriya;
}
