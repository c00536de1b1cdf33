#pragma once

#include "astro/GeocodingClient.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// One HTTPS GET to the geocoding service, carried out by the event loop: the
// thread that asks goes on working meanwhile. The service's User-Agent and no
// other header of our own; certificates always verified, no proxy, no redirect
// followed, the HTTP status ignored. The connection has its time-out, the answer
// its time-out without progress, and the whole request lasts at most the two
// together; an answer larger than MaxAnswerBytes is refused as it arrives.
//
// Exactly one of Answered and Failed is emitted, always from the event loop,
// never from the constructor. Destroying the request ends it at once: its
// connection is closed and nothing is emitted any more.
class GeocodingRequest : public QObject
{
    Q_OBJECT
public:
    // The manager must outlive the request.
    GeocodingRequest(QNetworkAccessManager &network, const QByteArray &encodedUrl, const GeocodingEndpoint &endpoint,
                     QObject *parent = nullptr);
    ~GeocodingRequest() override;

    // A manager set up for the service: no proxy, whatever the environment says.
    static QNetworkAccessManager *CreateNetwork(QObject *parent);

signals:
    void Answered(const QByteArray &body);
    // Why, for a developer; never holds the URL or the key.
    void Failed(const QString &reason);

private:
    void start(QNetworkAccessManager &network, const QByteArray &encodedUrl, const GeocodingEndpoint &endpoint);
    void readAvailable();
    void checkAnnouncedLength();
    void finish();
    // Ends the transfer for reason; its finishing reports it.
    void giveUp(const QString &reason);
    void fail(const QString &reason);

    // Owned by the network manager, which may go first: an answered request
    // is deleted once the event loop is back, perhaps after its window.
    QPointer<QNetworkReply> m_reply;
    QTimer *m_connectLimit = nullptr;
    QTimer *m_overallLimit = nullptr;
    QByteArray m_body;
    QString m_givenUp;
    bool m_reported = false;
};
