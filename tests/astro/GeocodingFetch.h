#pragma once

#include "astro/GeocodingClient.h"

#include <QByteArray>

// One geocoding request as the program makes it, waited for in an event loop
// of its own: the answer's body, or AppError with the reason it failed.
QByteArray FetchGeocoding(const QByteArray &encodedUrl, const GeocodingEndpoint &endpoint);
