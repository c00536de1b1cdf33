/*
 * Keeps one process-wide GeocodingSettings, built on first use; test overrides replace only its
 * endpoint, so the refusal text stays as first read.
 */
#include "astro/GeocodingClient.h"
#include "astro/GeocodingSettings.h"

namespace {

// Read once, when the first request is built.
GeocodingSettings &settingsInUse()
{
    // An empty CA file means the system's trust store; both time-outs keep their 60 s defaults.
    static GeocodingSettings settings = GeocodingSettingsFromEnvironment(GeocodingEndpoint{
        QString::fromUtf8(DHIVORO_GEOCODING_URL),
        QString::fromUtf8(DHIVORO_GEOCODING_KEY),
        QString(),
    });
    return settings;
}

} // namespace

const GeocodingEndpoint &CurrentGeocodingEndpoint()
{
    return settingsInUse().endpoint;
}

QString GeocodingSettingsRefusal()
{
    return settingsInUse().refusal;
}

void SetGeocodingEndpointForTests(const GeocodingEndpoint &endpoint)
{
    settingsInUse().endpoint = endpoint;
}
