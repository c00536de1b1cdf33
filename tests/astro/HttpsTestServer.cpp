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

HttpsTestServer::HttpsTestServer(ServerIdentity identity, Behaviour behaviour)
    : identity(std::move(identity))
    , behaviour(behaviour)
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
        + QByteArray::number(body.size()) + "\r\n" + extraHeaders + "Connection: close\r\n\r\n"
        + body;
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
    {
        const QMutexLocker lock(&mutex);
        heads.append(received.left(headEnd + 2));
        reply = canned;
    }

    if (behaviour == Behaviour::Silent) {
        // Hold the connection until the client gives up.
        while (!stopping && socket.state() == QAbstractSocket::ConnectedState) {
            socket.waitForReadyRead(PollMilliseconds);
            socket.readAll();
        }
        return;
    }
    socket.write(reply);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(5000)) {
    }
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
}
