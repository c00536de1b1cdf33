#include "app/MainPublic.h"

#include "app/DateTimeValue.h"
#include "tapas/IniFile.h"
#include "tapas/TapasSections.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {
constexpr QRgb typedTextColour = 0xFFFFFFFF;
}

void TMainForm::Text3Click(QObject *)
{
    SaveTapasData();
    // Edit mode stays on: choosing an exercise still opens the editor.
    LayTapasInfo->hide();
}

void TMainForm::SaveTapasData()
{
    const QString name = EdTapasName->text();
    const QString section = TapasHeaderSection(name);
    Ini->WriteDate(section, QStringLiteral("StartDate"), DateTimeValue::fromDate(DEStartTapas->date()));
    Ini->WriteDate(section, QStringLiteral("EndDate"), DateTimeValue::fromDate(DEEndTapas->date()));
    Ini->WriteString(section, QStringLiteral("Details"), Memo2->toPlainText());
    // The combo box takes new programmes only at the next start.
    LbCurrentTapasList->addItem(name);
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
