#pragma once

#include "tapas/PracticeJournal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVector>

// What became of each day of a programme, from its plan and its journal lines.

// A day's state. A day whose plan is reached is Practised, today included: the
// promise of the day is kept and counts in the streak at once. Today stays
// Today while its plan is still open, whatever of it was done already.
enum class DayState { Practised, Partial, Missed, Today, Future };

// The word for a state: "practicat", "parțial", "nepracticat", "azi", "în viitor".
QString DayStateText(DayState state);

// One exercise of the plan: what is to be done of it each day.
struct PlannedExercise
{
    QString name; // as the journal names it
    PracticeUnit unit = PracticeUnit::Minutes;
    qint64 perDay = 0; // minutes or repetitions
};

// An exercise's practice from the first day to today against its plan for those days.
struct ExerciseTotal
{
    PlannedExercise exercise;
    qint64 practised = 0; // whole minutes or repetitions
    qint64 planned = 0;
};

class ProgrammeHistory
{
public:
    // Longer programmes are cut here: a hand-edited date may lie centuries away.
    static constexpr int maxDays = 10000;

    ProgrammeHistory() = default;
    // The programme runs from start for as many days as lie between its start
    // and end dates, at least one, in either order. The practices are the
    // programme's own; each counts for the day on the clock it was written by.
    // Exercises planned at 0 are no part of the plan.
    ProgrammeHistory(QDate start, QDate end, const QList<PlannedExercise> &plan, const QList<Practice> &practices,
                     QDate today);

    bool isEmpty() const { return m_states.isEmpty(); }
    QDate start() const { return m_start; }
    QDate today() const { return m_today; }
    int length() const { return int(m_states.size()); }
    QDate day(int index) const { return m_start.addDays(index); }
    DayState state(int index) const { return m_states.at(index); }
    // The index of a date among the days, or -1.
    int indexOf(QDate date) const;

    // Practised days in a row up to today (up to yesterday while today is
    // open), or up to the last day once the programme has ended.
    int currentStreak() const { return m_currentStreak; }
    int bestStreak() const { return m_bestStreak; }
    // Days from the first to today, both included, within the programme.
    int daysElapsed() const { return m_daysElapsed; }
    int daysPractised() const { return m_daysPractised; }
    int daysPartial() const { return m_daysPartial; }

    const QList<ExerciseTotal> &totals() const { return m_totals; }
    // Seconds practised of exercises in minutes, for every day.
    const QVector<qint64> &secondsPerDay() const { return m_secondsPerDay; }
    qint64 plannedMinutesPerDay() const { return m_plannedMinutesPerDay; }

private:
    QDate m_start;
    QDate m_today;
    QVector<DayState> m_states;
    int m_currentStreak = 0;
    int m_bestStreak = 0;
    int m_daysElapsed = 0;
    int m_daysPractised = 0;
    int m_daysPartial = 0;
    QList<ExerciseTotal> m_totals;
    QVector<qint64> m_secondsPerDay;
    qint64 m_plannedMinutesPerDay = 0;
};

// "7 zile la rând", "1 zi la rând", "20 de zile la rând".
QString StreakText(int days);
// "cea mai lungă serie: 12 zile".
QString BestStreakText(int days);
// "5 din 12 zile practicate", with ", 2 parțial" when some days were partly practised.
QString DaysPractisedText(int practised, int elapsed, int partial);
// "PADAHASTASANA: 45 / 60 min", "NAULI-KRIYA: 120 / 150 repetări".
QString ExerciseTotalText(const ExerciseTotal &total);
