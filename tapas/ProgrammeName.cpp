#include "tapas/ProgrammeName.h"

#include "app/AppError.h"

#include <QList>

void CheckProgrammeName(const QString &name)
{
    // Characters as a person counts them: a letter outside the BMP is one.
    if (name.toUcs4().size() > MaxProgrammeNameLength)
        throw AppError(
            QStringLiteral("Numele programului poate avea cel mult %1 de caractere.").arg(MaxProgrammeNameLength));
}
