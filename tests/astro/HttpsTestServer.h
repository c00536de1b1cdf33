#pragma once

#include "TestCertificates.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <atomic>

// An HTTPS server on 127.0.0.1 in its own thread (the client under test blocks
// the calling one). It records each request's head and answers with a canned
// response, or reads the request and never answers.
class HttpsTestServer : public QThread
{
public:
    enum class Behaviour { Answer, Silent };

    explicit HttpsTestServer(ServerIdentity identity, Behaviour behaviour = Behaviour::Answer);
    ~HttpsTestServer() override;

    // Starts the thread and waits until it listens; false if it cannot.
    bool startListening();
    quint16 port() const;
    QString baseUrl() const;

    void setResponse(const QByteArray &response);
    // Request line and headers of every request received, in order.
    QList<QByteArray> requestHeads() const;

    static QByteArray response(const QByteArray &body,
                               const QByteArray &statusLine = "HTTP/1.1 200 OK",
                               const QByteArray &extraHeaders = {});

protected:
    void run() override;

private:
    void serve(qintptr socketDescriptor);

    const ServerIdentity identity;
    const Behaviour behaviour;
    QSemaphore listening;
    std::atomic<quint16> listeningPort{0};
    std::atomic<bool> stopping{false};
    mutable QMutex mutex;
    QByteArray canned;
    QList<QByteArray> heads;
};
