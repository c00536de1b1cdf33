#pragma once

#include "tapas/PracticeJournal.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The journal's practices added up by programme, day, exercise and unit: what
// the progress of a programme is made of, small whatever the journal's length.
// The day is the one the practice ended on by the clock of the place where it
// was written.
class PracticeTotals
{
public:
    void Add(const Practice &practice);

    // One practice per day, exercise and unit of the programme, in the order
    // each first appeared: the amounts added up, the time the latest's.
    QList<Practice> Programme(const QString &programme) const;

private:
    struct Total
    {
        qint64 day = 0;      // Julian day
        qint32 exercise = 0; // into m_exercises
        PracticeUnit unit = PracticeUnit::Minutes;
        qint64 amount = 0;
        qint64 atMs = 0;     // the latest practice's end
        qint32 atOffset = 0; // its offset from UTC, in seconds
    };
    struct ProgrammeTotals
    {
        QList<Total> totals;
        QHash<quint64, qsizetype> index; // day, exercise and unit to an entry of totals
    };

    QStringList m_exercises;
    QHash<QString, qint32> m_exerciseIds;
    QHash<QString, ProgrammeTotals> m_programmes;
};
