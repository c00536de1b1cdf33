#include "astro/GeocodingClient.h"

#include "app/AppError.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

void initialiseCurlOnce()
{
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK)
        throw AppError(QStringLiteral("HTTPS client unavailable: %1")
                           .arg(QString::fromUtf8(curl_easy_strerror(initialised))));
}

struct Answer
{
    CURL *curl = nullptr;
    QByteArray body;
    bool tooLarge = false;
};

// Called by curl: no exception may pass through it. Returning less than given
// makes curl end the transfer with a write error.
size_t appendToBody(char *data, size_t size, size_t count, void *target) noexcept
{
    auto &answer = *static_cast<Answer *>(target);
    const size_t bytes = size * count; // size is always 1
    if (bytes > size_t(MaxAnswerBytes - answer.body.size())) {
        answer.tooLarge = true;
        return 0;
    }
    try {
        if (answer.body.isEmpty()) {
            // One allocation for an answer that announces its length.
            curl_off_t announced = -1;
            if (curl_easy_getinfo(answer.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK
                && announced > 0)
                answer.body.reserve(qsizetype(std::min<curl_off_t>(announced, MaxAnswerBytes)));
        }
        answer.body.append(data, qsizetype(bytes));
        return bytes;
    } catch (...) {
        return 0;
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

    Answer answer;
    answer.curl = curl;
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
    // A server that keeps sending a little could still hold the window for
    // ever: the whole request gets the two limits together, and no more.
    setOption(curl, CURLOPT_TIMEOUT_MS,
              (endpoint.connectTimeoutSeconds + endpoint.responseTimeoutSeconds) * 1000L);
    // An answer that announces more than the cap is refused before its body.
    setOption(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MaxAnswerBytes));
    setOption(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    setOption(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty()) {
        // Only that authority: the system's certificate folder is left out too.
        setOption(curl, CURLOPT_CAINFO, caFile.constData());
        setOption(curl, CURLOPT_CAPATH, static_cast<const char *>(nullptr));
    }
    setOption(curl, CURLOPT_NOSIGNAL, 1L);
    setOption(curl, CURLOPT_WRITEFUNCTION, &appendToBody);
    setOption(curl, CURLOPT_WRITEDATA, &answer);

    const CURLcode result = curl_easy_perform(curl);
    if (answer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        throw AppError(QStringLiteral("Geocoding answer larger than %1 bytes").arg(MaxAnswerBytes));
    if (result != CURLE_OK) {
        const QString detail = errorText[0] ? QString::fromUtf8(errorText)
                                            : QString::fromUtf8(curl_easy_strerror(result));
        throw AppError(QStringLiteral("Geocoding request failed: %1").arg(detail));
    }
    return std::move(answer.body);
}
