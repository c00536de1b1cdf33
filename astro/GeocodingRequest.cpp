#include "astro/GeocodingRequest.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace {

// The transfer holds no more than this beyond what has been read: a fast
// server cannot fill the memory between two reads.
constexpr qint64 readBufferBytes = 64 * 1024;

QString tooLarge()
{
    return QStringLiteral("Geocoding answer larger than %1 bytes").arg(MaxAnswerBytes);
}

// Errors that only repeat the HTTP status of an answer that did arrive.
bool isHttpStatus(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
           || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

QTimer *limit(QObject *owner, long seconds)
{
    auto *timer = new QTimer(owner);
    timer->setSingleShot(true);
    // A coarse timer may end a limit up to 5 % early.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(std::chrono::seconds(seconds));
    return timer;
}

} // namespace

QNetworkAccessManager *GeocodingRequest::CreateNetwork(QObject *parent)
{
    auto *network = new QNetworkAccessManager(parent);
    // Straight to the service: a proxy named in the environment is not used.
    network->setProxy(QNetworkProxy::NoProxy);
    network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    return network;
}

GeocodingRequest::GeocodingRequest(QNetworkAccessManager &network, const QByteArray &encodedUrl,
                                   const GeocodingEndpoint &endpoint, QObject *parent)
    : QObject(parent)
    , m_connectLimit(limit(this, endpoint.connectTimeoutSeconds))
    , m_overallLimit(limit(this, endpoint.connectTimeoutSeconds + endpoint.responseTimeoutSeconds))
{
    // From the event loop: the TLS library is loaded by the first request, and
    // a window that asks while it is being built is drawn first.
    QMetaObject::invokeMethod(
        this, [this, &network, encodedUrl, endpoint] { start(network, encodedUrl, endpoint); }, Qt::QueuedConnection);
}

void GeocodingRequest::start(QNetworkAccessManager &network, const QByteArray &encodedUrl,
                             const GeocodingEndpoint &endpoint)
{
    const QUrl url = QUrl::fromEncoded(encodedUrl, QUrl::StrictMode);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!url.isValid() || url.scheme() != QLatin1String("https")) {
        fail(QStringLiteral("Geocoding request refused: not an https address"));
        return;
    }
    if (!endpoint.caFile.isEmpty()) {
        // Only that authority: the system's certificates are left out too.
        const QList<QSslCertificate> authorities = QSslCertificate::fromPath(endpoint.caFile);
        if (authorities.isEmpty()) {
            fail(QStringLiteral("Geocoding request refused: no certificate authority in %1").arg(endpoint.caFile));
            return;
        }
        tls.setCaCertificates(authorities);
    }

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("qmBridge RESTClient"));
    request.setSslConfiguration(tls);
    // HTTP/1.1 as the service has always been asked; its redirects are answers
    // like any other; cookies it sets are not kept for the next request.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // The answer's time-out: no progress for that long.
    request.setTransferTimeout(int(endpoint.responseTimeoutSeconds * 1000));

    m_reply = network.get(request);
    m_reply->setReadBufferSize(readBufferBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &GeocodingRequest::readAvailable);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &GeocodingRequest::checkAnnouncedLength);
    connect(m_reply, &QNetworkReply::requestSent, m_connectLimit, &QTimer::stop);
    connect(m_reply, &QNetworkReply::finished, this, &GeocodingRequest::finish);
    connect(m_connectLimit, &QTimer::timeout, this, [this, endpoint] {
        giveUp(QStringLiteral("Geocoding request timed out: no connection within %1 s")
                   .arg(endpoint.connectTimeoutSeconds));
    });
    // A server that keeps sending a little would never trip the answer's
    // time-out: the whole request gets the two limits together, and no more.
    connect(m_overallLimit, &QTimer::timeout, this, [this] {
        giveUp(QStringLiteral("Geocoding request timed out after %1 s in all").arg(m_overallLimit->interval() / 1000));
    });
    m_connectLimit->start();
    m_overallLimit->start();
}

GeocodingRequest::~GeocodingRequest()
{
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->abort();
    // It may be the reply whose signal is being delivered right now.
    m_reply->deleteLater();
}

void GeocodingRequest::readAvailable()
{
    if (!m_givenUp.isEmpty() || !m_reply->isOpen())
        return;
    if (m_reply->bytesAvailable() > MaxAnswerBytes - m_body.size()) {
        giveUp(tooLarge());
        return;
    }
    m_body += m_reply->readAll();
}

void GeocodingRequest::checkAnnouncedLength()
{
    // Refused before its body: no need to wait for a mebibyte to arrive.
    bool known = false;
    const qlonglong announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && announced > MaxAnswerBytes && m_reply->rawHeader("Content-Encoding").isEmpty())
        giveUp(tooLarge());
}

void GeocodingRequest::giveUp(const QString &reason)
{
    if (m_givenUp.isEmpty())
        m_givenUp = reason;
    m_reply->abort();
}

void GeocodingRequest::finish()
{
    if (m_reported)
        return;
    m_connectLimit->stop();
    m_overallLimit->stop();
    readAvailable();
    if (!m_givenUp.isEmpty()) {
        fail(m_givenUp);
        return;
    }
    const QNetworkReply::NetworkError error = m_reply->error();
    const bool answered = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        // Only the answer's time-out cancels it besides this object.
        fail(QStringLiteral("Geocoding request timed out: no progress for %1 s")
                 .arg(m_reply->request().transferTimeout() / 1000));
        return;
    }
    if (error != QNetworkReply::NoError && !(answered && isHttpStatus(error))) {
        // The error's name, not its text: that one may quote the URL and its key.
        fail(QStringLiteral("Geocoding request failed: %1")
                 .arg(QLatin1String(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error))));
        return;
    }
    m_reported = true;
    emit Answered(m_body);
}

void GeocodingRequest::fail(const QString &reason)
{
    if (m_reported)
        return;
    m_reported = true;
    emit Failed(reason);
}
