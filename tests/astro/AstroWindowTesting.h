#pragma once

#include "HttpsTestServer.h"
#include "TestCertificates.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QWidget;
class TMainForm;

// Helpers for tests of the astro screen's window handlers.
namespace AstroTesting {

// Regional settings and the DMS texts' separator, as the program sets them at start.
void useLocale(const QLocale &locale);

// Fixes the clock of the sun data at 21 June 2018, 12:00.
void fixClockAtMidsummerNoon();
double midsummerNoon();

// Points the geocoding client at the server, trusting the test authority.
void useService(const HttpsTestServer &server, const TestCertificates &certificates);
// A service that refuses every connection.
void useNoService();

// A service answer with one result.
QByteArray found(const QString &address, double latitude, double longitude);

// The request targets ("/maps/api/geocode/json?…") the server has received.
QList<QByteArray> requestTargets(const HttpsTestServer &server);

// Texts of the message boxes open over the window, in the order they opened;
// onlyName picks boxes by object name.
QStringList messageBoxTexts(const QWidget *window, const QString &onlyName = QString());

// The name the service gives the window's default coordinates.
extern const QString bucharestAddress;

// A window whose geocoding service is a real HTTPS server on 127.0.0.1, made
// anew for each test; the server answers the default coordinates' name until
// told otherwise.
class ServedWindow
{
protected:
    // Once per test run; an error text when the certificates cannot be made.
    QString createCertificates();
    // False when the server cannot listen.
    bool startServedWindow();
    void stopServedWindow();
    void answer(const QByteArray &body);
    // Runs the event loop until the window's place request, if any, has been
    // answered and its answer shown; false after the time-out.
    bool placeAnswered(int timeoutMs = 30000) const;

    TestCertificates certificates;
    std::unique_ptr<HttpsTestServer> server;
    std::unique_ptr<QTemporaryDir> dataFolder;
    std::unique_ptr<TMainForm> window;
};

} // namespace AstroTesting
