/*
 * Builds the reminder notification's text for one day from the user data file and the practice
 * journal. ReminderBodyForDay looks up the programme named as current and checks that the day
 * falls within its run. Otherwise it returns the plain text. It then gathers that day's practice
 * of the programme from the journal file and its waiting entries, and subtracts it from each
 * planned amount. It returns nothing when the plan is met, and otherwise the day text and what is
 * left, formatted by ReminderBody.
 */
#include "reminder/ReminderText.h"

#include "app/DateTimeValue.h"
#include "session/ExerciseName.h"
#include "session/SessionKeys.h"
#include "tapas/ExerciseCatalogue.h"
#include "tapas/IniFile.h"
#include "tapas/JournalScan.h"
#include "tapas/PracticeJournal.h"
#include "tapas/Programme.h"
#include "tapas/ProgrammeProgress.h"
#include "tapas/TapasSections.h"

#include <QStringList>

namespace {

// The programme made current in the window, when its header is in the file.
std::optional<QString> currentProgramme(const IniFile &ini)
{
    const QString name = ini.ReadString(SessionKeys::Section, CurrentTapasKey, QString());
    // An empty name means no programme was made current.
    if (name.isEmpty())
        return std::nullopt;
    if (!ProgrammeStored(ini, name))
        return std::nullopt;
    return name;
}

bool runsOn(const Programme &programme, QDate day)
{
    const QDate start = DateTimeValue::toDate(programme.startDate);
    const QDate end = DateTimeValue::toDate(programme.endDate);
    // Day numbers start at 1 on the start date itself, so a day eleven days after the start is day
    // 12. Days before the start give 0 or less and fail the check.
    const qint64 dayNumber = start.daysTo(day) + 1;
    return dayNumber >= 1 && dayNumber <= ProgrammeLength(start, end);
}

} // namespace

QString ReminderBody(const QString &dayText, const QList<PlanLeft> &left)
{
    if (left.isEmpty())
        return dayText;
    QStringList parts;
    for (const PlanLeft &item : left) {
        // Counted exercises show a bare number of repetitions, and the others show minutes.
        parts.append(item.repetitions ? QStringLiteral("%1 %2").arg(item.exercise).arg(item.amount)
                                      : QStringLiteral("%1 %2 min").arg(item.exercise).arg(item.amount));
    }
    return dayText + QStringLiteral(" — rămas azi: ") + parts.join(QStringLiteral(", "));
}

QString PlainReminderBody()
{
    return QStringLiteral("Este timpul practicii de azi.");
}

std::optional<QString> ReminderBodyForDay(const IniFile &ini, const PracticeJournal &journal, QDate day)
{
    const std::optional<QString> name = currentProgramme(ini);
    if (!name)
        return PlainReminderBody();
    const Programme programme = Programme::Load(ini, *name, ExerciseTexts());
    if (!runsOn(programme, day))
        return PlainReminderBody();

    // The whole journal, a piece at a time: read once a day at most, by a
    // process that keeps nothing of it.
    QList<Practice> practised;
    const auto take = [&](const Practice &practice) {
        // Only practice of this programme on this exact calendar day counts.
        if (practice.programme == *name && practice.at.date() == day)
            practised.append(practice);
    };
    ScanJournal(journal.fileName(), 0, take);
    // Entries still waiting in the journal are counted too, so practice not yet written to the
    // file already reduces what is left.
    for (const Practice &practice : journal.Waiting())
        take(practice);
    QList<PlanLeft> left;
    bool planned = false;
    // In the list's order, as the window shows them.
    for (const QString &text : ExerciseTexts()) {
        // Exercises missing from the plan read as 0 and are skipped, as are non-positive amounts.
        const qint64 amount = programme.planned.value(text, 0);
        if (amount <= 0)
            continue;
        planned = true;
        PlanLeft item;
        item.exercise = ExerciseName(text);
        item.repetitions = IsCountedExercise(item.exercise);
        // The result can be zero or negative when more was practised than planned, and only
        // positive remainders are listed.
        item.amount = amount
                      - PractisedAmount(practised, item.exercise,
                                        item.repetitions ? PracticeUnit::Repetitions : PracticeUnit::Minutes);
        if (item.amount > 0)
            left.append(item);
    }
    // A programme without planned values is done for the day by any practice.
    const bool done = planned ? left.isEmpty() : !PractisedExercises(practised).isEmpty();
    // No text at all means no notification for the day.
    if (done)
        return std::nullopt;
    const QDate start = DateTimeValue::toDate(programme.startDate);
    const QDate end = DateTimeValue::toDate(programme.endDate);
    return ReminderBody(ProgrammeDayText(start, end, day), left);
}
