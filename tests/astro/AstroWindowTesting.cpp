#include "AstroWindowTesting.h"

#include "app/DateTimeValue.h"
#include "app/MainPublic.h"
#include "app/RegionalSettings.h"
#include "astro/Clock.h"
#include "astro/GeocodingClient.h"
#include "astro/SunQuery.h"
#include "solar/SolarPosition.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTest>

namespace AstroTesting {

void useLocale(const QLocale &locale)
{
    RegionalSettings::setCurrent(RegionalSettings(locale));
    SetDecimalSeparator(QString(RegionalSettings::current().decimalSeparator()).toStdString());
}

double midsummerNoon()
{
    return DateTimeValue::fromDateTime(QDateTime(QDate(2018, 6, 21), QTime(12, 0)));
}

void fixClockAtMidsummerNoon()
{
    SetClockForTests([] { return midsummerNoon(); });
}

void useService(const HttpsTestServer &server, const TestCertificates &certificates)
{
    GeocodingEndpoint endpoint{server.baseUrl(), QStringLiteral("AIzaSyDhivoroTestKey_0123456789-abcdefg"),
                               certificates.trustedCaFile()};
    endpoint.connectTimeoutSeconds = 10;
    endpoint.responseTimeoutSeconds = 10;
    SetGeocodingEndpointForTests(endpoint);
}

void useNoService()
{
    // Port 1 on the loopback: nothing listens there.
    GeocodingEndpoint endpoint{QStringLiteral("https://127.0.0.1:1"), QStringLiteral("key"), QString()};
    endpoint.connectTimeoutSeconds = 10;
    endpoint.responseTimeoutSeconds = 10;
    SetGeocodingEndpointForTests(endpoint);
}

QByteArray found(const QString &address, double latitude, double longitude)
{
    const QJsonObject location{{"lat", latitude}, {"lng", longitude}};
    const QJsonObject result{{"formatted_address", address}, {"geometry", QJsonObject{{"location", location}}}};
    const QJsonObject root{{"results", QJsonArray{result}}, {"status", "OK"}};
    return QJsonDocument(root).toJson();
}

QList<QByteArray> requestTargets(const HttpsTestServer &server)
{
    QList<QByteArray> targets;
    for (const QByteArray &head : server.requestHeads()) {
        const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
        targets << (requestLine.size() == 3 ? requestLine[1] : head);
    }
    return targets;
}

QStringList messageBoxTexts(const QWidget *window, const QString &onlyName)
{
    QStringList texts;
    for (const QMessageBox *box : window->findChildren<QMessageBox *>()) {
        if (onlyName.isEmpty() || box->objectName() == onlyName)
            texts << box->text();
    }
    return texts;
}

const QString bucharestAddress = QStringLiteral("Strada Ion Câmpineanu, București, România");

QString ServedWindow::createCertificates()
{
    return certificates.create();
}

bool ServedWindow::startServedWindow()
{
    useLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    server = std::make_unique<HttpsTestServer>(certificates.trusted());
    answer(found(bucharestAddress, 44.4366666666667, 26.1286111111111));
    if (!server->startListening())
        return false;
    useService(*server, certificates);
    dataFolder = std::make_unique<QTemporaryDir>();
    window = std::make_unique<TMainForm>(dataFolder->path());
    return placeAnswered();
}

void ServedWindow::stopServedWindow()
{
    window.reset();
    server.reset();
    dataFolder.reset();
}

bool ServedWindow::placeAnswered(int timeoutMs) const
{
    return QTest::qWaitFor([this] { return !window->SunQuery1->PlaceRequestPending(); }, timeoutMs);
}

void ServedWindow::answer(const QByteArray &body)
{
    server->setResponse(HttpsTestServer::response(body));
}

} // namespace AstroTesting
