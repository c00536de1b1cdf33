#pragma once

#include "astro/GeocodingClient.h"

#include <QString>

// The geocoding service may be chosen when the program runs, through the
// environment variables DHIVORO_GEOCODING_URL and DHIVORO_GEOCODING_KEY, so
// that an installed program can use the user's own key without a rebuild.

// "https://" with a host and an optional port, nothing more (a trailing "/"
// is allowed): the request path is the program's own.
bool IsServiceAddress(const QString &url);
// Letters, digits, "-" and "_": a value that cannot start another parameter.
bool IsServiceKey(const QString &key);

struct GeocodingSettings
{
    GeocodingEndpoint endpoint;
    // Empty when the environment's values were taken or none were given;
    // otherwise, for the user, why they were all left unused. Never holds the key.
    QString refusal;
};

// The built-in endpoint with the environment's values read now. A refused
// value keeps the whole built-in service: a key meant for one server is never
// sent to another.
GeocodingSettings GeocodingSettingsFromEnvironment(const GeocodingEndpoint &builtIn);
