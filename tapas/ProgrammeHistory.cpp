/*
 * Builds a programme's day-by-day record from its plan and the practices. For each day up to today
 * it decides a state, then derives the streaks, the counts of practised and partial days, each
 * planned exercise's total against its plan, and the seconds of practice per day. Days are capped
 * at maxDays and those after today are Future. The free functions turn these figures into Romanian
 * texts.
 */
#include "tapas/ProgrammeHistory.h"

#include "tapas/ProgrammeProgress.h"

#include <QHash>

namespace {

// One day takes the singular form; every other count goes through CountOf.
QString daysText(int days)
{
    return days == 1 ? QStringLiteral("1 zi") : CountOf(days, QStringLiteral("zile"));
}

} // namespace

QString DayStateText(DayState state)
{
    switch (state) {
    case DayState::Practised: return QStringLiteral("practicat");
    case DayState::Partial: return QStringLiteral("parțial");
    case DayState::Missed: return QStringLiteral("nepracticat");
    case DayState::Today: return QStringLiteral("azi");
    case DayState::Future: break;
    }
    // Future, and any value outside the enumeration, reads as future.
    return QStringLiteral("în viitor");
}

ProgrammeHistory::ProgrammeHistory(QDate start, QDate end, const QList<PlannedExercise> &plan,
                                   const QList<Practice> &practices, QDate today)
    : m_start(start)
    , m_today(today)
{
    // An invalid date leaves no days, states, streaks or totals.
    if (!start.isValid() || !end.isValid() || !today.isValid())
        return;
    const int length = int(qMin(ProgrammeLength(start, end), qint64(maxDays)));

    QList<PlannedExercise> kept;
    QHash<QString, int> index;
    for (const PlannedExercise &exercise : plan) {
        // Plans of zero or less are dropped. A name seen before keeps its first plan, and only the
        // minutes plans add up into the planned minutes per day.
        if (exercise.perDay <= 0 || index.contains(exercise.name))
            continue;
        index.insert(exercise.name, int(kept.size()));
        kept.append(exercise);
        if (exercise.unit == PracticeUnit::Minutes)
            m_plannedMinutesPerDay += exercise.perDay;
    }
    const qsizetype width = kept.size();

    // One pass over the lines: what each day holds of each planned exercise.
    // Lines come in runs of one exercise, so its index is looked up once a run.
    QVector<qint64> done(length * width, 0);
    QVector<bool> anything(length, false);
    m_secondsPerDay.fill(0, length);
    qint64 *const doneByDay = done.data();
    qint64 *const seconds = m_secondsPerDay.data();
    bool *const anyByDay = anything.data();
    const qint64 firstDay = start.toJulianDay();
    const QString *lastName = nullptr;
    qsizetype planned = -1; // the last name's place in the plan
    for (const Practice &practice : practices) {
        // Practices with no amount, or ending outside the programme's days, count for nothing.
        if (practice.amount <= 0)
            continue;
        const qint64 day = practice.at.date().toJulianDay() - firstDay;
        if (day < 0 || day >= length)
            continue;
        anyByDay[day] = true;
        if (practice.unit == PracticeUnit::Minutes)
            seconds[day] += practice.amount;
        // The pointer only caches the last name; a run ends when the text differs, so equal names
        // in separate runs still find their plan.
        if (!lastName || *lastName != practice.exercise) {
            lastName = &practice.exercise;
            planned = index.value(practice.exercise, -1);
        }
        // A planned exercise practised in the other unit counts toward the day's activity and
        // seconds, not toward its plan.
        if (planned >= 0 && kept.at(planned).unit == practice.unit)
            doneByDay[day * width + planned] += practice.amount;
    }

    const qint64 todayIndex = start.daysTo(today);
    // This counts days up to and including today: 0 before the start, and the full length after
    // the end.
    m_daysElapsed = int(qBound(qint64(0), todayIndex + 1, qint64(length)));
    m_states.resize(length);
    int run = 0;
    for (int day = 0; day < length; ++day) {
        if (day > todayIndex) {
            m_states[day] = DayState::Future;
            continue;
        }
        // With nothing planned, any practice keeps the day.
        bool reached = width > 0 || anything.at(day);
        bool some = false;
        for (qsizetype e = 0; e < width; ++e) {
            const qint64 amount = done.at(day * width + e);
            const PlannedExercise &exercise = kept.at(e);
            // A minutes plan is compared in seconds, so 15 min per day needs 900 s.
            const qint64 goal = exercise.unit == PracticeUnit::Minutes ? exercise.perDay * 60 : exercise.perDay;
            reached = reached && amount >= goal;
            some = some || amount > 0;
        }
        // Reaching the plan beats everything else. Today not yet reached stays Today even with
        // some practice, an earlier day with some is Partial, and otherwise the day is Missed.
        DayState state = DayState::Missed;
        if (reached)
            state = DayState::Practised;
        else if (day == todayIndex)
            state = DayState::Today;
        else if (some)
            state = DayState::Partial;
        m_states[day] = state;

        // Any day not practised, Today included, restarts the running streak.
        run = state == DayState::Practised ? run + 1 : 0;
        m_bestStreak = qMax(m_bestStreak, run);
        m_daysPractised += state == DayState::Practised ? 1 : 0;
        m_daysPartial += state == DayState::Partial ? 1 : 0;
    }

    // An open today breaks nothing yet: the streak runs up to yesterday.
    int last = m_daysElapsed - 1;
    if (last >= 0 && m_states.at(last) == DayState::Today)
        --last;
    // Counts back from the last closed day while the days are practised.
    for (int day = last; day >= 0 && m_states.at(day) == DayState::Practised; --day)
        ++m_currentStreak;

    for (qsizetype e = 0; e < width; ++e) {
        ExerciseTotal total;
        total.exercise = kept.at(e);
        for (int day = 0; day < m_daysElapsed; ++day)
            total.practised += done.at(day * width + e);
        if (total.exercise.unit == PracticeUnit::Minutes)
            total.practised /= 60;
        // The plan is per day times the days elapsed: 20 min over 5 days is 100.
        total.planned = total.exercise.perDay * m_daysElapsed;
        m_totals.append(total);
    }
}

int ProgrammeHistory::indexOf(QDate date) const
{
    if (isEmpty() || !date.isValid())
        return -1;
    // Dates before the start or past the last day give -1.
    const qint64 index = m_start.daysTo(date);
    return index >= 0 && index < length() ? int(index) : -1;
}

QString StreakText(int days)
{
    return daysText(days) + QStringLiteral(" la rând");
}

QString BestStreakText(int days)
{
    return QStringLiteral("cea mai lungă serie: ") + daysText(days);
}

QString DaysPractisedText(int practised, int elapsed, int partial)
{
    // The two-string arg fills %2 and %3 in one pass. Example: (0, 1, 1) gives "0 din 1 zi
    // practicate, 1 parțial".
    QString text =
        QStringLiteral("%1 din %2 %3")
            .arg(practised)
            .arg(daysText(elapsed), practised == 1 ? QStringLiteral("practicată") : QStringLiteral("practicate"));
    if (partial > 0)
        text += QStringLiteral(", %1 parțial").arg(partial);
    return text;
}

QString ExerciseTotalText(const ExerciseTotal &total)
{
    const bool minutes = total.exercise.unit == PracticeUnit::Minutes;
    // The amounts are already whole minutes or repetitions, so only the unit's label differs.
    return QStringLiteral("%1: %2 / %3 %4")
        .arg(total.exercise.name)
        .arg(total.practised)
        .arg(total.planned)
        .arg(minutes ? QStringLiteral("min") : QStringLiteral("repetări"));
}
