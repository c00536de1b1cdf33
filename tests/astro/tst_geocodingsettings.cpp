#include "HttpsTestServer.h"
#include "TestCertificates.h"
#include "GeocodingFetch.h"

#include "astro/GeocodingClient.h"
#include "astro/GeocodingSettings.h"

#include <QTest>

#include <memory>

namespace {

const QByteArray UserKey = "AIzaSyDhivoroUserKey_0123456789-abcdefgh";
const GeocodingEndpoint BuiltIn{QStringLiteral("https://maps.googleapis.com"), QStringLiteral("BuiltInKey"), QString()};

// Sets or, for a null value, removes an environment variable.
void setVariable(const char *name, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

class TestGeocodingSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void environmentReachesTheRequest();

    void serviceAddress_data();
    void serviceAddress();
    void serviceKey_data();
    void serviceKey();

    void takenSettings_data();
    void takenSettings();
    void refusedSettingsKeepTheBuiltInService_data();
    void refusedSettingsKeepTheBuiltInService();

private:
    TestCertificates certificates;
    std::unique_ptr<HttpsTestServer> server;
};

void TestGeocodingSettings::initTestCase()
{
    const QString error = certificates.create();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    server = std::make_unique<HttpsTestServer>(certificates.trusted());
    QVERIFY(server->startListening());
    server->setResponse(HttpsTestServer::response(R"({"results": []})"));
    // Before anything asks for the endpoint, as a user's session would.
    qputenv("DHIVORO_GEOCODING_URL", server->baseUrl().toUtf8());
    qputenv("DHIVORO_GEOCODING_KEY", UserKey);
}

void TestGeocodingSettings::cleanup()
{
    qunsetenv("DHIVORO_GEOCODING_URL");
    qunsetenv("DHIVORO_GEOCODING_KEY");
}

void TestGeocodingSettings::environmentReachesTheRequest()
{
    GeocodingEndpoint endpoint = CurrentGeocodingEndpoint();
    QCOMPARE(endpoint.baseUrl, server->baseUrl());
    QCOMPARE(endpoint.apiKey, QString::fromLatin1(UserKey));
    QCOMPARE(GeocodingSettingsRefusal(), QString());

    // The program trusts the system's authorities; this server's is the test's own.
    endpoint.caFile = certificates.trustedCaFile();
    FetchGeocoding(ForwardSearchUrl(endpoint, QStringLiteral("Sibiu")), endpoint);

    const QList<QByteArray> heads = server->requestHeads();
    QCOMPARE(heads.size(), 1);
    QVERIFY2(heads.first().startsWith("GET /maps/api/geocode/json?language=ro&address=Sibiu&key=" + UserKey + " "),
             heads.first().constData());
    QVERIFY2(heads.first().contains("\r\nHost: 127.0.0.1:" + QByteArray::number(server->port()) + "\r\n"),
             heads.first().constData());
}

void TestGeocodingSettings::serviceAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("host") << "https://maps.googleapis.com" << true;
    QTest::newRow("host and port") << "https://127.0.0.1:8443" << true;
    QTest::newRow("trailing slash") << "https://geo.example.ro/" << true;
    QTest::newRow("IPv6 with port") << "https://[::1]:8443" << true;
    QTest::newRow("http") << "http://maps.googleapis.com" << false;
    QTest::newRow("other scheme") << "ftp://maps.googleapis.com" << false;
    QTest::newRow("no scheme") << "maps.googleapis.com" << false;
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("path") << "https://maps.googleapis.com/maps/api/geocode/json" << false;
    QTest::newRow("short path") << "https://127.0.0.1:8443/x" << false;
    QTest::newRow("query") << "https://maps.googleapis.com?key=x" << false;
    QTest::newRow("empty query") << "https://maps.googleapis.com?" << false;
    QTest::newRow("fragment") << "https://maps.googleapis.com#x" << false;
    QTest::newRow("user and password") << "https://user:secret@maps.googleapis.com" << false;
    QTest::newRow("port out of range") << "https://127.0.0.1:70000" << false;
    QTest::newRow("blank inside") << "https://maps google.com" << false;
    QTest::newRow("trailing blank") << "https://maps.googleapis.com " << false;
    QTest::newRow("line break") << "https://maps.googleapis.com\n" << false;
    QTest::newRow("backslash") << "https://maps.googleapis.com\\x" << false;
}

void TestGeocodingSettings::serviceAddress()
{
    QFETCH(QString, url);
    QFETCH(bool, accepted);
    QCOMPARE(IsServiceAddress(url), accepted);
}

void TestGeocodingSettings::serviceKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("service key") << QString::fromLatin1(UserKey) << true;
    QTest::newRow("longest") << QString(256, QLatin1Char('k')) << true;
    QTest::newRow("too long") << QString(257, QLatin1Char('k')) << false;
    QTest::newRow("ampersand") << "abc&language=en" << false;
    QTest::newRow("hash") << "abc#" << false;
    QTest::newRow("percent") << "abc%41" << false;
    QTest::newRow("blank") << "abc def" << false;
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("cheieș") << false;
}

void TestGeocodingSettings::serviceKey()
{
    QFETCH(QString, key);
    QFETCH(bool, accepted);
    QCOMPARE(IsServiceKey(key), accepted);
}

void TestGeocodingSettings::takenSettings_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("baseUrl");
    QTest::addColumn<QString>("apiKey");

    const QString builtInUrl = BuiltIn.baseUrl;
    const QString builtInKey = BuiltIn.apiKey;
    QTest::newRow("none") << QByteArray() << QByteArray() << builtInUrl << builtInKey;
    QTest::newRow("empty values count as none") << QByteArray("") << QByteArray("") << builtInUrl << builtInKey;
    QTest::newRow("both") << QByteArray("https://127.0.0.1:8443") << UserKey << "https://127.0.0.1:8443"
                          << QString::fromLatin1(UserKey);
    QTest::newRow("address only") << QByteArray("https://geo.example.ro/") << QByteArray() << "https://geo.example.ro/"
                                  << builtInKey;
    QTest::newRow("key only") << QByteArray() << UserKey << builtInUrl << QString::fromLatin1(UserKey);
}

void TestGeocodingSettings::takenSettings()
{
    QFETCH(QByteArray, url);
    QFETCH(QByteArray, key);
    QFETCH(QString, baseUrl);
    QFETCH(QString, apiKey);

    setVariable("DHIVORO_GEOCODING_URL", url);
    setVariable("DHIVORO_GEOCODING_KEY", key);
    const GeocodingSettings settings = GeocodingSettingsFromEnvironment(BuiltIn);
    QCOMPARE(settings.endpoint.baseUrl, baseUrl);
    QCOMPARE(settings.endpoint.apiKey, apiKey);
    QCOMPARE(settings.refusal, QString());
}

void TestGeocodingSettings::refusedSettingsKeepTheBuiltInService_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QStringList>("named");

    const QString urlVariable = QStringLiteral("DHIVORO_GEOCODING_URL");
    const QString keyVariable = QStringLiteral("DHIVORO_GEOCODING_KEY");
    QTest::newRow("http, with a good key")
        << QByteArray("http://127.0.0.1:8080") << UserKey << QStringList{urlVariable};
    QTest::newRow("path") << QByteArray("https://127.0.0.1:8443/maps/api/geocode/json") << QByteArray()
                          << QStringList{urlVariable};
    QTest::newRow("password in the address")
        << QByteArray("https://me:hunter2hunter2@geo.example.ro") << UserKey << QStringList{urlVariable};
    QTest::newRow("key that adds a parameter, with a good address")
        << QByteArray("https://127.0.0.1:8443") << QByteArray(UserKey + "&language=en") << QStringList{keyVariable};
    QTest::newRow("both") << QByteArray("http://x") << QByteArray(UserKey + "#")
                          << QStringList{urlVariable, keyVariable};
}

void TestGeocodingSettings::refusedSettingsKeepTheBuiltInService()
{
    QFETCH(QByteArray, url);
    QFETCH(QByteArray, key);
    QFETCH(QStringList, named);

    setVariable("DHIVORO_GEOCODING_URL", url);
    setVariable("DHIVORO_GEOCODING_KEY", key);
    const GeocodingSettings settings = GeocodingSettingsFromEnvironment(BuiltIn);
    // A key meant for one server is never sent to another, nor the build's key
    // to the user's server.
    QCOMPARE(settings.endpoint.baseUrl, BuiltIn.baseUrl);
    QCOMPARE(settings.endpoint.apiKey, BuiltIn.apiKey);
    for (const QString &variable : named)
        QVERIFY2(settings.refusal.contains(variable), qPrintable(settings.refusal));
    QVERIFY2(!settings.refusal.contains(QString::fromLatin1(UserKey)), "the key is shown");
    QVERIFY2(!settings.refusal.contains(QStringLiteral("hunter2")), "a password is shown");
}

QTEST_GUILESS_MAIN(TestGeocodingSettings)
#include "tst_geocodingsettings.moc"
