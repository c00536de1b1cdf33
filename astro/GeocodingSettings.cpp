/*
 * Validates the environment's geocoding address and key and applies them to a built-in endpoint.
 * GeocodingSettingsFromEnvironment reads both variables and checks each one that is given with
 * IsServiceAddress or IsServiceKey. It then either gathers one user-facing refusal per bad value
 * or, when no value is bad, overwrites the built-in fields.
 */
#include "astro/GeocodingSettings.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace {

const char *const addressVariable = "DHIVORO_GEOCODING_URL";
const char *const keyVariable = "DHIVORO_GEOCODING_KEY";

// Far above any real key; bounds what is pasted into every request.
constexpr qsizetype longestKey = 256;

} // namespace

bool IsServiceAddress(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && parsed.scheme() == QLatin1String("https") && !parsed.host().isEmpty()
           && parsed.userInfo().isEmpty() && (parsed.path().isEmpty() || parsed.path() == QLatin1String("/"))
           && !parsed.hasQuery()
           && !parsed.hasFragment()
           // QUrl forgives blanks and the like at the ends; the request would not.
           && !url.contains(QRegularExpression(QStringLiteral("[\\x00-\\x20\\x7F\\\\]")));
}

bool IsServiceKey(const QString &key)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_-]+$"));
    // The pattern is anchored at both ends, so one bad character anywhere rejects the key; the
    // length cap bounds the rest.
    return key.size() <= longestKey && allowed.match(key).hasMatch();
}

GeocodingSettings GeocodingSettingsFromEnvironment(const GeocodingEndpoint &builtIn)
{
    GeocodingSettings settings{builtIn, QString()};
    // An empty variable counts as not given, so it keeps the built-in value and is never refused.
    const bool addressGiven = !qEnvironmentVariableIsEmpty(addressVariable);
    const bool keyGiven = !qEnvironmentVariableIsEmpty(keyVariable);
    const QString address = qEnvironmentVariable(addressVariable);
    const QString key = qEnvironmentVariable(keyVariable);

    QStringList refusals;
    if (addressGiven && !IsServiceAddress(address))
        refusals << QStringLiteral("%1 trebuie să fie de forma https://gazdă sau https://gazdă:port, fără cale.")
                        .arg(QLatin1String(addressVariable));
    if (keyGiven && !IsServiceKey(key))
        refusals << QStringLiteral("%1 poate conține doar litere, cifre, „-” și „_” (cel mult %2 caractere).")
                        .arg(QLatin1String(keyVariable))
                        .arg(longestKey);
    // Returns before either value is applied: a good address with a bad key leaves the built-in
    // address in place too.
    if (!refusals.isEmpty()) {
        settings.refusal = refusals.join(QLatin1Char(' '))
                           + QStringLiteral(" Setările serviciului de localizare din mediu nu au fost folosite.");
        return settings;
    }
    if (addressGiven)
        settings.endpoint.baseUrl = address;
    if (keyGiven)
        settings.endpoint.apiKey = key;
    return settings;
}
