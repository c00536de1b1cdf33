/*
 * Switches the tab control between screens when buttons are pressed and handles the hardware back
 * key. From any other screen, back returns to the start screen. On the start screen it asks
 * whether to quit, and an OK answer closes the form through CloseOnConfirm.
 */
#include "app/MainPublic.h"
#include "app/ScreenStack.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace {
constexpr quint16 hardwareBackKey = 137;
}

void TMainForm::LbSunriseTimeClick(QObject *)
{
    TabControl1->setCurrentWidget(AstroTab);
}

void TMainForm::SpeedButton2Click(QObject *)
{
    TabControl1->setCurrentWidget(HelpTab);
}

void TMainForm::SpeedButton11Click(QObject *)
{
    TabControl1->setCurrentWidget(StartScreenTab);
}

void TMainForm::SpeedButton14Click(QObject *)
{
    TabControl1->setCurrentWidget(StartScreenTab);
}

void TMainForm::FormKeyUp(quint16 &Key, QChar &, Qt::KeyboardModifiers)
{
    if (Key != hardwareBackKey)
        return;
    // With the on-screen keyboard up, the key is the platform's to close it.
    if (QGuiApplication::inputMethod()->isVisible())
        return;
    // Key is cleared only once the key is handled here; the earlier returns leave it untouched.
    Key = 0;
    if (TabControl1->currentWidget() != StartScreenTab) {
        TabControl1->setCurrentWidget(StartScreenTab);
        return;
    }
    // The question opens without waiting, so the lambda runs later. Capturing this is sound
    // because the box is a child of the form.
    ShowMessageDialog(QStringLiteral("Doriți să ieșiți din aplicație?"), mtConfirmation,
                      buttonBit(mbOK) | buttonBit(mbCancel), mbOK, 0,
                      [this](TModalResult result) { CloseOnConfirm(result); });
}
