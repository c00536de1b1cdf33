#include "astro/GeocodingClient.h"

#include "app/AppError.h"

#include <curl/curl.h>

#include <memory>

namespace {

void initialiseCurlOnce()
{
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK)
        throw AppError(QStringLiteral("HTTPS client unavailable: %1")
                           .arg(QString::fromUtf8(curl_easy_strerror(initialised))));
}

// Called by curl: no exception may pass through it.
size_t appendToBody(char *data, size_t size, size_t count, void *body) noexcept
{
    try {
        static_cast<QByteArray *>(body)->append(data, qsizetype(size * count));
        return size * count;
    } catch (...) {
        return 0; // curl reports a write error
    }
}

template<typename Value>
void setOption(CURL *handle, CURLoption option, Value value)
{
    const CURLcode result = curl_easy_setopt(handle, option, value);
    if (result != CURLE_OK)
        throw AppError(QStringLiteral("HTTPS client option refused: %1")
                           .arg(QString::fromUtf8(curl_easy_strerror(result))));
}

} // namespace

QByteArray HttpsGet(const QByteArray &encodedUrl, const GeocodingEndpoint &endpoint)
{
    initialiseCurlOnce();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                                       &curl_easy_cleanup);
    if (!handle)
        throw AppError(QStringLiteral("HTTPS client unavailable"));
    CURL *const curl = handle.get();

    QByteArray body;
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray caFile = endpoint.caFile.toLocal8Bit();

    setOption(curl, CURLOPT_ERRORBUFFER, errorText);
    setOption(curl, CURLOPT_URL, encodedUrl.constData());
    setOption(curl, CURLOPT_PROTOCOLS_STR, "https");
    // HTTP/1.1, straight to the service: no proxy from the environment, no
    // redirects followed (their body is returned like any other).
    setOption(curl, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    setOption(curl, CURLOPT_PROXY, "");
    setOption(curl, CURLOPT_FOLLOWLOCATION, 0L);
    setOption(curl, CURLOPT_USERAGENT, "qmBridge RESTClient");
    setOption(curl, CURLOPT_CONNECTTIMEOUT, endpoint.connectTimeoutSeconds);
    // The response time-out: less than a byte a second for that long.
    setOption(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    setOption(curl, CURLOPT_LOW_SPEED_TIME, endpoint.responseTimeoutSeconds);
    setOption(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    setOption(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty()) {
        // Only that authority: the system's certificate folder is left out too.
        setOption(curl, CURLOPT_CAINFO, caFile.constData());
        setOption(curl, CURLOPT_CAPATH, static_cast<const char *>(nullptr));
    }
    setOption(curl, CURLOPT_NOSIGNAL, 1L);
    setOption(curl, CURLOPT_WRITEFUNCTION, &appendToBody);
    setOption(curl, CURLOPT_WRITEDATA, &body);

    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK) {
        const QString detail = errorText[0] ? QString::fromUtf8(errorText)
                                            : QString::fromUtf8(curl_easy_strerror(result));
        throw AppError(QStringLiteral("Geocoding request failed: %1").arg(detail));
    }
    return body;
}
