#pragma once

#include "app/RegionalSettings.h"
#include "astro/GeocodingClient.h"

#include <QLocale>

// What window tests share: fixed regional formats, and a geocoding service
// where nothing listens, so the start-up place search fails at once.
inline void UseOfflineWindowSettings()
{
    RegionalSettings::setCurrent(RegionalSettings(QLocale(QLocale::English, QLocale::UnitedStates)));
    GeocodingEndpoint offline;
    offline.baseUrl = QStringLiteral("https://127.0.0.1:9");
    SetGeocodingEndpointForTests(offline);
}
