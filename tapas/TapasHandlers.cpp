// Placeholder bodies until the programme editor is built.
#include "app/MainPublic.h"

// Empty bodies: each returns at once, leaving the lists, the controls and the user data file as
// they were.
void TMainForm::LoadTapasList() {}
void TMainForm::SbChangeTapasClick(QObject *) {}
void TMainForm::SbSetEditorValueClick(QObject *) {}
void TMainForm::SpinBox1Change(QObject *) {}
void TMainForm::SpinBox1Gesture(QObject *, const TGestureEventInfo &, bool &) {}
void TMainForm::Text3Click(QObject *) {}
void TMainForm::DEEndTapasChange(QObject *) {}
void TMainForm::SpbTapasDaysChange(QObject *) {}
void TMainForm::Memo2Enter(QObject *) {}
void TMainForm::SpeedButton15Click(QObject *) {}
void TMainForm::LbCurrentTapasListChange(QObject *) {}
void TMainForm::CbShowOnlyTapasChange(QObject *) {}
void TMainForm::DateEdit1Change(QObject *) {}
// Selecting or saving by name does nothing here either, so a call changes nothing on screen or in
// the file.
void TMainForm::SelectTapas(const QString &) {}
void TMainForm::SaveAsanaValue(QListWidgetItem *) {}
void TMainForm::SaveTapasData() {}
