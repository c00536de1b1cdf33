/*
 * Folds journal practices into one running total per programme, day, exercise and unit, so the
 * result stays small however long the journal is. Add gives each new exercise name an id into a
 * shared name list, packs day, id and unit into one 64-bit key, and either appends a new total or
 * adds to the one that key points to. Programme turns a programme's totals back into practices, in
 * the order each total was first created.
 */
#include "tapas/PracticeTotals.h"

void PracticeTotals::Add(const Practice &practice)
{
    // An unseen name reads as -1. Its id becomes the list's size, so an id is always a valid index
    // into m_exercises, and the names are shared by all programmes.
    qint32 exercise = m_exerciseIds.value(practice.exercise, -1);
    if (exercise < 0) {
        exercise = qint32(m_exercises.size());
        m_exercises.append(practice.exercise);
        m_exerciseIds.insert(practice.exercise, exercise);
    }
    const qint64 day = practice.at.date().toJulianDay();
    // Days of the years 0 to 9999 that dates are read in fit in the upper half.
    const quint64 key =
        (quint64(day) << 32) | (quint64(exercise) << 1) | quint64(practice.unit == PracticeUnit::Repetitions);
    ProgrammeTotals &programme = m_programmes[practice.programme];
    // The hash only points into totals, so totals keeps first-appearance order. Example: day
    // 2460000, exercise 3, repetitions gives the key (2460000 << 32) | 6 | 1.
    const auto found = programme.index.constFind(key);
    if (found == programme.index.constEnd()) {
        programme.index.insert(key, programme.totals.size());
        programme.totals.append({day, exercise, practice.unit, practice.amount, practice.at.toMSecsSinceEpoch(),
                                 practice.at.offsetFromUtc()});
        return;
    }
    Total &total = programme.totals[*found];
    total.amount += practice.amount;
    // The time kept is the latest end whatever order practices arrive in. On a tie the later-added
    // practice's offset wins.
    if (practice.at.toMSecsSinceEpoch() >= total.atMs) {
        total.atMs = practice.at.toMSecsSinceEpoch();
        total.atOffset = practice.at.offsetFromUtc();
    }
}

QList<Practice> PracticeTotals::Programme(const QString &programme) const
{
    QList<Practice> practices;
    const auto found = m_programmes.constFind(programme);
    if (found == m_programmes.constEnd())
        return practices;
    practices.reserve(found->totals.size());
    for (const Total &total : found->totals) {
        // The stored offset rebuilds the same wall-clock time, so date() gives the same day the
        // total was keyed by.
        practices.append({QDateTime::fromMSecsSinceEpoch(total.atMs, Qt::OffsetFromUTC, total.atOffset), programme,
                          m_exercises.at(total.exercise), total.unit, total.amount});
    }
    return practices;
}
