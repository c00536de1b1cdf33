#include "app/MainPublic.h"

#include "app/DateTimeValue.h"
#include "app/Tag.h"
#include "astro/Clock.h"
#include "astro/CoordinateEdits.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

void showInvalidCoordinate(TMainForm *form, const QString &message)
{
    form->ShowMessageDialog(message, mtError, buttonBit(mbOK), mbOK, 0, nullptr);
}

} // namespace

void TMainForm::CalculateSunData(bool UseCoordinates)
{
    double longitude = 0;
    double latitude = 0;
    if (!ReadCoordinate(EdLongitude, longitude)) {
        showInvalidCoordinate(this, QStringLiteral("Longitudine invalidă. Se așteaptă 3 valori separate prin spațiu "
                                                   "(grade/minute/secunde)"));
        return;
    }
    if (!ReadCoordinate(EdLatitude, latitude)) {
        showInvalidCoordinate(this, QStringLiteral("Latitundine invalidă. Se așteaptă 3 valori separate prin spațiu "
                                                   "(grade/minute/secunde)"));
        return;
    }
    SetTag(EdLatitude, 0);
    SetTag(EdLongitude, 0);

    const double hrTime = CurrentDateTime();
    const double timeZone = TimeZoneFromText(cbTimeZone->currentText());
    const int daylightSavings = sbSummerTime->value();
    const double date = DateTimeValue::fromDate(DEDate->date());
    T3DVector sunPos;
    // A failing calculation throws before the previous result is let go.
    LSunPos = std::make_unique<TSunPos>(longitude, latitude, hrTime, timeZone, daylightSavings, date, sunPos);
    const TSunPos *const calculated = LSunPos.get();

    QString placeText;
    EdSearchForCityValidate(UseCoordinates ? nullptr : this, placeText);

    // A forward search recomputes at the place it found and has shown that
    // report already; it stands. The search box's guard allows one such nested
    // calculation, whose result is made while ours still lives, so the
    // addresses cannot coincide.
    if (LSunPos.get() == calculated)
        ShowSunPosReport(longitude, latitude, CurrentDateTime(), sunPos);
}

void TMainForm::BtnCalcToGeoPosClick(QObject *)
{
    const bool placeTypedOnly =
        Tag(EdLatitude) == 0 && Tag(EdLongitude) == 0 && !EdSearchForCity->text().isEmpty();
    CalculateSunData(!placeTypedOnly);
}

void TMainForm::BtnCalcToCurrentGeoPosClick(QObject *)
{
    // The calculation follows from the fresh report the restart brings.
    LocationSensor1->SetActive(false);
    LocationSensor1->SetActive(true);
    ClearSearchText();
}

void TMainForm::LocationSensor1LocationChanged(QObject *, const TLocationCoord2D &,
                                               const TLocationCoord2D &NewLocation)
{
    LocationSensor1->SetActive(BtnCalcToCurrentGeoPos->isChecked());
    BtnCalcToGeoPos->setEnabled(!LocationSensor1->Active());
    WriteCoordinate(EdLongitude, NewLocation.Longitude);
    WriteCoordinate(EdLatitude, NewLocation.Latitude);
    CalculateSunData(true);
}

void TMainForm::DEDateChange(QObject *)
{
    if (Tag(DEDate) == 0) {
        // While the sensor follows the location, its restart brings the report
        // and with it the calculation under the new settings.
        if (BtnCalcToGeoPos->isEnabled())
            BtnCalcToGeoPosClick(nullptr);
        else
            BtnCalcToCurrentGeoPosClick(nullptr);
    }
    SetTag(DEDate, 0);
}

void TMainForm::EdLongitudeEnter(QObject *Sender)
{
    SetTag(Sender, 1);
}
