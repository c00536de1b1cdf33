#include "astro/GeocodingClient.h"

namespace {

GeocodingEndpoint &endpointInUse()
{
    static GeocodingEndpoint endpoint{
        QString::fromUtf8(DHIVORO_GEOCODING_URL),
        QString::fromUtf8(DHIVORO_GEOCODING_KEY),
        QString(),
    };
    return endpoint;
}

} // namespace

const GeocodingEndpoint &CurrentGeocodingEndpoint()
{
    return endpointInUse();
}

void SetGeocodingEndpointForTests(const GeocodingEndpoint &endpoint)
{
    endpointInUse() = endpoint;
}
