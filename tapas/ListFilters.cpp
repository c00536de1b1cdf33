#include "app/MainPublic.h"

#include "app/ExerciseItem.h"
#include "session/ExerciseName.h"
#include "tapas/ExerciseFilter.h"
#include "tapas/PracticeJournal.h"
#include "tapas/ProgrammeProgress.h"

#include <QCheckBox>
#include <QListWidget>

void TMainForm::CbShowOnlyTapasChange(QObject *)
{
    // Deselecting raises the selection handling, which switches a running countdown off.
    if (!ListBox1->selectedItems().isEmpty())
        ListBox1->clearSelection();

    const bool onlyProgramme = CbShowOnlyTapas->isChecked();
    const bool onlyPractised = CheckBox2->isChecked();
    // Read now, so that the day is today's even after midnight.
    const QSet<QString> practised = onlyPractised ? PractisedExercises(TodaysPractice()) : QSet<QString>();
    for (int row = 0; row < ListBox1->count(); ++row) {
        QListWidgetItem *item = ListBox1->item(row);
        const bool inProgramme = item->data(AccessoryRole).toInt() != aNone;
        const bool practisedToday = practised.contains(ExerciseName(item->text()));
        item->setHidden(!ExerciseVisible(onlyProgramme, onlyPractised, inProgramme, practisedToday));
    }
}

void TMainForm::DateEdit1Change(QObject *)
{
    // Choosing the filter panel's date changes nothing in the list.
}
