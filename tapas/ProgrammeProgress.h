#pragma once

#include "tapas/PracticeJournal.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

// How far a programme and its exercises have come, from the journal's lines.

// The detail text of an exercise of the programme: practised today against the
// plan, "7 / 15 min" for minutes and "12 / 20" for repetitions; empty while
// nothing above 0 is planned.
QString ProgressText(qint64 practised, qint64 planned, bool repetitions);

// What the lines hold of an exercise in their own unit: seconds, or the count.
qint64 PractisedTotal(const QList<Practice> &practices, const QString &exercise, PracticeUnit unit);
// The same as shown: whole minutes for minutes (the seconds added up first),
// the count for repetitions.
qint64 PractisedAmount(const QList<Practice> &practices, const QString &exercise, PracticeUnit unit);

// The names of the exercises the lines hold any practice of.
QSet<QString> PractisedExercises(const QList<Practice> &practices);
// The practices that ended on a day.
QList<Practice> PracticeOnDay(const QList<Practice> &practices, QDate day);

// The days of a programme run from its start date for as many days as lie
// between its start and end dates (at least one): "Ziua 12 din 40" while it runs,
// "Începe mâine" or "Începe peste 3 zile" before, "Încheiat" after.
QString ProgrammeDayText(QDate start, QDate end, QDate today);
// How many days a programme lasts: the days between its dates, at least one
// (a programme that starts and ends on the same day lasts that day).
qint64 ProgrammeLength(QDate start, QDate end);

// The number of days from start to end (both included) on which the lines hold a practice.
int PractisedDays(const QList<Practice> &practices, QDate start, QDate end);
// A number and its plural noun: Romanian puts "de" between a number ending in
// 20 to 99 (or in 00) and its noun, "20 de zile".
QString CountOf(qint64 number, const QString &noun);

// "1 zi practicată", "2 zile practicate", "20 de zile practicate".
QString PractisedDaysText(int days);
