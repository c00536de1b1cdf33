#include "astro/GeocodingClient.h"
#include "astro/UrlEncoding.h"

#include <QRegularExpression>

namespace {

QByteArray searchUrl(const GeocodingEndpoint &endpoint, const QByteArray &searchParameters)
{
    QString base = endpoint.baseUrl;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // The values are encoded on their own; encoding the whole URL afterwards
    // would turn their "%" into "%25" a second time.
    return EncodeUrl(base + QLatin1String("/maps/api/geocode/json")) + "?language=ro&" + searchParameters
           + "&key=" + EncodeQueryValue(endpoint.apiKey);
}

} // namespace

QByteArray ForwardSearchUrl(const GeocodingEndpoint &endpoint, const QString &placeText)
{
    return searchUrl(endpoint, "address=" + EncodeQueryValue(placeText));
}

QByteArray ReverseSearchUrl(const GeocodingEndpoint &endpoint, double latitude, double longitude)
{
    return searchUrl(endpoint, "latlng=" + QueryNumberText(latitude).toLatin1() + ','
                                   + QueryNumberText(longitude).toLatin1() + "&sensor=true");
}

QString QueryNumberText(double value)
{
    if (value == 0) // also -0, which is not negative
        return QStringLiteral("0");
    // QString::number ignores the locale: "." whatever the user's settings.
    QString text = QString::number(value, 'g', 15);
    // "1.234e-05" -> "1.234E-5", "1e+20" -> "1E20"
    static const QRegularExpression exponent(QStringLiteral("e(-?)\\+?0*(\\d+)$"));
    text.replace(exponent, QStringLiteral("E\\1\\2"));
    return text;
}
