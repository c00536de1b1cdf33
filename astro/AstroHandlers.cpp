// Placeholder bodies until the astro screen is built.
#include "app/MainPublic.h"

// Any text gives an offset of zero hours.
double TimeZoneFromText(const QString &) { return 0; }
LocationSensor::LocationSensor(QObject *parent) : QObject(parent) {}
// Always reports inactive, and SetActive changes nothing, so the sensor never turns on.
bool LocationSensor::Active() const { return false; }
void LocationSensor::SetActive(bool) {}
// These handlers, down to ClearEditButton1Click, return at once and leave the astro controls as
// they are.
void TMainForm::CalculateSunData(bool) {}
void TMainForm::BtnCalcToGeoPosClick(QObject *) {}
void TMainForm::BtnCalcToCurrentGeoPosClick(QObject *) {}
void TMainForm::LocationSensor1LocationChanged(QObject *, const TLocationCoord2D &, const TLocationCoord2D &) {}
void TMainForm::DEDateChange(QObject *) {}
void TMainForm::EdLongitudeEnter(QObject *) {}
void TMainForm::EdSearchForCityValidate(QObject *, QString &) {}
void TMainForm::ClearEditButton1Click(QObject *) {}
void TMainForm::ShowSunPosReport(double, double, double, const T3DVector &) {}
void TMainForm::ChangeSunriseLabelWithTextTimer(QObject *) {}
void TMainForm::Button5Click(QObject *) {}
void TMainForm::SpeedButton9Click(QObject *) {}
void TMainForm::RaiseSearchValidation() {}
void TMainForm::SetSearchText(const QString &) {}
