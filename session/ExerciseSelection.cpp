#include "app/MainPublic.h"
#include "app/ScreenStack.h"

#include "app/Controls.h"
#include "app/ExerciseItem.h"
#include "app/IntervalTimer.h"
#include "app/Tag.h"
#include "session/CountdownPreset.h"
#include "session/ExerciseName.h"
#include "session/InvertEffect.h"
#include "tapas/ExerciseTag.h"
#include "tapas/PracticeJournal.h"
#include "tapas/ProgrammeProgress.h"

#include <QListWidget>
#include <QTimeEdit>
#include <QToolButton>

namespace {

QListWidgetItem *selectedItem(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

} // namespace

void TMainForm::ListBox1Change(QObject *)
{
    CronometerTimer->SetEnabled(false);
    // The panel keeps its colour: a sounding alarm is left running.
    ShowStartButton();
    ActiveLBItem = selectedItem(ListBox1);
    if (!ActiveLBItem)
        return;
    // In edit mode a choice opens the planned-value editor instead.
    if (SbChangeTapas->isChecked()) {
        OpenInlineEditor();
        return;
    }

    const QString name = ExerciseName(ActiveLBItem->text());
    TxtSide->setVisible(HasSides(name));
    if (IsCountedExercise(name)) {
        // The count carries over from the exercise counted before.
        Counter->show();
        Cronometer->hide();
    } else {
        Counter->hide();
        Cronometer->show();
        // A planned exercise starts from what is left of its plan today, unless
        // its own countdown was stopped part-way and goes on from there.
        const qint64 preset = CountdownPresetMs(ActiveLBItem);
        const bool paused = TxtAsana->text() == name && TimeEdit->time().msecsSinceStartOfDay() > 0;
        if (preset == 0 || !paused)
            SetRemainingTime(preset);
    }
    RecBtnStartPause->setVisible(!Cronometer->isHidden());
    TxtAsana->setText(name);

    if (Tag(LayNoRadioNotification) != 0) {
        TabControl1->setCurrentWidget(AsanaCounterTab);
        return;
    }
    // Once a run, before the first exercise: the airplane-mode reminder.
    LayNoRadioNotification->raise();
    LayNoRadioNotification->show();
    SetTag(LayNoRadioNotification, 1);
}

qint64 TMainForm::CountdownPresetMs(const QListWidgetItem *item) const
{
    // Only the current programme's plan counts, and only a plan in minutes.
    const qint64 tag = Tag(item);
    if (!m_rememberedTapas || item->data(AccessoryRole).toInt() != aMore || CountsRepetitions(tag)
        || PlannedValue(tag) <= 0)
        return 0;
    const qint64 practisedSeconds = PractisedTotal(TodaysPractice(), ExerciseName(item->text()), PracticeUnit::Minutes);
    return PlannedCountdownMs(PlannedValue(tag), practisedSeconds);
}

void TMainForm::Text32Click(QObject *)
{
    LayNoRadioNotification->hide();
    TabControl1->setCurrentWidget(AsanaCounterTab);
    if (const QListWidgetItem *item = selectedItem(ListBox1))
        TxtAsana->setText(ExerciseName(item->text()));
}

void TMainForm::Text96Click(QObject *)
{
    // The alarm and the inversion stop below, with or without a countdown.
    if (CronometerTimer->Enabled() || InversePicTimer->Enabled()) {
        CronometerTimer->SetEnabled(false);
        ApplyCountdownLook(false);
    }
    Cronometer->hide();
    Counter->hide();
    TabControl1->setCurrentWidget(StartScreenTab);
    SetRemainingTime(0);
    // The count stored last stays in the file: only steps are stored.
    SetCount(0);
    InversePicTimer->SetEnabled(false);
    InvertEffect1->setEnabled(false);
}
