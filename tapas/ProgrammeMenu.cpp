#include "app/MainPublic.h"

#include "app/DateTimeValue.h"
#include "session/SessionKeys.h"
#include "tapas/IniFile.h"
#include "tapas/Programme.h"
#include "tapas/TapasItemObj.h"
#include "tapas/TapasRecord.h"
#include "tapas/TapasSections.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

namespace {

// A new programme runs for forty days from today, the end day included.
constexpr int newProgrammeLastDay = 39;

} // namespace

void TMainForm::SpeedButton1Click(QObject *)
{
    // Only a stored programme made current can be deleted.
    ActDeleteTapas->setEnabled(m_rememberedTapas.has_value());
    MainMenu->popup(SpeedButton1->mapToGlobal(QPoint(0, SpeedButton1->height())));
    // From the keyboard the first entry is under the keys at once.
    MainMenu->setActiveAction(ActNewTapas);
}

void TMainForm::ActHelpClick(QObject *)
{
    SpeedButton2Click(ActHelp);
}

void TMainForm::ActProgressClick(QObject *)
{
    ShowProgressScreen();
}

void TMainForm::ActReminderClick(QObject *)
{
    ShowReminderSettings();
}

void TMainForm::ActNewTapasClick(QObject *)
{
    // Nothing is written until the new programme is saved; until then no
    // programme is current, and the one that was stays current in the file.
    m_rememberedTapas.reset();
    {
        // No exercise is chosen for the programme yet.
        const QSignalBlocker blocker(ListBox1);
        ListBox1->clearSelection();
        ActiveLBItem = nullptr;
    }
    ShowBlankProgramme();
    if (!SbChangeTapas->isChecked()) {
        SbChangeTapas->setChecked(true);
        SbChangeTapasClick(SbChangeTapas);
    } else {
        LayTapasInfo->show();
    }
    EdTapasName->setFocus(Qt::OtherFocusReason);
}

void TMainForm::ShowBlankProgramme()
{
    Programme blank;
    const QDate today = QDate::currentDate();
    blank.startDate = DateTimeValue::fromDate(today);
    blank.endDate = DateTimeValue::fromDate(today.addDays(newProgrammeLastDay));
    ShowProgramme(blank);
    ShowCurrentTapasEntry();
    ShowTapasProgress();
}

void TMainForm::ActDeleteTapasClick(QObject *)
{
    if (!m_rememberedTapas)
        return;
    const QString name = *m_rememberedTapas;
    QMessageBox *box = OpenMessageBox(this, QStringLiteral("Ștergeți programul „%1”?").arg(name), mtConfirmation,
                                      buttonBit(mbYes) | buttonBit(mbNo), mbNo, [this, name](TModalResult result) {
                                          if (result == 6) // mbYes
                                              RunGuarded([&] { DeleteTapas(name); });
                                      });
    box->setObjectName(QStringLiteral("DeleteTapasQuestion"));
    box->button(QMessageBox::Yes)->setText(QStringLiteral("Da"));
    box->button(QMessageBox::No)->setText(QStringLiteral("Nu"));
}

void TMainForm::DeleteTapas(const QString &Name)
{
    // Both sections in one write: should the file refuse, the programme is
    // still whole, in the lists and in the file.
    Ini->EraseSections({TapasHeaderSection(Name), TapasValuesSection(Name)});
    if (m_rememberedTapas && SameProgrammeName(*m_rememberedTapas, Name)) {
        Ini->DeleteKey(SessionKeys::Section, CurrentTapasKey);
        m_rememberedTapas.reset();
    }

    {
        const QSignalBlocker listBlocker(LbCurrentTapasList);
        const QSignalBlocker comboBlocker(CbTapasList);
        for (int row = LbCurrentTapasList->count() - 1; row >= 0; --row) {
            if (SameProgrammeName(LbCurrentTapasList->item(row)->text(), Name))
                delete LbCurrentTapasList->takeItem(row);
        }
        for (int index = TapasEntryIndex(CbTapasList, Name); index >= 0; index = TapasEntryIndex(CbTapasList, Name))
            CbTapasList->removeItem(index);
    }
    TapasItems.erase(std::remove_if(TapasItems.begin(), TapasItems.end(),
                                    [&](const std::unique_ptr<TTapasItemObj> &record) {
                                        return SameProgrammeName(record->Name, Name);
                                    }),
                     TapasItems.end());
    if (!m_rememberedTapas)
        ShowBlankProgramme();
}
