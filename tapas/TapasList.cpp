#include "app/MainPublic.h"

#include "app/Controls.h"
#include "tapas/IniFile.h"
#include "tapas/TapasItemObj.h"
#include "tapas/TapasRecord.h"
#include "tapas/TapasSections.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>

namespace {
const QString headerPrefix = TapasHeaderSection(QString());
}

void TMainForm::LoadTapasList()
{
    const QStringList sections = Ini->ReadSections();
    for (const QString &section : sections) {
        if (!section.startsWith(headerPrefix))
            continue;
        auto record = std::make_unique<TTapasItemObj>();
        record->Name = section.mid(headerPrefix.size());
        record->StartDate = Ini->ReadDate(section, QStringLiteral("StartDate"), 0);
        record->EndDate = Ini->ReadDate(section, QStringLiteral("EndDate"), 0);
        record->Description = Ini->ReadString(section, QStringLiteral("Details"), QString());
        auto *entry = new QListWidgetItem(record->Name, LbCurrentTapasList);
        AttachTapasRecord(entry, record.get());
        AddTapasEntry(CbTapasList, record.get());
        TapasItems.push_back(std::move(record));
    }
}

void TMainForm::SpeedButton15Click(QObject *)
{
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

void TMainForm::SelectTapas(const QString &Name)
{
    // From here on the header and the planned values are saved under this name.
    // What the exercise list and the header panel should show of the chosen
    // programme is not settled, so both keep what they show.
    EdTapasName->setText(Name);
}
