#pragma once

#include "solar/SolarPosition.h"

#include <QString>

// The hour before dawn kept for practice: from 96 to 48 minutes before
// sunrise, "Brahma muhurta: 06:05 AM – 06:53 AM" in the sunrise's clock text;
// "--:--" for both on a day the sun does not rise or does not set.
QString BrahmaMuhurtaText(const TSunPos &sunPos);
