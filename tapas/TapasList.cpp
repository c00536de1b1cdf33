#include "app/MainPublic.h"

#include "app/Controls.h"
#include "app/DateTimeValue.h"
#include "app/ExerciseItem.h"
#include "app/Tag.h"
#include "session/SessionKeys.h"
#include "tapas/DayCount.h"
#include "tapas/DescriptionMemo.h"
#include "tapas/ExerciseTag.h"
#include "tapas/IniFile.h"
#include "tapas/InlineEditorDock.h"
#include "tapas/Programme.h"
#include "tapas/TapasItemObj.h"
#include "tapas/TapasRecord.h"
#include "tapas/TapasSections.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include <climits>

namespace {

const QString headerPrefix = TapasHeaderSection(QString());

QStringList exerciseKeys(const QListWidget *list)
{
    QStringList keys;
    for (int row = 0; row < list->count(); ++row)
        keys.append(list->item(row)->text());
    return keys;
}

void fillRecord(TTapasItemObj &record, const Programme &programme)
{
    record.Name = programme.name;
    record.StartDate = programme.startDate;
    record.EndDate = programme.endDate;
    record.Description = programme.description;
}

} // namespace

void TMainForm::LoadTapasList()
{
    const QStringList sections = Ini->ReadSections();
    for (const QString &section : sections) {
        const QString name = section.mid(headerPrefix.size());
        // A hand-edited file may name a programme twice; it is listed once.
        if (!section.startsWith(headerPrefix) || TapasEntryIndex(CbTapasList, name) >= 0)
            continue;
        auto record = std::make_unique<TTapasItemObj>();
        fillRecord(*record, Programme::Load(*Ini, name, {}));
        auto *entry = new QListWidgetItem(record->Name, LbCurrentTapasList);
        AttachTapasRecord(entry, record.get());
        AddTapasEntry(CbTapasList, record.get());
        TapasItems.push_back(std::move(record));
    }

    // The programme current at the last run is current again, so the list
    // shows what it showed then. Files of the first version name none, and a
    // name whose programme is gone (deleted, edited by hand) names none either.
    const QString remembered = Ini->ReadString(SessionKeys::Section, CurrentTapasKey, QString());
    if (Ini->ValueExists(SessionKeys::Section, CurrentTapasKey) && TapasEntryIndex(CbTapasList, remembered) >= 0) {
        m_rememberedTapas = remembered;
        SelectTapas(remembered);
    } else {
        // No programme to show: the header offers a new one from today.
        ShowBlankProgramme();
    }
}

void TMainForm::SpeedButton15Click(QObject *)
{
    TxtNoTapas->setVisible(LbCurrentTapasList->count() == 0);
    PopupTapasList->setFixedWidth(EdTapasName->width());
    const QPoint below = EdTapasName->mapToGlobal(QPoint(0, EdTapasName->height()));
    PopupTapasList->move(PopupTapasList->isWindow() ? below : PopupTapasList->parentWidget()->mapFromGlobal(below));
    PopupTapasList->show();
    PopupTapasList->raise();
}

void TMainForm::LbCurrentTapasListChange(QObject *)
{
    PopupTapasList->hide();
    // Only the panel's colour: a running countdown goes on.
    RecCronometer->SetFill(0xFFFFFFFF);
    const QList<QListWidgetItem *> selected = LbCurrentTapasList->selectedItems();
    if (!selected.isEmpty())
        SelectTapas(selected.first()->text());
}

void TMainForm::CbTapasListChange(QObject *)
{
    if (CbTapasList->currentIndex() >= 0)
        SelectTapas(CbTapasList->currentText());
}

void TMainForm::SpeedButton19Click(QObject *)
{
    StepTapas(1);
}
void TMainForm::SpeedButton20Click(QObject *)
{
    StepTapas(-1);
}

void TMainForm::StepTapas(int step)
{
    const int count = CbTapasList->count();
    const int current = CbTapasList->currentIndex();
    // With none chosen, the arrows start at either end.
    const int next = current < 0 ? (step > 0 ? 0 : count - 1) : current + step;
    if (next < 0 || next >= count)
        return;
    SelectTapas(CbTapasList->itemText(next));
}

void TMainForm::SelectTapas(const QString &Name)
{
    // From here on the header and the planned values are saved under this name.
    ShowProgramme(Programme::Load(*Ini, Name, exerciseKeys(ListBox1)));
    RememberCurrentTapas(Name);
    ShowCurrentTapasEntry();
    ShowTapasProgress();
}

void TMainForm::ShowProgramme(const Programme &programme)
{
    EdTapasName->setText(programme.name);
    {
        // The stored dates and days as they are: the date handlers would move
        // an end date before the start or more days after it than the box holds.
        const QSignalBlocker startBlocker(DEStartTapas);
        const QSignalBlocker endBlocker(DEEndTapas);
        const QSignalBlocker daysBlocker(SpbTapasDays);
        DEStartTapas->setDate(DateTimeValue::toDate(programme.startDate));
        DEEndTapas->setDate(DateTimeValue::toDate(programme.endDate));
        SpbTapasDays->setValue(int(qMin<qint64>(WholeDaysBetween(programme.startDate, programme.endDate), INT_MAX)));
    }
    ShowDescription(Memo2, programme.description);

    // The editor would show the previous programme's value.
    EditorDock().Undock();
    for (int row = 0; row < ListBox1->count(); ++row) {
        QListWidgetItem *item = ListBox1->item(row);
        const auto planned = programme.planned.constFind(item->text());
        const bool inProgramme = planned != programme.planned.cend();
        SetTag(item, ExerciseTag(KindDigit(Tag(item)), inProgramme ? *planned : 0));
        item->setData(AccessoryRole, int(inProgramme ? aMore : aNone));
    }
}

void TMainForm::RememberCurrentTapas(const QString &name)
{
    // Written only when it changes: choosing the same programme again, or
    // restoring it at start-up, writes nothing.
    if (m_rememberedTapas == name)
        return;
    Ini->WriteString(SessionKeys::Section, CurrentTapasKey, name);
    m_rememberedTapas = name;
}

void TMainForm::ShowCurrentTapasEntry()
{
    const int index = m_rememberedTapas ? TapasEntryIndex(CbTapasList, *m_rememberedTapas) : -1;
    {
        // Showing the programme is no choice of the user's.
        const QSignalBlocker blocker(CbTapasList);
        CbTapasList->setCurrentIndex(index);
    }
    SpeedButton20->setEnabled(CbTapasList->count() > 0 && index != 0);
    SpeedButton19->setEnabled(CbTapasList->count() > 0 && index != CbTapasList->count() - 1);
}
