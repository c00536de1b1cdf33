#pragma once

#include "HttpsTestServer.h"
#include "TestCertificates.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class QWidget;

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

} // namespace AstroTesting
