#include "app/MainPublic.h"

#include "app/Tag.h"
#include "astro/Clock.h"
#include "astro/CoordinateEdits.h"
#include "astro/SunQuery.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

SunInputs TMainForm::ReadSunInputs() const
{
    return SunInputs{EdLongitude->text(), EdLatitude->text(), cbTimeZone->currentText(), sbSummerTime->value(),
                     DEDate->date()};
}

bool TMainForm::ComputeSunData()
{
    SunInputs inputs = ReadSunInputs();
    QString refusal;
    const std::optional<SunPlace> place = SunQuery::ReadPlace(inputs, refusal);
    if (!place) {
        ShowMessageDialog(refusal, mtError, buttonBit(mbOK), mbOK, 0, nullptr);
        return false;
    }
    SetTag(EdLatitude, 0);
    SetTag(EdLongitude, 0);
    inputs.summerTime = SummerTimeInForce(place->latitude, place->longitude);
    // The report follows from the new result (ShowSunResult).
    SunQuery1->Calculate(*place, inputs);
    return true;
}

void TMainForm::CalculateSunData(bool UseCoordinates)
{
    if (!ComputeSunData())
        return;
    // The place search answers later; its answer completes the report.
    QString placeText;
    EdSearchForCityValidate(UseCoordinates ? nullptr : this, placeText);
}

void TMainForm::ShowSunResult(const SunResult &result)
{
    LSunPos = result.sun;
    ShowSunPosReport(result.place.longitude, result.place.latitude, CurrentDateTime(), result.vector);
}

void TMainForm::BtnCalcToGeoPosClick(QObject *)
{
    const bool placeTypedOnly = Tag(EdLatitude) == 0 && Tag(EdLongitude) == 0 && !EdSearchForCity->text().isEmpty();
    CalculateSunData(!placeTypedOnly);
}

void TMainForm::BtnCalcToCurrentGeoPosClick(QObject *)
{
    // The calculation follows from the fresh report the restart brings.
    LocationSensor1->SetActive(false);
    LocationSensor1->SetActive(true);
    // The old place name goes without a search being started.
    WriteSearchText(QString());
}

void TMainForm::LocationSensor1LocationChanged(QObject *, const TLocationCoord2D &, const TLocationCoord2D &NewLocation)
{
    LocationSensor1->SetActive(BtnCalcToCurrentGeoPos->isChecked());
    BtnCalcToGeoPos->setEnabled(!LocationSensor1->Active());
    WriteCoordinate(EdLongitude, NewLocation.Longitude);
    WriteCoordinate(EdLatitude, NewLocation.Latitude);
    CalculateSunData(true);
}

void TMainForm::DEDateChange(QObject *Sender)
{
    // The program shows its own values in the box without a notification.
    if (Sender == sbSummerTime)
        m_summerTime.SetByHand(sbSummerTime->value());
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
