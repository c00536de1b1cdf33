#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

enum TMsgDlgType : quint8 { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };

enum TMsgDlgBtn : quint8 {
    mbYes = 0,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};

// Bit n stands for button n.
using TMsgDlgButtons = quint16;
constexpr TMsgDlgButtons buttonBit(TMsgDlgBtn button)
{
    return TMsgDlgButtons(1u << button);
}

using TModalResult = qint32;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;

using TInputCloseDialogProc = std::function<void(TModalResult)>;

class QMessageBox;
class QWidget;

// Opens a window-modal message box without waiting for the answer; the close
// callback, when given, receives the result of the button that closed it.
QMessageBox *OpenMessageBox(QWidget *parent, const QString &message, TMsgDlgType type, TMsgDlgButtons buttons,
                            TMsgDlgBtn defaultButton, const TInputCloseDialogProc &closeProc);
