#include "HttpsTestServer.h"
#include "TestCertificates.h"
#include "GeocodingFetch.h"

#include "app/AppError.h"
#include "astro/GeocodingClient.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTcpServer>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

const QString TestKey = QStringLiteral("AIzaSyDhivoroTestKey_0123456789-abcdefg");
const QByteArray SearchPath = "/maps/api/geocode/json?";

enum class Failure { SilentServer, NoHandshake, Refused, UntrustedCertificate, OtherHostName };

// The request target of a recorded head: "GET <target> HTTP/1.1".
QByteArray requestTarget(const QByteArray &head)
{
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    return requestLine.size() == 3 ? requestLine[1] : head;
}

} // namespace

Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(GeocodeAnswer::Kind)

class TestGeocoding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void builtInEndpoint();

    void forwardSearchRequest_data();
    void forwardSearchRequest();
    void reverseSearchRequest_data();
    void reverseSearchRequest();
    void requestCarriesOnlyTheServiceHeaders();

    void answerFromTheService_data();
    void answerFromTheService();
    void bodyReturnedWhateverTheStatus_data();
    void bodyReturnedWhateverTheStatus();
    void failedRequestThrows_data();
    void failedRequestThrows();
    void answerSizeIsCapped_data();
    void answerSizeIsCapped();
    void tricklingServerEndsAtTheOverallLimit();

    void readAnswer_data();
    void readAnswer();
    void malformedAnswerThrows_data();
    void malformedAnswerThrows();

    void queryNumberText_data();
    void queryNumberText();
    void encodeUrl_data();
    void encodeUrl();

private:
    GeocodingEndpoint endpointAt(const QString &baseUrl, long timeoutSeconds) const;

    TestCertificates certificates;
    GeocodingEndpoint builtIn;
    std::unique_ptr<HttpsTestServer> server;
};

GeocodingEndpoint TestGeocoding::endpointAt(const QString &baseUrl, long timeoutSeconds) const
{
    GeocodingEndpoint endpoint{baseUrl, TestKey, certificates.trustedCaFile()};
    endpoint.connectTimeoutSeconds = timeoutSeconds;
    endpoint.responseTimeoutSeconds = timeoutSeconds;
    return endpoint;
}

void TestGeocoding::initTestCase()
{
    builtIn = CurrentGeocodingEndpoint();
    const QString error = certificates.create();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestGeocoding::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    server = std::make_unique<HttpsTestServer>(certificates.trusted());
    QVERIFY(server->startListening());
    SetGeocodingEndpointForTests(endpointAt(server->baseUrl(), 10));
}

void TestGeocoding::cleanup()
{
    server.reset();
}

void TestGeocoding::builtInEndpoint()
{
    QVERIFY2(builtIn.baseUrl.startsWith("https://"), qPrintable(builtIn.baseUrl));
    QVERIFY(QUrl(builtIn.baseUrl).path().isEmpty());
    QVERIFY(builtIn.caFile.isEmpty());
    QCOMPARE(builtIn.connectTimeoutSeconds, 60L);
    QCOMPARE(builtIn.responseTimeoutSeconds, 60L);
}

void TestGeocoding::forwardSearchRequest_data()
{
    QTest::addColumn<QString>("placeText");
    QTest::addColumn<QByteArray>("query");

    const QByteArray key = "&key=" + TestKey.toLatin1();
    QTest::newRow("plain") << "paris"
                           << "language=ro&address=paris" + key;
    QTest::newRow("empty") << ""
                           << "language=ro&address=" + key;
    QTest::newRow("blank") << "Piatra Neamt"
                           << "language=ro&address=Piatra%20Neamt" + key;
    QTest::newRow("diacritics") << QString::fromUtf8("Brașov, Târgu Mureș")
                                << "language=ro&address=Bra%C8%99ov,%20T%C3%A2rgu%20Mure%C8%99" + key;
    QTest::newRow("percent once") << "100%"
                                  << "language=ro&address=100%25" + key;
    QTest::newRow("ampersand") << "Bosnia & Herzegovina"
                               << "language=ro&address=Bosnia%20%26%20Herzegovina" + key;
    QTest::newRow("hash keeps the key") << "Str. #5"
                                        << "language=ro&address=Str.%20%235" + key;
    QTest::newRow("query characters") << "a+b=c?d"
                                      << "language=ro&address=a%2Bb%3Dc%3Fd" + key;
    QTest::newRow("quotes and brackets") << "\"O'Hare\" <[x]>"
                                         << "language=ro&address=%22O%27Hare%22%20%3C%5Bx%5D%3E" + key;
    QTest::newRow("sent as they are") << "St-Jean (Nord); 1/2, @home!_~"
                                      << "language=ro&address=St-Jean%20(Nord);%201/2,%20@home!_~" + key;
}

void TestGeocoding::forwardSearchRequest()
{
    QFETCH(QString, placeText);
    QFETCH(QByteArray, query);

    const GeocodingEndpoint &endpoint = CurrentGeocodingEndpoint();
    FetchGeocoding(ForwardSearchUrl(endpoint, placeText), endpoint);

    const QList<QByteArray> heads = server->requestHeads();
    QCOMPARE(heads.size(), 1);
    QCOMPARE(requestTarget(heads.first()), SearchPath + query);
}

void TestGeocoding::reverseSearchRequest_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("query");

    const double bucharestLatitude = 44 + 26 / 60.0 + 12 / 3600.0;
    const double bucharestLongitude = 26 + 7 / 60.0 + 43 / 3600.0;
    const QByteArray key = "&key=" + TestKey.toLatin1();
    QTest::newRow("Bucharest") << bucharestLatitude << bucharestLongitude << "en_US"
                               << "language=ro&latlng=44.4366666666667,26.1286111111111&sensor=true" + key;
    QTest::newRow("decimal comma") << bucharestLatitude << bucharestLongitude << "ro_RO"
                                   << "language=ro&latlng=44.4366666666667,26.1286111111111&sensor=true" + key;
    QTest::newRow("south and west") << -33.8688 << -70.6693 << "ro_RO"
                                    << "language=ro&latlng=-33.8688,-70.6693&sensor=true" + key;
    QTest::newRow("origin") << 0.0 << 0.0 << "en_US"
                            << "language=ro&latlng=0,0&sensor=true" + key;
}

void TestGeocoding::reverseSearchRequest()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, locale);
    QFETCH(QByteArray, query);

    QLocale::setDefault(QLocale(locale));
    const GeocodingEndpoint &endpoint = CurrentGeocodingEndpoint();
    FetchGeocoding(ReverseSearchUrl(endpoint, latitude, longitude), endpoint);

    const QList<QByteArray> heads = server->requestHeads();
    QCOMPARE(heads.size(), 1);
    QCOMPARE(requestTarget(heads.first()), SearchPath + query);
}

void TestGeocoding::requestCarriesOnlyTheServiceHeaders()
{
    const GeocodingEndpoint &endpoint = CurrentGeocodingEndpoint();
    FetchGeocoding(ForwardSearchUrl(endpoint, "paris"), endpoint);

    const QList<QByteArray> heads = server->requestHeads();
    QCOMPARE(heads.size(), 1);
    // Host, Connection and the Accept- headers are the HTTP client's own;
    // nothing else may go out (no cookie, no proxy or authorisation header).
    const QList<QByteArray> lines = heads.first().split('\n');
    QCOMPARE(lines.value(0),
             "GET " + SearchPath + "language=ro&address=paris&key=" + TestKey.toLatin1() + " HTTP/1.1\r");
    QStringList names;
    for (const QByteArray &line : lines.mid(1)) {
        if (line.trimmed().isEmpty())
            continue;
        names << QString::fromLatin1(line.left(line.indexOf(':')));
        if (names.last() == QLatin1String("User-Agent"))
            QCOMPARE(line, "User-Agent: qmBridge RESTClient\r");
        if (names.last() == QLatin1String("Host"))
            QCOMPARE(line, "Host: 127.0.0.1:" + QByteArray::number(server->port()) + '\r');
    }
    names.sort();
    QCOMPARE(names, QStringList({"Accept-Encoding", "Accept-Language", "Connection", "Host", "User-Agent"}));
}

void TestGeocoding::answerFromTheService_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("address");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");

    QTest::newRow("Romanian diacritics") << QByteArray(R"({
   "results" : [
      {
         "formatted_address" : "Strada Mureșenilor, Brașov, România",
         "geometry" : { "location" : { "lat" : 45.6427, "lng" : 25.5887 } }
      }
   ],
   "status" : "OK"
}
)") << QString::fromUtf8("Strada Mureșenilor, Brașov, România")
                                         << 45.6427 << 25.5887;
    QTest::newRow("south and west") << QByteArray(
        R"({"results":[{"formatted_address":"Santiago, Región Metropolitana, Chile",)"
        R"("geometry":{"location":{"lat":-33.4489,"lng":-70.6693}}}]})")
                                    << QString::fromUtf8("Santiago, Región Metropolitana, Chile") << -33.4489
                                    << -70.6693;
}

void TestGeocoding::answerFromTheService()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, address);
    QFETCH(double, latitude);
    QFETCH(double, longitude);

    server->setResponse(HttpsTestServer::response(body));
    const GeocodingEndpoint &endpoint = CurrentGeocodingEndpoint();
    const GeocodeAnswer answer = ReadGeocodeAnswer(FetchGeocoding(ForwardSearchUrl(endpoint, "x"), endpoint));

    QCOMPARE(answer.kind, GeocodeAnswer::Found);
    QCOMPARE(answer.address, address);
    QCOMPARE(answer.latitude, latitude);
    QCOMPARE(answer.longitude, longitude);
}

void TestGeocoding::bodyReturnedWhateverTheStatus_data()
{
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("extraHeaders");

    QTest::newRow("200") << QByteArray("HTTP/1.1 200 OK") << QByteArray();
    QTest::newRow("404") << QByteArray("HTTP/1.1 404 Not Found") << QByteArray();
    QTest::newRow("500") << QByteArray("HTTP/1.1 500 Internal Server Error") << QByteArray();
    QTest::newRow("redirect not followed")
        << QByteArray("HTTP/1.1 302 Found") << QByteArray("Location: /elsewhere\r\n");
}

void TestGeocoding::bodyReturnedWhateverTheStatus()
{
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, extraHeaders);

    const QByteArray body = R"({"results":[],"status":"REQUEST_DENIED"})";
    server->setResponse(HttpsTestServer::response(body, statusLine, extraHeaders));
    const GeocodingEndpoint &endpoint = CurrentGeocodingEndpoint();

    QCOMPARE(FetchGeocoding(ForwardSearchUrl(endpoint, "paris"), endpoint), body);
    QCOMPARE(server->requestHeads().size(), 1);
}

void TestGeocoding::failedRequestThrows_data()
{
    QTest::addColumn<Failure>("failure");

    QTest::newRow("server never answers") << Failure::SilentServer;
    QTest::newRow("no TLS handshake") << Failure::NoHandshake;
    QTest::newRow("connection refused") << Failure::Refused;
    QTest::newRow("certificate of another authority") << Failure::UntrustedCertificate;
    QTest::newRow("certificate for another host") << Failure::OtherHostName;
}

void TestGeocoding::failedRequestThrows()
{
    QFETCH(Failure, failure);

    std::unique_ptr<HttpsTestServer> failing;
    QTcpServer plain; // accepted by the system, never read
    QString baseUrl;
    switch (failure) {
    case Failure::SilentServer:
        failing = std::make_unique<HttpsTestServer>(certificates.trusted(), HttpsTestServer::Behaviour::Silent);
        break;
    case Failure::UntrustedCertificate: failing = std::make_unique<HttpsTestServer>(certificates.stranger()); break;
    case Failure::OtherHostName: failing = std::make_unique<HttpsTestServer>(certificates.misnamed()); break;
    case Failure::NoHandshake:
    case Failure::Refused:
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        baseUrl = QStringLiteral("https://127.0.0.1:%1").arg(plain.serverPort());
        if (failure == Failure::Refused)
            plain.close();
        break;
    }
    if (failing) {
        QVERIFY(failing->startListening());
        baseUrl = failing->baseUrl();
    }

    const GeocodingEndpoint endpoint = endpointAt(baseUrl, 1);
    QVERIFY_THROWS_EXCEPTION(AppError, FetchGeocoding(ForwardSearchUrl(endpoint, "paris"), endpoint));
    // A certificate refused means no request went out.
    if (failure == Failure::UntrustedCertificate || failure == Failure::OtherHostName)
        QVERIFY(failing->requestHeads().isEmpty());
}

void TestGeocoding::answerSizeIsCapped_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<qint64>("streamedBytes"); // instead of the response, when not negative
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<bool>("accepted");

    // Valid JSON of exactly the cap, and one byte more.
    const QByteArray json = R"({"results":[])";
    const QByteArray fullCap = json + QByteArray(MaxAnswerBytes - json.size() - 1, ' ') + '}';
    const QByteArray pastCap = fullCap + ' ';
    QTest::newRow("exactly the cap") << HttpsTestServer::response(fullCap) << qint64(-1) << false << true;
    QTest::newRow("exactly the cap, chunked")
        << HttpsTestServer::chunkedResponse(fullCap, 4000) << qint64(-1) << false << true;
    QTest::newRow("one byte more") << HttpsTestServer::response(pastCap) << qint64(-1) << false << false;
    QTest::newRow("one byte more, chunked")
        << HttpsTestServer::chunkedResponse(pastCap, 4000) << qint64(-1) << false << false;
    QTest::newRow("one byte more, length not announced")
        << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + pastCap) << qint64(-1) << false << false;
    QTest::newRow("64 MiB announced") << QByteArray() << qint64(64) * 1024 * 1024 << false << false;
    QTest::newRow("64 MiB in chunks") << QByteArray() << qint64(64) * 1024 * 1024 << true << false;
}

void TestGeocoding::answerSizeIsCapped()
{
    QFETCH(QByteArray, response);
    QFETCH(qint64, streamedBytes);
    QFETCH(bool, chunked);
    QFETCH(bool, accepted);

    if (streamedBytes >= 0)
        server->setStreamedResponse(streamedBytes, chunked);
    else
        server->setResponse(response);
    const GeocodingEndpoint &endpoint = CurrentGeocodingEndpoint();
    if (accepted) {
        const QByteArray body = FetchGeocoding(ForwardSearchUrl(endpoint, "paris"), endpoint);
        QCOMPARE(body.size(), MaxAnswerBytes);
        QCOMPARE(ReadGeocodeAnswer(body).kind, GeocodeAnswer::NoResults);
        return;
    }
    QVERIFY_THROWS_EXCEPTION(AppError, FetchGeocoding(ForwardSearchUrl(endpoint, "paris"), endpoint));
    // The transfer ends at the cap, not when the server is done.
    if (streamedBytes >= 0)
        QVERIFY2(server->bytesSent() < streamedBytes / 4, qPrintable(QString::number(server->bytesSent())));
}

// One byte every half second is more than the response time-out's byte a
// second: only the overall limit (connection and response time-outs
// together) ends the request.
void TestGeocoding::tricklingServerEndsAtTheOverallLimit()
{
    HttpsTestServer trickling(certificates.trusted(), HttpsTestServer::Behaviour::Trickle);
    QVERIFY(trickling.startListening());
    const QByteArray body = R"({"results":[]})" + QByteArray(200, ' ');
    trickling.setResponse(HttpsTestServer::response(body));
    GeocodingEndpoint endpoint = endpointAt(trickling.baseUrl(), 1);
    endpoint.responseTimeoutSeconds = 3;

    QElapsedTimer elapsed;
    elapsed.start();
    try {
        FetchGeocoding(ForwardSearchUrl(endpoint, "paris"), endpoint);
        QFAIL("the trickled answer was taken whole");
    } catch (const AppError &error) {
        QVERIFY2(error.message().contains("timed out"), qPrintable(error.message()));
    }
    // The whole answer would take two minutes; the limits together are 4 s.
    QVERIFY2(elapsed.elapsed() >= 3900 && elapsed.elapsed() < 20000, qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY(trickling.bytesSent() > 0);
}

void TestGeocoding::readAnswer_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<GeocodeAnswer::Kind>("kind");
    QTest::addColumn<QString>("address");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");

    const auto found = [](const char *location) {
        return QByteArray(R"({"results":[{"formatted_address":"Iași, România","geometry":{"location":)") + location
               + "}}]}";
    };
    const QString iasi = QString::fromUtf8("Iași, România");

    QTest::newRow("found") << found(R"({"lat":47.1585,"lng":27.6014})") << GeocodeAnswer::Found << iasi << 47.1585
                           << 27.6014;
    QTest::newRow("negative") << found(R"({"lat":-34.6037,"lng":-58.3816})") << GeocodeAnswer::Found << iasi << -34.6037
                              << -58.3816;
    QTest::newRow("numeric texts") << found(R"({"lat":"47.5","lng":" -27.25 "})") << GeocodeAnswer::Found << iasi
                                   << 47.5 << -27.25;
    QTest::newRow("not numbers count as 0")
        << found(R"({"lat":true,"lng":"east"})") << GeocodeAnswer::Found << iasi << 0.0 << 0.0;
    QTest::newRow("null and object count as 0")
        << found(R"({"lat":null,"lng":{}})") << GeocodeAnswer::Found << iasi << 0.0 << 0.0;
    QTest::newRow("infinite text counts as 0")
        << found(R"({"lat":"inf","lng":"nan"})") << GeocodeAnswer::Found << iasi << 0.0 << 0.0;
    QTest::newRow("line feeds removed, even inside a text")
        << QByteArray("{\n\"results\": [{\"formatted_address\": \"Ia\nși\",\n"
                      "\"geometry\": {\"location\": {\"lat\": 1, \"lng\": 2}}}]\n}\n")
        << GeocodeAnswer::Found << QString::fromUtf8("Iași") << 1.0 << 2.0;
    QTest::newRow("largest coordinates a text reads back")
        << found(R"({"lat":2147483647.5,"lng":-2147483647.5})") << GeocodeAnswer::Found << iasi << 2147483647.5
        << -2147483647.5;
    QTest::newRow("first result only") << QByteArray(
        R"({"results":[{"formatted_address":"A","geometry":{"location":{"lat":1,"lng":2}}},)"
        R"({"formatted_address":"B","geometry":{"location":{"lat":3,"lng":4}}}]})")
                                       << GeocodeAnswer::Found << "A" << 1.0 << 2.0;

    QTest::newRow("empty results") << QByteArray(R"({"results":[],"status":"ZERO_RESULTS"})")
                                   << GeocodeAnswer::NoResults << QString() << 0.0 << 0.0;

    QTest::newRow("empty body") << QByteArray() << GeocodeAnswer::Unchanged << QString() << 0.0 << 0.0;
    QTest::newRow("two bytes") << QByteArray("{}") << GeocodeAnswer::Unchanged << QString() << 0.0 << 0.0;
    QTest::newRow("two characters in four bytes")
        << QByteArray("șț") << GeocodeAnswer::Unchanged << QString() << 0.0 << 0.0;
    QTest::newRow("results an object") << QByteArray(R"({"results":{"formatted_address":"A"}})")
                                       << GeocodeAnswer::Unchanged << QString() << 0.0 << 0.0;
    QTest::newRow("results a text") << QByteArray(R"({"results":"none"})") << GeocodeAnswer::Unchanged << QString()
                                    << 0.0 << 0.0;
    QTest::newRow("results missing") << QByteArray(R"({"status":"OVER_QUERY_LIMIT"})") << GeocodeAnswer::Unchanged
                                     << QString() << 0.0 << 0.0;
}

void TestGeocoding::readAnswer()
{
    QFETCH(QByteArray, body);
    QFETCH(GeocodeAnswer::Kind, kind);
    QFETCH(QString, address);
    QFETCH(double, latitude);
    QFETCH(double, longitude);

    const GeocodeAnswer answer = ReadGeocodeAnswer(body);
    QCOMPARE(answer.kind, kind);
    QCOMPARE(answer.address, address);
    QCOMPARE(answer.latitude, latitude);
    QCOMPARE(answer.longitude, longitude);
}

void TestGeocoding::malformedAnswerThrows_data()
{
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("three characters, not JSON") << QByteArray("abc");
    QTest::newRow("HTML") << QByteArray("<html><body>Bad Gateway</body></html>");
    QTest::newRow("cut short") << QByteArray(R"({"results":[{"formatted_address":"A")");
    QTest::newRow("root an array") << QByteArray(R"([{"results":[]}])");
    QTest::newRow("first result not an object") << QByteArray(R"({"results":[5]})");
    QTest::newRow("no address") << QByteArray(R"({"results":[{"geometry":{"location":{"lat":1,"lng":2}}}]})");
    QTest::newRow("address a number") << QByteArray(
        R"({"results":[{"formatted_address":7,"geometry":{"location":{"lat":1,"lng":2}}}]})");
    QTest::newRow("no geometry") << QByteArray(R"({"results":[{"formatted_address":"A"}]})");
    QTest::newRow("geometry a text") << QByteArray(R"({"results":[{"formatted_address":"A","geometry":"x"}]})");
    QTest::newRow("no location") << QByteArray(R"({"results":[{"formatted_address":"A","geometry":{}}]})");
    QTest::newRow("location an array") << QByteArray(
        R"({"results":[{"formatted_address":"A","geometry":{"location":[1,2]}}]})");
    QTest::newRow("no latitude") << QByteArray(
        R"({"results":[{"formatted_address":"A","geometry":{"location":{"lng":2}}}]})");
    QTest::newRow("no longitude") << QByteArray(
        R"({"results":[{"formatted_address":"A","geometry":{"location":{"lat":1}}}]})");
    // No coordinate text can hold these: written into an edit, they would not read back.
    QTest::newRow("latitude 1e10") << QByteArray(
        R"({"results":[{"formatted_address":"A","geometry":{"location":{"lat":1e10,"lng":2}}}]})");
    QTest::newRow("longitude -3e9") << QByteArray(
        R"({"results":[{"formatted_address":"A","geometry":{"location":{"lat":1,"lng":-3e9}}}]})");
    QTest::newRow("latitude 2^31 as a text") << QByteArray(
        R"({"results":[{"formatted_address":"A","geometry":{"location":{"lat":"2147483648","lng":2}}}]})");
    QTest::newRow("longitude 1e308") << QByteArray(
        R"({"results":[{"formatted_address":"A","geometry":{"location":{"lat":1,"lng":1e308}}}]})");
}

void TestGeocoding::malformedAnswerThrows()
{
    QFETCH(QByteArray, body);
    QVERIFY_THROWS_EXCEPTION(AppError, ReadGeocodeAnswer(body));
}

void TestGeocoding::queryNumberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    const double bucharestLatitude = 44 + 26 / 60.0 + 12 / 3600.0;
    QTest::newRow("15 significant digits") << bucharestLatitude << "en_US"
                                           << "44.4366666666667";
    QTest::newRow("decimal comma locale") << bucharestLatitude << "ro_RO"
                                          << "44.4366666666667";
    QTest::newRow("negative, decimal comma") << -26.1286111111111 << "de_DE"
                                             << "-26.1286111111111";
    QTest::newRow("no trailing zeros") << 45.5 << "en_US"
                                       << "45.5";
    QTest::newRow("whole") << -180.0 << "ro_RO"
                           << "-180";
    QTest::newRow("no grouping") << 1234567.25 << "de_DE"
                                 << "1234567.25";
    QTest::newRow("zero") << 0.0 << "en_US"
                          << "0";
    QTest::newRow("negative zero") << -0.0 << "en_US"
                                   << "0";
    QTest::newRow("smallest without exponent") << 0.0001 << "en_US"
                                               << "0.0001";
    QTest::newRow("exponent") << 1.234e-05 << "en_US"
                              << "1.234E-5";
    QTest::newRow("negative exponent, decimal comma") << -1.234e-05 << "ro_RO"
                                                      << "-1.234E-5";
    QTest::newRow("three-digit exponent") << 5e-300 << "en_US"
                                          << "5E-300";
}

void TestGeocoding::queryNumberText()
{
    QFETCH(double, value);
    QFETCH(QString, locale);
    QFETCH(QString, text);

    QLocale::setDefault(QLocale(locale));
    QCOMPARE(QueryNumberText(value), text);
}

void TestGeocoding::encodeUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("encoded");

    QTest::newRow("fixed path untouched")
        << "https://h:8443/maps/api/geocode/json" << QByteArray("https://h:8443/maps/api/geocode/json");
    QTest::newRow("blank and controls") << "https://h/p?a=b c\td\x7f" << QByteArray("https://h/p?a=b%20c%09d%7F");
    QTest::newRow("UTF-8 bytes") << QString::fromUtf8("https://h/p?a=ș€😀")
                                 << QByteArray("https://h/p?a=%C8%99%E2%82%AC%F0%9F%98%80");
    QTest::newRow("encoded set") << "https://h/p?*<>%\"{}|\\^[]`'"
                                 << QByteArray("https://h/p?%2A%3C%3E%25%22%7B%7D%7C%5C%5E%5B%5D%60%27");
    QTest::newRow("sent as they are") << "https://h/p?a=1&b=x+y!$(),-./:;=?@_~"
                                      << QByteArray("https://h/p?a=1&b=x+y!$(),-./:;=?@_~");
    QTest::newRow("fragment cut") << "https://h/p?a=1#2&key=k" << QByteArray("https://h/p?a=1");
    QTest::newRow("path") << "https://h/a\\b c+d%?q=+" << QByteArray("https://h/a/b%20c%2Bd%25?q=+");
}

void TestGeocoding::encodeUrl()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, encoded);
    QCOMPARE(EncodeUrl(url), encoded);
}

QTEST_GUILESS_MAIN(TestGeocoding)
#include "tst_geocoding.moc"
