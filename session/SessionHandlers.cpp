// Placeholder bodies until the practice session is built.
#include "app/MainPublic.h"

// Each handler ignores its sender and returns at once, so the bound event changes nothing on the
// form.
void TMainForm::ListBox1Change(QObject *) {}
void TMainForm::Text32Click(QObject *) {}
void TMainForm::Text96Click(QObject *) {}
void TMainForm::SbDecCounterClick(QObject *) {}
void TMainForm::Text4Click(QObject *) {}
void TMainForm::Text4DblClick(QObject *) {}
// The third argument is left unwritten.
void TMainForm::Text4Gesture(QObject *, const TGestureEventInfo &, bool &) {}
void TMainForm::SpeedButton3Click(QObject *) {}
void TMainForm::SpeedButton4Click(QObject *) {}
void TMainForm::SpeedButton5Click(QObject *) {}
void TMainForm::SpeedButton6Click(QObject *) {}
void TMainForm::SpeedButton7Click(QObject *) {}
void TMainForm::SpeedButton8Click(QObject *) {}
void TMainForm::TxtBtnStartStopClick(QObject *) {}
void TMainForm::CronometerTimerTimer(QObject *) {}
void TMainForm::InversePicTimerTimer(QObject *) {}
// Returns at once, so no sound plays.
void TMainForm::PlayAlarmSound() {}
// Reads nothing from the user data file, so the shown count and remaining time stay as they are.
void TMainForm::RestoreCounterAndCountdown() {}
