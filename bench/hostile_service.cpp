// The window against a hostile geocoding service on 127.0.0.1: one that
// trickles its answer one byte every half second, and one that sends 300 MB.
// Each child process builds the window as the program does, with the service's
// real limits (60 s to connect, 60 s for the answer). Printed: the time to the
// first painted window, the time until the start-up place-name request has
// ended, the peak memory by then, and what the search box says.

#include "../tests/astro/HttpsTestServer.h"
#include "../tests/astro/TestCertificates.h"

#include "BenchSupport.h"
#include "FirstPaint.h"

#include "app/MainPublic.h"
#include "app/RegionalSettings.h"
#include "astro/GeocodingClient.h"
#include "astro/SunQuery.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

int runChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    RegionalSettings::setCurrent(RegionalSettings(QLocale::system()));
    SetDecimalSeparator(QString(RegionalSettings::current().decimalSeparator()).toStdString());
    // The service's address and authority; the limits stay the program's own.
    SetGeocodingEndpointForTests({QString::fromLocal8Bit(argv[3]),
                                  QStringLiteral("AIzaSyDhivoroBenchKey_0123456789-abcdefg"),
                                  QString::fromLocal8Bit(argv[4])});
    TMainForm window(QString::fromLocal8Bit(argv[2]));
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    window.show();
    const int status = app.exec();
    QElapsedTimer waiting;
    waiting.start();
    while (window.SunQuery1->PlaceRequestPending() && waiting.elapsed() < 200000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    std::printf("ended %.2f\n", PeakMemoryMiB());
    std::printf("box %s\n", qPrintable(window.EdSearchForCity->text()));
    return status;
}

bool measure(const char *name, const std::function<void(HttpsTestServer &)> &prepare,
             HttpsTestServer::Behaviour behaviour, const TestCertificates &certificates, const char *program)
{
    HttpsTestServer server(certificates.trusted(), behaviour);
    if (!server.startListening()) {
        std::fprintf(stderr, "the server cannot listen\n");
        return false;
    }
    prepare(server);
    QTemporaryDir dataFolder;
    QProcess child;
    child.setProcessEnvironment(HeadlessChildEnvironment());
    QElapsedTimer clock;
    clock.start();
    child.start(QString::fromLocal8Bit(program),
                {QStringLiteral("--child"), dataFolder.path(), server.baseUrl(), certificates.trustedCaFile()});
    // Longer than the limits together: a window that never shows is a result too.
    if (!child.waitForReadyRead(200000)) {
        std::printf("%-34s no window after %.0f s\n", name, double(clock.elapsed()) / 1000);
        child.kill();
        child.waitForFinished();
        return false;
    }
    const double seconds = double(clock.elapsed()) / 1000;
    child.waitForFinished(230000);
    const double endedSeconds = double(clock.elapsed()) / 1000;
    const QList<QByteArray> shown = child.readLine().trimmed().split(' ');
    const QList<QByteArray> ended = child.readLine().trimmed().split(' ');
    const QByteArray box = child.readLine().trimmed();
    if (shown.size() < 2 || shown[0] != "shown" || ended.size() != 2 || ended[0] != "ended"
        || !box.startsWith("box ")) {
        std::fprintf(stderr, "unexpected report: %s\n", child.readAllStandardError().constData());
        return false;
    }
    std::printf(
        "%-34s window after %6.1f s, request ended after %6.1f s, peak memory %6.1f MiB, server sent %7.1f MiB, "
        "search box \"%s\"\n",
        name, seconds, endedSeconds, ended[1].toDouble(), double(server.bytesSent()) / (1024 * 1024),
        box.mid(4).constData());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 5 && qstrcmp(argv[1], "--child") == 0)
        return runChild(1, argv);

    QCoreApplication app(argc, argv);
    TestCertificates certificates;
    const QString error = certificates.create();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const qint64 hugeBody = 300'000'000;
    bool ok = measure(
        "300 MB, length announced", [&](HttpsTestServer &s) { s.setStreamedResponse(hugeBody, false); },
        HttpsTestServer::Behaviour::Answer, certificates, argv[0]);
    ok = measure(
             "300 MB in chunks", [&](HttpsTestServer &s) { s.setStreamedResponse(hugeBody, true); },
             HttpsTestServer::Behaviour::Answer, certificates, argv[0])
         && ok;
    // Would take over eight minutes whole.
    ok = measure(
             "one byte every half second",
             [](HttpsTestServer &s) {
                 s.setResponse(HttpsTestServer::response(R"({"results":[]})" + QByteArray(1000, ' ')));
             },
             HttpsTestServer::Behaviour::Trickle, certificates, argv[0])
         && ok;
    return ok ? 0 : 1;
}
