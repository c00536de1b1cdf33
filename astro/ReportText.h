#pragma once

#include "solar/SolarPosition.h"

#include <QString>
#include <QStringList>

class RegionalSettings;

// The texts of the astro screen, built from one sun calculation. Dates, times
// and numbers follow the given settings; the DMS texts follow the solar
// module's decimal separator.

// The English report: moment is the date-time value the calculation was shown at.
QStringList SunPosReportLines(const TSunPos &sunPos, double longitude, double latitude, double moment,
                              const T3DVector &vector, const RegionalSettings &settings);

// Place, latitude and longitude with their hemisphere words, on three lines.
QString GeoLocationText(const QString &searchText, double longitude, double latitude);
