#include "app/MainPublic.h"

#include "app/Controls.h"
#include "app/ExerciseItem.h"
#include "app/Tag.h"
#include "session/ExerciseName.h"
#include "tapas/ExerciseTag.h"
#include "tapas/IniFile.h"
#include "tapas/PracticeJournal.h"
#include "tapas/ProgrammeProgress.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QString journalFileName = QStringLiteral("journal.csv");

void showProgress(QListWidgetItem *item, const QList<Practice> &today)
{
    const qint64 tag = Tag(item);
    const bool repetitions = CountsRepetitions(tag);
    const qint64 practised = PractisedAmount(today, ExerciseName(item->text()),
                                             repetitions ? PracticeUnit::Repetitions : PracticeUnit::Minutes);
    item->setData(DetailTextRole, ProgressText(practised, PlannedValue(tag), repetitions));
}

} // namespace

PracticeJournal TMainForm::Journal() const
{
    // Beside the user data file, wherever that lives.
    return PracticeJournal(QFileInfo(Ini->fileName()).absoluteDir().filePath(journalFileName));
}

QList<Practice> TMainForm::TodaysPractice() const
{
    return Journal().ReadDay(EdTapasName->text(), QDate::currentDate());
}

void TMainForm::RecordPractice(const QString &exercise, qint64 amount, bool repetitions)
{
    Practice practice;
    practice.at = QDateTime::currentDateTime();
    practice.programme = EdTapasName->text();
    practice.exercise = exercise;
    practice.unit = repetitions ? PracticeUnit::Repetitions : PracticeUnit::Minutes;
    practice.amount = amount;
    Journal().Append(practice);
    ShowTapasProgress();
}

void TMainForm::ShowExerciseProgress(QListWidgetItem *item)
{
    showProgress(item, TodaysPractice());
}

void TMainForm::ShowTapasProgress()
{
    // A current programme needs its whole journal for the days practised;
    // today's practice comes out of the same read.
    const QList<Practice> programme =
        m_rememberedTapas ? Journal().ReadProgramme(EdTapasName->text()) : QList<Practice>();
    const QList<Practice> today =
        m_rememberedTapas ? PracticeOnDay(programme, QDate::currentDate()) : TodaysPractice();
    for (int row = 0; row < ListBox1->count(); ++row)
        showProgress(ListBox1->item(row), today);

    // Only a programme that has been made current has a day to show.
    LbTapasProgress->setVisible(m_rememberedTapas.has_value());
    if (!m_rememberedTapas)
        return;
    const QDate start = DEStartTapas->date();
    const QDate end = DEEndTapas->date();
    const int days = PractisedDays(programme, start, end);
    LbTapasProgress->setText(ProgrammeDayText(start, end, QDate::currentDate()) + QLatin1Char('\n')
                             + PractisedDaysText(days));
}
