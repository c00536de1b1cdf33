/*
 * Percent-encodes text for requests to a web service. EncodeUrl splits a URL into scheme and
 * authority (kept as typed), path and query, and percentEncode encodes the path and the query,
 * each with its own extra characters. EncodeQueryValue encodes one value with the query's
 * separators added.
 */
#include "astro/UrlEncoding.h"

#include "astro/GeocodingClient.h"

namespace {

// Besides control characters, the blank and everything outside ASCII.
constexpr char AlwaysEncoded[] = "*<>%\"{}|\\^[]`'";

QByteArray percentEncode(const QString &text, const QByteArray &alsoEncoded)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    QByteArray encoded;
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 33 (control characters and the blank) and above 126 are encoded, so every
        // byte of a non-ASCII character is: "é", UTF-8 C3 A9, becomes "%C3%A9".
        if (byte < 33 || byte > 126 || alsoEncoded.contains(c)) {
            encoded += '%';
            encoded += hexDigits[byte >> 4];
            encoded += hexDigits[byte & 0xF];
        } else {
            encoded += c;
        }
    }
    return encoded;
}

} // namespace

QByteArray EncodeQueryValue(const QString &value)
{
    return percentEncode(value, QByteArray(AlwaysEncoded) + "&=+#?");
}

QByteArray EncodeUrl(const QString &url)
{
    const qsizetype queryStart = url.indexOf(QLatin1Char('?'));
    const QString beforeQuery = queryStart < 0 ? url : url.left(queryStart);

    const qsizetype schemeEnd = beforeQuery.indexOf(QLatin1String("://"));
    const qsizetype authorityStart = schemeEnd < 0 ? 0 : schemeEnd + 3;
    qsizetype pathStart = beforeQuery.size();
    for (qsizetype i = authorityStart; i < beforeQuery.size(); ++i) {
        if (beforeQuery[i] == QLatin1Char('/') || beforeQuery[i] == QLatin1Char('\\')) {
            pathStart = i;
            break;
        }
    }

    QString path = beforeQuery.mid(pathStart);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QByteArray encoded = beforeQuery.left(pathStart).toUtf8() + percentEncode(path, QByteArray(AlwaysEncoded) + '+');
    if (queryStart < 0)
        return encoded;

    // A fragment is never sent: the query ends at the first "#".
    QString query = url.mid(queryStart + 1);
    const qsizetype fragmentStart = query.indexOf(QLatin1Char('#'));
    if (fragmentStart >= 0)
        query.truncate(fragmentStart);
    // & = + keep their meaning here, since they separate the query's pairs.
    return encoded + '?' + percentEncode(query, AlwaysEncoded);
}
