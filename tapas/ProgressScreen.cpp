/*
 * Fills the progress tab for the programme whose name is remembered as current. It builds one
 * ProgrammeHistory from the exercise list's planned values, the dates in the editors and the
 * journal lines under the name in the name field. Every text, the calendar and the chart come from
 * that single refresh. A timer, enabled only while the tab is open, repeats the refresh once the
 * local date moves past the day the last refresh recorded.
 */
#include "app/MainPublic.h"
#include "app/ScreenStack.h"

#include "app/Controls.h"
#include "app/IntervalTimer.h"
#include "app/Tag.h"
#include "session/ExerciseName.h"
#include "tapas/JournalHistory.h"
#include "tapas/DayMark.h"
#include "tapas/ExerciseTag.h"
#include "tapas/LocalDay.h"
#include "tapas/MinutesChart.h"
#include "tapas/PracticeJournal.h"
#include "tapas/ProgrammeCalendar.h"
#include "tapas/ProgrammeHistory.h"
#include "tapas/ProgrammeProgress.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The plan as the exercise list holds it: each item's planned value and kind.
QList<PlannedExercise> planOf(const QListWidget *list)
{
    QList<PlannedExercise> plan;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        const qint64 tag = Tag(item);
        // Exercises planned at 0 are left out, so the totals and the planned minutes per day cover
        // only what the list gives a value.
        if (PlannedValue(tag) > 0)
            plan.append({ExerciseName(item->text()),
                         CountsRepetitions(tag) ? PracticeUnit::Repetitions : PracticeUnit::Minutes,
                         PlannedValue(tag)});
    }
    return plan;
}

} // namespace

QList<Practice> TMainForm::CurrentProgrammePractice() const
{
    return Journal->Practices(EdTapasName->text());
}

void TMainForm::ShowProgressScreen()
{
    // Setting the tab that is already current changes nothing, so the refresh is done here for
    // that case.
    if (TabControl1->currentWidget() == ProgressTab)
        RefreshProgressScreen();
    else
        TabControl1->setCurrentWidget(ProgressTab);
}

void TMainForm::LbTapasProgressClick(QObject *)
{
    ShowProgressScreen();
}

void TMainForm::SbProgressBackClick(QObject *)
{
    TabControl1->setCurrentWidget(StartScreenTab);
}

void TMainForm::ProgressTabChange(QObject *)
{
    const bool open = TabControl1->currentWidget() == ProgressTab;
    ProgressDayTimer->SetEnabled(open);
    if (!open)
        return;
    RefreshProgressScreen();
    // The keyboard starts on today's day.
    if (CalProgramme->isVisible())
        CalProgramme->setFocus(Qt::OtherFocusReason);
}

void TMainForm::ProgressDayTimerTimer(QObject *)
{
    // Only a change of date redraws, so each tick within one day costs just a comparison.
    if (LocalToday() != m_progressDay)
        RefreshProgressScreen();
}

void TMainForm::RefreshProgressScreen()
{
    const QDate today = LocalToday();
    m_progressDay = today;
    // A blank or whitespace-only remembered name counts as no programme: every progress widget is
    // hidden and only the notice shows.
    const bool current = m_rememberedTapas && !m_rememberedTapas->trimmed().isEmpty();
    TxtProgressNone->setVisible(!current);
    for (QWidget *shown :
         std::initializer_list<QWidget *>{TxtProgressProgramme, TxtStreak, TxtBestStreak, TxtDaysPractised,
                                          CalProgramme, LegendDays, TxtChartTitle, ChartMinutes, TxtExerciseTotals})
        shown->setVisible(current);
    if (!current) {
        // The calendar is handed an empty history so it keeps no days of the previous programme.
        CalProgramme->SetHistory(ProgrammeHistory());
        return;
    }

    // The dates come from the editors, so unsaved changes to them show at once.
    const QDate start = DEStartTapas->date();
    const QDate end = DEEndTapas->date();
    const ProgrammeHistory history(start, end, planOf(ListBox1), CurrentProgrammePractice(), today);
    TxtProgressProgramme->setText(EdTapasName->text() + QLatin1Char('\n') + ProgrammeDayText(start, end, today));
    TxtStreak->setText(StreakText(history.currentStreak()));
    TxtBestStreak->setText(BestStreakText(history.bestStreak()));
    TxtDaysPractised->setText(DaysPractisedText(history.daysPractised(), history.daysElapsed(), history.daysPartial()));
    CalProgramme->SetHistory(history);
    ChartMinutes->SetMinutes(history.secondsPerDay(), history.daysElapsed(), history.plannedMinutesPerDay());

    QStringList totals{QStringLiteral("Până azi:")};
    for (const ExerciseTotal &total : history.totals())
        totals << ExerciseTotalText(total);
    if (history.totals().isEmpty())
        totals << QStringLiteral("Niciun exercițiu nu are o valoare plănuită.");
    TxtExerciseTotals->setText(totals.join(QLatin1Char('\n')));
}
