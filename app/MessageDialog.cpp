/*
 * Shows a Qt message box in place of a dialog described by a type, a set of button bits and a
 * default button. The type picks the icon and title, and each set bit adds one button tied to its
 * modal result. The box opens without blocking and deletes itself once closed. When it finishes,
 * the optional callback gets the clicked button's result. CloseOnConfirm is one such callback: it
 * closes the form on OK.
 */
#include "app/MessageDialog.h"

#include "app/MainPublic.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace {

// One row per TMsgDlgBtn, indexed by the enum value; the loop in OpenMessageBox relies on that
// order.
struct ButtonInfo
{
    QMessageBox::StandardButton standard;
    TModalResult result;
};

// In the order of TMsgDlgBtn; the results are the platform's modal results.
const ButtonInfo buttonInfo[] = {
    {QMessageBox::Yes, 6},      {QMessageBox::No, 7},        {QMessageBox::Ok, mrOk},  {QMessageBox::Cancel, mrCancel},
    {QMessageBox::Abort, 3},    {QMessageBox::Retry, 4},     {QMessageBox::Ignore, 5}, {QMessageBox::NoButton, 12},
    {QMessageBox::NoToAll, 13}, {QMessageBox::YesToAll, 14}, {QMessageBox::Help, 9},   {QMessageBox::Close, 8},
};

// mtCustom, and any value outside the enum, gets no icon.
QMessageBox::Icon iconFor(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

// mtCustom, and any value outside the enum, falls through to the fixed title at the end.
QString titleFor(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QStringLiteral("Atenție");
    case mtError: return QStringLiteral("Eroare");
    case mtInformation: return QStringLiteral("Informație");
    case mtConfirmation: return QStringLiteral("Confirmare");
    case mtCustom: break;
    }
    return QStringLiteral("Dhivoro");
}

} // namespace

QMessageBox *OpenMessageBox(QWidget *parent, const QString &message, TMsgDlgType type, TMsgDlgButtons buttons,
                            TMsgDlgBtn defaultButton, const TInputCloseDialogProc &closeProc)
{
    auto *box = new QMessageBox(iconFor(type), titleFor(type), message, QMessageBox::NoButton, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // mbAll has no standard button in Qt; it gets a plain one.
    QHash<QAbstractButton *, TModalResult> results;
    // Walks bits 0 to mbClose; bits above mbClose are ignored. For example, buttonBit(mbOK) |
    // buttonBit(mbCancel) is 12, which adds only OK and Cancel.
    for (int n = 0; n <= mbClose; ++n) {
        if (!(buttons & (1u << n)))
            continue;
        QAbstractButton *button = n == mbAll ? box->addButton(QStringLiteral("Toate"), QMessageBox::AcceptRole)
                                             : box->addButton(buttonInfo[n].standard);
        // Results are keyed by the button object, so the finished handler can map clickedButton()
        // back to a modal result.
        results.insert(button, buttonInfo[n].result);
        // A default button whose bit is not in buttons is never added, so no default is set.
        if (n == defaultButton)
            box->setDefaultButton(qobject_cast<QPushButton *>(button));
    }
    // The lambda holds its own copies of the map and the callback, so it does not depend on the
    // caller's arguments. Using box as the context drops the connection with the box.
    QObject::connect(box, &QMessageBox::finished, box, [box, results, closeProc] {
        if (!closeProc)
            return;
        // Closing the box by other means than a button counts as Cancel.
        closeProc(results.value(box->clickedButton(), mrCancel));
    });
    // open() returns at once; the answer arrives only through the finished handler.
    box->open();
    // Because of WA_DeleteOnClose, the returned pointer must not be used after the box closes.
    return box;
}

void TMainForm::ShowMessageDialog(const QString &Message, TMsgDlgType DialogType, TMsgDlgButtons Buttons,
                                  TMsgDlgBtn DefaultButton, int /*HelpCtx*/,
                                  const TInputCloseDialogProc &CloseDialogProc)
{
    // The help context is ignored, and the returned box is not kept.
    OpenMessageBox(this, Message, DialogType, Buttons, DefaultButton, CloseDialogProc);
}

void TMainForm::CloseOnConfirm(TModalResult Result)
{
    // Any other result, including Cancel from closing the box without a button, leaves the form
    // open.
    if (Result == mrOk)
        close();
}
