#pragma once

#include "TestCertificates.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QSemaphore>
#include <QThread>

class QSslSocket;

#include <atomic>

// An HTTPS server on 127.0.0.1 in its own thread (the client under test blocks
// the calling one). It records each request's head and answers with a canned
// response, or sends its head and trickles its body one byte every half
// second, or reads the request and never answers.
class HttpsTestServer : public QThread
{
public:
    enum class Behaviour { Answer, Trickle, Silent };
    static constexpr int TrickleMilliseconds = 500;

    explicit HttpsTestServer(ServerIdentity identity, Behaviour behaviour = Behaviour::Answer);
    ~HttpsTestServer() override;

    // Starts the thread and waits until it listens; false if it cannot.
    bool startListening();
    quint16 port() const;
    QString baseUrl() const;

    void setResponse(const QByteArray &response);
    // The response for requests whose head contains targetPart, instead of the
    // one set above; the first part found counts.
    void addResponseFor(const QByteArray &targetPart, const QByteArray &response);
    // Waits that long after a request before answering it (a slow service);
    // a client that goes meanwhile is counted as having abandoned it.
    void setAnswerDelay(int milliseconds);
    // Requests whose connection the client closed before the answer was sent.
    int abandonedRequests() const;
    // An answer of that many bytes of JSON blanks, made as it is sent rather
    // than held: with its length announced, or in chunks without it.
    void setStreamedResponse(qint64 bodyBytes, bool chunked);
    // Bytes of the answers sent so far, over all requests.
    qint64 bytesSent() const;
    // Request line and headers of every request received, in order.
    QList<QByteArray> requestHeads() const;

    static QByteArray response(const QByteArray &body, const QByteArray &statusLine = "HTTP/1.1 200 OK",
                               const QByteArray &extraHeaders = {});
    // The same body in chunks of the given size, its length not announced.
    static QByteArray chunkedResponse(const QByteArray &body, qsizetype chunkBytes);

protected:
    void run() override;

private:
    void serve(qintptr socketDescriptor);
    bool send(QSslSocket &socket, const QByteArray &bytes);
    void stream(QSslSocket &socket, qint64 bodyBytes, bool chunked);

    const ServerIdentity identity;
    const Behaviour behaviour;
    QSemaphore listening;
    std::atomic<quint16> listeningPort{0};
    std::atomic<bool> stopping{false};
    mutable QMutex mutex;
    QByteArray canned;
    qint64 streamedBodyBytes = -1; // none: the canned response
    bool streamedChunked = false;
    std::atomic<qint64> sent{0};
    QList<QByteArray> heads;
    QList<QPair<QByteArray, QByteArray>> responsesFor;
    std::atomic<int> answerDelay{0};
    std::atomic<int> abandoned{0};
};
