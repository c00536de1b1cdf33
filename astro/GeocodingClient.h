#pragma once

#include <QByteArray>
#include <QString>

// The geocoding service: where it is, how its requests are built and sent, and
// what is read from its answers. No window in it.

struct GeocodingEndpoint
{
    QString baseUrl; // scheme, host and optional port, e.g. "https://127.0.0.1:8443"
    QString apiKey;  // sent as the "key" parameter
    QString caFile;  // empty: the system's trust store
    long connectTimeoutSeconds = 60;
    long responseTimeoutSeconds = 60;
};

// The endpoint the build was configured with, or the one the environment gives
// (astro/GeocodingSettings.h); tests may replace it.
const GeocodingEndpoint &CurrentGeocodingEndpoint();
// Why the environment's service settings were not used; empty when they were
// or when there were none.
QString GeocodingSettingsRefusal();
void SetGeocodingEndpointForTests(const GeocodingEndpoint &endpoint);

// Request URLs, already encoded.
QByteArray ForwardSearchUrl(const GeocodingEndpoint &endpoint, const QString &placeText);
QByteArray ReverseSearchUrl(const GeocodingEndpoint &endpoint, double latitude, double longitude);

// Shortest text with at most 15 significant digits, "." as separator whatever
// the locale, exponent as in "1.234E-5".
QString QueryNumberText(double value);

// Percent-encodes a URL's query as the service expects it (the query ends at
// the first "#"). Values already encoded must not pass through it again.
QByteArray EncodeUrl(const QString &url);

// A geocoding answer is a few kilobytes: anything larger is refused.
constexpr qsizetype MaxAnswerBytes = 1024 * 1024;

// The request itself: astro/GeocodingRequest.h.

struct GeocodeAnswer
{
    enum Kind {
        Unchanged, // nothing to take from it: a body of two characters or less
                   // (of text, not bytes), "results" missing or not an array
        NoResults, // an empty "results" array
        Found,
    };
    Kind kind = Unchanged;
    QString address;
    double latitude = 0;
    double longitude = 0;
};

// Reads an answer body; throws AppError when it is not JSON, its root is not an
// object, a member of the first result is missing or of the wrong kind, or a
// coordinate is too large for a coordinate text. "lat" and "lng" may be
// numbers or numeric texts; any other value counts as 0.
GeocodeAnswer ReadGeocodeAnswer(QByteArray body);
