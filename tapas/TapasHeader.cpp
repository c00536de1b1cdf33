#include "app/MainPublic.h"

#include "app/DateTimeValue.h"
#include "app/ExerciseItem.h"
#include "tapas/DescriptionMemo.h"
#include "tapas/IniFile.h"
#include "tapas/ProgrammeName.h"
#include "tapas/TapasItemObj.h"
#include "tapas/TapasRecord.h"
#include "tapas/TapasSections.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

void TMainForm::Text3Click(QObject *)
{
    // A programme is found by its name: without one there is nothing to save under.
    if (EdTapasName->text().trimmed().isEmpty()) {
        ShowMessageDialog(QStringLiteral("Dați un nume programului înainte de a-l salva."), mtWarning, buttonBit(mbOK),
                          mbOK, 0, [this](TModalResult) { EdTapasName->setFocus(); });
        return;
    }
    SaveTapasData();
    // Edit mode stays on: choosing an exercise still opens the editor.
    LayTapasInfo->hide();
}

void TMainForm::SaveTapasData()
{
    const QString name = EdTapasName->text();
    CheckProgrammeName(name);
    const QString section = TapasHeaderSection(name);
    // Values applied before the first save wait in the list until now.
    const bool firstSave = !TapasStored(name);
    Ini->WriteDate(section, QStringLiteral("StartDate"), DateTimeValue::fromDate(DEStartTapas->date()));
    Ini->WriteDate(section, QStringLiteral("EndDate"), DateTimeValue::fromDate(DEEndTapas->date()));
    Ini->WriteString(section, QStringLiteral("Details"), DescriptionText(*Memo2));
    if (firstSave) {
        for (int row = 0; row < ListBox1->count(); ++row) {
            if (ListBox1->item(row)->data(AccessoryRole).toInt() == aMore)
                SaveAsanaValue(ListBox1->item(row));
        }
    }

    // Both lists show the programme at once, and once however often it is saved.
    const int index = TapasEntryIndex(CbTapasList, name);
    TTapasItemObj *record = index >= 0 ? TapasRecord(CbTapasList, index) : nullptr;
    if (!record) {
        TapasItems.push_back(std::make_unique<TTapasItemObj>());
        record = TapasItems.back().get();
        record->Name = name;
        AttachTapasRecord(new QListWidgetItem(name, LbCurrentTapasList), record);
        AddTapasEntry(CbTapasList, record);
    }
    record->StartDate = DateTimeValue::fromDate(DEStartTapas->date());
    record->EndDate = DateTimeValue::fromDate(DEEndTapas->date());
    record->Description = Ini->ReadString(section, QStringLiteral("Details"), QString());
    // Everything on screen now shows the programme as stored.
    SelectTapas(name);
}

void TMainForm::Memo2Enter(QObject *)
{
    // Any colour but white marks the text as the placeholder.
    QPalette palette = Memo2->palette();
    if (palette.color(QPalette::Text).rgba() == typedTextColour)
        return;
    Memo2->clear();
    palette.setColor(QPalette::Text, QColor::fromRgba(typedTextColour));
    Memo2->setPalette(palette);
}
