#include "app/MainPublic.h"

#include "app/Controls.h"
#include "app/ExerciseItem.h"
#include "app/Tag.h"
#include "tapas/ExerciseTag.h"
#include "tapas/IniFile.h"
#include "tapas/InlineEditorDock.h"
#include "tapas/Programme.h"
#include "tapas/ProgrammeName.h"
#include "tapas/TapasSections.h"

#include <QLayout>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>

InlineEditorDock &TMainForm::EditorDock()
{
    if (!m_editorDock)
        m_editorDock = new InlineEditorDock(ListBox1, LayEditor, this);
    return *m_editorDock;
}

void TMainForm::SbChangeTapasClick(QObject *)
{
    // Bound to the three date-row buttons too; only "Editare" decides.
    const bool editing = SbChangeTapas->isChecked();
    LayFilter->setEnabled(!editing);
    LayTapasInfo->setVisible(editing);
    EditorDock().Undock();
    if (!editing) {
        // The next tap on any exercise, the one chosen last included, opens it.
        const QSignalBlocker blocker(ListBox1);
        ListBox1->clearSelection();
        ActiveLBItem = nullptr;
    }
    if (editing && !ListBox1->selectedItems().isEmpty())
        ListBox1Change(ListBox1);
}

void TMainForm::OpenInlineEditor()
{
    QListWidgetItem *item = ActiveLBItem;
    EditorDock().Dock(item);
    const qint64 tag = Tag(item);
    TxtNrExec->setVisible(CountsRepetitions(tag));
    TxtMins->setVisible(!CountsRepetitions(tag));
    SpinBox1->setMaximum(int(CountsRepetitions(tag) ? maxPlannedRepetitions : maxPlannedMinutes));
    SpinBox1->setValue(int(qMin<qint64>(PlannedValue(tag), SpinBox1->maximum())));

    // The editor ends just after its button, whichever unit label shows.
    QLayout *layout = LayEditor->layout();
    layout->invalidate();
    layout->activate();
    const QMargins margins = layout->contentsMargins();
    LayEditor->resize(SbSetEditorValue->x() + SbSetEditorValue->width() + margins.left() + margins.right(),
                      LayEditor->height());
    EditorDock().Place();

    // Opening is enough to enter the exercise in the programme.
    SaveAsanaValue(item);
}

void TMainForm::SbSetEditorValueClick(QObject *)
{
    QListWidgetItem *item = EditorDock().Item();
    if (!item)
        return;
    const int value = SpinBox1->value();
    SetTag(item, ExerciseTag(KindDigit(Tag(item)), value));
    ShowExerciseProgress(item);
    item->setData(AccessoryRole, aMore);
    SaveAsanaValue(item);
    // Still docked in the item until edit mode is switched.
    LayEditor->hide();
}

void TMainForm::SaveAsanaValue(QListWidgetItem *Item)
{
    const QString name = EdTapasName->text();
    // A programme not saved yet keeps its values in the list; its first save stores them.
    if (!TapasStored(name))
        return;
    CheckProgrammeName(name);
    Ini->WriteInteger(TapasValuesSection(name), Item->text(), qint32(PlannedValue(Tag(Item))));
    // The programme the values go to is the one to show after a restart.
    RememberCurrentTapas(name);
}

void TMainForm::CloseInlineEditor()
{
    // Still docked, as after "Aplică"; the list keeps the keyboard.
    LayEditor->hide();
    ListBox1->setFocus(Qt::OtherFocusReason);
}

bool TMainForm::TapasStored(const QString &name) const
{
    return ProgrammeStored(*Ini, name);
}

void TMainForm::SpinBox1Change(QObject *)
{
    // The value is taken when "Aplică" is clicked.
}

void TMainForm::SpinBox1Gesture(QObject *, const TGestureEventInfo &EventInfo, bool &Handled)
{
    // A zoom ends at the spin box; every other gesture goes on to the platform.
    if (EventInfo.GestureID == igiZoom)
        Handled = true;
}
