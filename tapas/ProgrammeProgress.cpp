/*
 * Pure helpers that turn journal practices and programme dates into counts and Romanian texts for
 * the progress display. Practices are matched by exercise name and unit. Minutes are held as
 * seconds and rounded down to whole minutes only for display. Day numbering counts from the start
 * date, and date ranges take start and end in either order.
 */
#include "tapas/ProgrammeProgress.h"

QString CountOf(qint64 number, const QString &noun)
{
    // Only the last two digits decide: 120 gives lastTwo 20 and "120 de zile", 105 gives 5 and
    // "105 zile", 100 gives 0 and "100 de zile"; zero takes no "de".
    const qint64 lastTwo = number % 100;
    const bool withDe = number != 0 && (lastTwo == 0 || lastTwo >= 20);
    return QStringLiteral("%1 %2%3").arg(number).arg(withDe ? QStringLiteral("de ") : QString(), noun);
}

QString ProgressText(qint64 practised, qint64 planned, bool repetitions)
{
    if (planned <= 0)
        return QString();
    return repetitions ? QStringLiteral("%1 / %2").arg(practised).arg(planned)
                       : QStringLiteral("%1 / %2 min").arg(practised).arg(planned);
}

qint64 PractisedTotal(const QList<Practice> &practices, const QString &exercise, PracticeUnit unit)
{
    qint64 total = 0;
    for (const Practice &practice : practices) {
        if (practice.exercise == exercise && practice.unit == unit)
            total += practice.amount;
    }
    return total;
}

qint64 PractisedAmount(const QList<Practice> &practices, const QString &exercise, PracticeUnit unit)
{
    const qint64 total = PractisedTotal(practices, exercise, unit);
    // Integer division comes after the sum, so two lines of 90 s give 180 s, 3 min, where rounding
    // each line would give 2.
    return unit == PracticeUnit::Minutes ? total / 60 : total;
}

QSet<QString> PractisedExercises(const QList<Practice> &practices)
{
    QSet<QString> names;
    for (const Practice &practice : practices) {
        if (practice.amount > 0)
            names.insert(practice.exercise);
    }
    return names;
}

qint64 ProgrammeLength(QDate start, QDate end)
{
    return qMax<qint64>(1, qAbs(start.daysTo(end)));
}

QString ProgrammeDayText(QDate start, QDate end, QDate today)
{
    const qint64 length = ProgrammeLength(start, end);
    // Day is one-based. Two days before the start, daysTo is -2 and day is -1, so the text reads
    // "Începe peste 2 zile". The day before the start gives 0, "Începe mâine".
    const qint64 day = start.daysTo(today) + 1;
    if (day < 0)
        return QStringLiteral("Începe peste ") + CountOf(-day + 1, QStringLiteral("zile"));
    if (day == 0)
        return QStringLiteral("Începe mâine");
    if (day > length)
        return QStringLiteral("Încheiat");
    return QStringLiteral("Ziua %1 din %2").arg(day).arg(length);
}

QList<Practice> PracticeOnDay(const QList<Practice> &practices, QDate day)
{
    QList<Practice> onDay;
    for (const Practice &practice : practices) {
        if (practice.at.date() == day)
            onDay.append(practice);
    }
    return onDay;
}

int PractisedDays(const QList<Practice> &practices, QDate start, QDate end)
{
    QSet<QDate> days;
    for (const Practice &practice : practices) {
        const QDate day = practice.at.date();
        if (practice.amount > 0 && day >= qMin(start, end) && day <= qMax(start, end))
            days.insert(day);
    }
    return int(days.size());
}

QString PractisedDaysText(int days)
{
    if (days == 1)
        return QStringLiteral("1 zi practicată");
    return CountOf(days, QStringLiteral("zile practicate"));
}
