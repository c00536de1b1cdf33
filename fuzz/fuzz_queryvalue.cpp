// The query-value encoding: whatever the text, the encoded value holds only
// printable ASCII, never a character that would end the value or the query
// (& = + # ?), a blank, CR or LF; it decodes to the text's UTF-8 bytes; and a
// forward search URL always carries its three parameters, the key last.

#include "Check.h"

#include "astro/GeocodingClient.h"
#include "astro/UrlEncoding.h"

#include <QList>

#include <cstdint>

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1; // lower-case digits are not what is sent
}

QByteArray percentDecoded(const QByteArray &encoded)
{
    QByteArray decoded;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            decoded += encoded[i];
            continue;
        }
        FUZZ_CHECK(i + 2 < encoded.size());
        const int high = hexValue(encoded[i + 1]);
        const int low = hexValue(encoded[i + 2]);
        FUZZ_CHECK(high >= 0 && low >= 0);
        decoded += char(high * 16 + low);
        i += 2;
    }
    return decoded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // UTF-16 as it comes, lone surrogates included, as a text box may hold it.
    const QString value(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));

    const QByteArray encoded = EncodeQueryValue(value);
    for (const char c : encoded) {
        const auto byte = static_cast<unsigned char>(c);
        FUZZ_CHECK(byte > 32 && byte < 127);
        FUZZ_CHECK(!QByteArray("&=+#?").contains(c));
    }
    FUZZ_CHECK(percentDecoded(encoded) == value.toUtf8());

    const GeocodingEndpoint endpoint{QStringLiteral("https://127.0.0.1:8443"), QStringLiteral("KEY-0123_abc")};
    const QByteArray url = ForwardSearchUrl(endpoint, value);
    const QByteArray prefix = "https://127.0.0.1:8443/maps/api/geocode/json?";
    FUZZ_CHECK(url.startsWith(prefix));
    const QList<QByteArray> parameters = url.mid(prefix.size()).split('&');
    FUZZ_CHECK(parameters.size() == 3);
    FUZZ_CHECK(parameters[0] == "language=ro");
    FUZZ_CHECK(parameters[1] == "address=" + encoded);
    FUZZ_CHECK(parameters[2] == "key=KEY-0123_abc");
    return 0;
}
