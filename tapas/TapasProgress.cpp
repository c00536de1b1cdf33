/*
 * Keeps each exercise row and the programme summary in step with a practice journal kept as
 * journal.csv beside the user data file. OpenJournal creates the JournalHistory and connects its
 * Changed signal to a redraw of the progress texts and its WritingPostponed signal to a warning.
 * It then loads the journal. RecordPractice only writes an entry, and the texts are redrawn when
 * the journal reports the change. Both progress paths take the current programme's practices for
 * today's date and pass them to showProgress one row at a time.
 */
#include "app/MainPublic.h"
#include "app/ScreenStack.h"

#include "app/Controls.h"
#include "app/ExerciseItem.h"
#include "app/Tag.h"
#include "session/ExerciseName.h"
#include "tapas/ExerciseTag.h"
#include "tapas/IniFile.h"
#include "tapas/JournalHistory.h"
#include "tapas/ProgrammeProgress.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QString journalFileName = QStringLiteral("journal.csv");

// Reads the exercise's tag from the item to choose minutes or repetitions. It then sets the row's
// detail text from today's amount for that exercise and the tag's planned value. With nothing
// practised and 25 minutes planned, the accessibility test reads 0 / 25 min.
void showProgress(QListWidgetItem *item, const QList<Practice> &today)
{
    const qint64 tag = Tag(item);
    const bool repetitions = CountsRepetitions(tag);
    const qint64 practised = PractisedAmount(today, ExerciseName(item->text()),
                                             repetitions ? PracticeUnit::Repetitions : PracticeUnit::Minutes);
    item->setData(DetailTextRole, ProgressText(practised, PlannedValue(tag), repetitions));
}

} // namespace

void TMainForm::OpenJournal()
{
    // Beside the user data file, wherever that lives.
    Journal = new JournalHistory(QFileInfo(Ini->fileName()).absoluteDir().filePath(journalFileName), this);
    // RunGuarded wraps the whole redraw, including the progress screen's refresh.
    connect(Journal, &JournalHistory::Changed, this, [this] {
        RunGuarded([this] {
            ShowTapasProgress();
            // A countdown left running ends while the progress screen is open.
            if (TabControl1->currentWidget() == ProgressTab)
                RefreshProgressScreen();
        });
    });
    connect(Journal, &JournalHistory::WritingPostponed, this, [this](const QString &fileName) {
        ShowMessageDialog(QStringLiteral("Jurnalul %1 nu poate fi scris acum. Practica va fi înregistrată când "
                                         "jurnalul va putea fi scris.")
                              .arg(QDir::toNativeSeparators(fileName)),
                          mtWarning, buttonBit(mbOK), mbOK, 0, nullptr);
    });
    // Load comes after both connections, so anything it emits already reaches them.
    Journal->Load();
}

QList<Practice> TMainForm::TodaysPractice() const
{
    return PracticeOnDay(Journal->Practices(EdTapasName->text()), QDate::currentDate());
}

void TMainForm::RecordPractice(const QString &exercise, qint64 amount, bool repetitions)
{
    Practice practice;
    practice.at = QDateTime::currentDateTime();
    practice.programme = EdTapasName->text();
    practice.exercise = exercise;
    practice.unit = repetitions ? PracticeUnit::Repetitions : PracticeUnit::Minutes;
    practice.amount = amount;
    // The progress follows through the journal's change.
    Journal->Record(practice);
}

void TMainForm::ShowExerciseProgress(QListWidgetItem *item)
{
    showProgress(item, TodaysPractice());
}

void TMainForm::ShowTapasProgress()
{
    // The practices are fetched once and filtered to today once for all rows, where
    // ShowExerciseProgress fetches them for a single row.
    const QList<Practice> programme = Journal->Practices(EdTapasName->text());
    const QList<Practice> today = PracticeOnDay(programme, QDate::currentDate());
    for (int row = 0; row < ListBox1->count(); ++row)
        showProgress(ListBox1->item(row), today);

    // Only a programme that has been made current has a day to show.
    LbTapasProgress->setVisible(m_rememberedTapas.has_value());
    if (!m_rememberedTapas)
        return;
    // Practised days are counted within the dates the editor currently shows.
    const QDate start = DEStartTapas->date();
    const QDate end = DEEndTapas->date();
    const int days = PractisedDays(programme, start, end);
    LbTapasProgress->setText(ProgrammeDayText(start, end, QDate::currentDate()) + QLatin1Char('\n')
                             + PractisedDaysText(days));
}
