#include "app/MainPublic.h"

#include "astro/CoordinateEdits.h"
#include "tapas/IniFile.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

void TMainForm::RestoreRememberedPlace()
{
    const std::optional<RememberedPlace> place = m_placeMemory.Start(*Ini);
    if (!place)
        return;
    WriteCoordinate(EdLatitude, place->latitude);
    WriteCoordinate(EdLongitude, place->longitude);
    // Restoring is no change of the person's: it starts no calculation.
    {
        const QSignalBlocker quiet(cbTimeZone);
        cbTimeZone->setCurrentIndex(cbTimeZone->findText(place->timeZone, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    {
        const QSignalBlocker quiet(sbSummerTime);
        sbSummerTime->setValue(place->summerTime);
    }
    m_summerTime.Restore(*place);
}

int TMainForm::SummerTimeInForce(double latitude, double longitude)
{
    const int hours = m_summerTime.HoursFor(cbTimeZone->currentText(), latitude, longitude, DEDate->date());
    // Shown, not chosen: the box's change handler would calculate a second time.
    const QSignalBlocker quiet(sbSummerTime);
    sbSummerTime->setValue(hours);
    return sbSummerTime->value();
}

void TMainForm::RememberCalculatedPlace(double longitude, double latitude)
{
    if (!Ini)
        return;
    RememberedPlace place;
    place.latitude = latitude;
    place.longitude = longitude;
    place.timeZone = cbTimeZone->currentText();
    place.summerTimeByHand = m_summerTime.ByHand();
    place.summerTime = sbSummerTime->value();
    place.place = PlaceName(m_validatedSearchText);
    // A refused write is shown; the calculation's results stand.
    RunGuarded([&] { m_placeMemory.Calculated(*Ini, place); });
}
