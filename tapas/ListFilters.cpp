#include "app/MainPublic.h"

#include "app/ExerciseItem.h"
#include "app/Tag.h"
#include "tapas/ExerciseFilter.h"
#include "tapas/ExerciseTag.h"

#include <QCheckBox>
#include <QListWidget>

void TMainForm::CbShowOnlyTapasChange(QObject *Sender)
{
    // Deselecting raises the selection handling, which switches a running countdown off.
    if (!ListBox1->selectedItems().isEmpty())
        ListBox1->clearSelection();

    const bool raisedBoxTicked = qobject_cast<QCheckBox *>(Sender)->isChecked();
    const bool onlyTapasTicked = CbShowOnlyTapas->isChecked();
    for (int row = 0; row < ListBox1->count(); ++row) {
        QListWidgetItem *item = ListBox1->item(row);
        const bool hasKind = KindDigit(Tag(item)) != 0;
        const bool marked = item->data(AccessoryRole).toInt() != aNone;
        item->setHidden(!ExerciseVisible(raisedBoxTicked, onlyTapasTicked, hasKind, marked));
    }
}

void TMainForm::DateEdit1Change(QObject *)
{
    // Choosing the filter panel's date changes nothing in the list.
}
