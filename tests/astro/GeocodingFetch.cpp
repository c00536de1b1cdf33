#include "GeocodingFetch.h"

#include "app/AppError.h"
#include "astro/GeocodingRequest.h"

#include <QEventLoop>
#include <QNetworkAccessManager>

#include <memory>

QByteArray FetchGeocoding(const QByteArray &encodedUrl, const GeocodingEndpoint &endpoint)
{
    const std::unique_ptr<QNetworkAccessManager> network(GeocodingRequest::CreateNetwork(nullptr));
    GeocodingRequest request(*network, encodedUrl, endpoint);
    QByteArray body;
    QString failure;
    QEventLoop loop;
    QObject::connect(&request, &GeocodingRequest::Answered, &loop, [&](const QByteArray &answer) {
        body = answer;
        loop.quit();
    });
    QObject::connect(&request, &GeocodingRequest::Failed, &loop, [&](const QString &reason) {
        failure = reason;
        loop.quit();
    });
    // The request's own limits end the wait.
    loop.exec();
    if (!failure.isEmpty())
        throw AppError(failure);
    return body;
}
