#include "HttpsTestServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <utility>

namespace {

constexpr int PollMilliseconds = 50;

// Hands accepted sockets over instead of wrapping them in plain QTcpSockets.
class DescriptorServer : public QTcpServer
{
public:
    QList<qintptr> accepted;

protected:
    void incomingConnection(qintptr socketDescriptor) override { accepted.append(socketDescriptor); }
};

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

HttpsTestServer::HttpsTestServer(ServerIdentity serverIdentity, Behaviour serverBehaviour)
    : identity(std::move(serverIdentity))
    , behaviour(serverBehaviour)
    , canned(response("{}"))
{
}

HttpsTestServer::~HttpsTestServer()
{
    stopping = true;
    wait();
}

bool HttpsTestServer::startListening()
{
    start();
    listening.acquire();
    return listeningPort != 0;
}

quint16 HttpsTestServer::port() const
{
    return listeningPort;
}

QString HttpsTestServer::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(port());
}

void HttpsTestServer::setResponse(const QByteArray &response)
{
    const QMutexLocker lock(&mutex);
    canned = response;
    streamedBodyBytes = -1;
}

void HttpsTestServer::setStreamedResponse(qint64 bodyBytes, bool chunked)
{
    const QMutexLocker lock(&mutex);
    streamedBodyBytes = bodyBytes;
    streamedChunked = chunked;
}

void HttpsTestServer::addResponseFor(const QByteArray &targetPart, const QByteArray &response)
{
    const QMutexLocker lock(&mutex);
    responsesFor.append({targetPart, response});
}

void HttpsTestServer::setAnswerDelay(int milliseconds)
{
    answerDelay = milliseconds;
}

int HttpsTestServer::abandonedRequests() const
{
    return abandoned;
}

qint64 HttpsTestServer::bytesSent() const
{
    return sent;
}

QList<QByteArray> HttpsTestServer::requestHeads() const
{
    const QMutexLocker lock(&mutex);
    return heads;
}

QByteArray HttpsTestServer::response(const QByteArray &body, const QByteArray &statusLine,
                                     const QByteArray &extraHeaders)
{
    return statusLine + "\r\nContent-Type: application/json; charset=UTF-8\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n" + extraHeaders + "Connection: close\r\n\r\n" + body;
}

QByteArray HttpsTestServer::chunkedResponse(const QByteArray &body, qsizetype chunkBytes)
{
    QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=UTF-8\r\n"
                       "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    for (qsizetype at = 0; at < body.size(); at += chunkBytes) {
        const QByteArray chunk = body.mid(at, chunkBytes);
        reply += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    return reply + "0\r\n\r\n";
}

void HttpsTestServer::run()
{
    DescriptorServer server;
    if (server.listen(QHostAddress::LocalHost))
        listeningPort = server.serverPort();
    listening.release();
    while (listeningPort != 0 && !stopping) {
        server.waitForNewConnection(PollMilliseconds);
        while (!server.accepted.isEmpty() && !stopping)
            serve(server.accepted.takeFirst());
    }
}

void HttpsTestServer::serve(qintptr socketDescriptor)
{
    QSslSocket socket;
    if (!socket.setSocketDescriptor(socketDescriptor))
        return;
    socket.setLocalCertificate(QSslCertificate(fileContents(identity.certificateFile)));
    socket.setPrivateKey(QSslKey(fileContents(identity.keyFile), QSsl::Ec));
    socket.startServerEncryption();
    // A client that rejects the certificate ends the handshake here.
    if (!socket.waitForEncrypted(5000))
        return;

    QByteArray received;
    const QDeadlineTimer deadline(10000);
    while (!received.contains("\r\n\r\n") && !stopping && !deadline.hasExpired()
           && socket.state() == QAbstractSocket::ConnectedState) {
        socket.waitForReadyRead(PollMilliseconds);
        received += socket.readAll();
    }
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;

    QByteArray reply;
    qint64 streamedBytes = -1;
    bool chunked = false;
    {
        const QMutexLocker lock(&mutex);
        heads.append(received.left(headEnd + 2));
        reply = canned;
        for (const auto &[part, response] : std::as_const(responsesFor)) {
            if (received.left(headEnd).contains(part)) {
                reply = response;
                break;
            }
        }
        streamedBytes = streamedBodyBytes;
        chunked = streamedChunked;
    }

    const QDeadlineTimer delay(answerDelay.load());
    while (!delay.hasExpired() && !stopping && socket.state() == QAbstractSocket::ConnectedState)
        socket.waitForReadyRead(PollMilliseconds);
    if (socket.state() != QAbstractSocket::ConnectedState) {
        ++abandoned;
        return;
    }

    if (behaviour == Behaviour::Silent) {
        // Hold the connection until the client gives up.
        while (!stopping && socket.state() == QAbstractSocket::ConnectedState) {
            socket.waitForReadyRead(PollMilliseconds);
            socket.readAll();
        }
        return;
    }
    if (streamedBytes >= 0) {
        stream(socket, streamedBytes, chunked);
    } else if (behaviour == Behaviour::Trickle) {
        // The head at once: the body's bytes are the ones a client counts.
        const qsizetype bodyStart = reply.indexOf("\r\n\r\n") + 4;
        if (!send(socket, reply.left(bodyStart)))
            return;
        for (qsizetype i = bodyStart; i < reply.size() && send(socket, reply.mid(i, 1)); ++i) {
            const QDeadlineTimer pause(TrickleMilliseconds);
            while (!pause.hasExpired() && !stopping && socket.state() == QAbstractSocket::ConnectedState)
                socket.waitForReadyRead(PollMilliseconds);
        }
    } else {
        send(socket, reply);
    }
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
}

// False once the client has gone or the server is stopping.
bool HttpsTestServer::send(QSslSocket &socket, const QByteArray &bytes)
{
    if (stopping || socket.state() != QAbstractSocket::ConnectedState)
        return false;
    socket.write(bytes);
    while (socket.bytesToWrite() > 0) {
        if (stopping || !socket.waitForBytesWritten(5000))
            return false;
    }
    sent += bytes.size();
    return true;
}

void HttpsTestServer::stream(QSslSocket &socket, qint64 bodyBytes, bool chunked)
{
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=UTF-8\r\n";
    head += chunked ? QByteArray("Transfer-Encoding: chunked\r\n")
                    : "Content-Length: " + QByteArray::number(bodyBytes) + "\r\n";
    if (!send(socket, head + "Connection: close\r\n\r\n"))
        return;
    const QByteArray piece(64 * 1024, ' ');
    for (qint64 left = bodyBytes; left > 0;) {
        const QByteArray part = piece.left(qsizetype(qMin<qint64>(left, piece.size())));
        const QByteArray framed = chunked ? QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n" : part;
        if (!send(socket, framed))
            return;
        left -= part.size();
    }
    if (chunked)
        send(socket, "0\r\n\r\n");
}
