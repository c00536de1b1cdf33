// Time from process start to the first painted window, and peak memory at that
// moment, over several fresh processes, beside a bare Qt window of the same size
// (bench_bare_window, started from the same folder) timed in the same run with
// the two taking turns, so both see the same load on the machine. Each child
// builds its window as its program does and reports once its first frame is
// painted, with its own processor time, which other programs sharing the cores
// move far less than wall time. Without network (the machines this runs on have
// none) start-up must still end with the search box saying so and a complete
// report, which may come after the first frame.
//
// Which libraries the loader brought in before the first frame: run one child
// by hand with DHIVORO_BENCH_LIBRARIES=1 (`bench_startup --child FOLDER`, or
// `bench_bare_window`); it lists them on standard error.

#include "BenchSupport.h"
#include "FirstPaint.h"

#include "app/MainPublic.h"
#include "app/RegionalSettings.h"
#include "astro/SunQuery.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int runChild(int argc, char *argv[], const QString &dataFolder)
{
    QApplication app(argc, argv);
    RegionalSettings::setCurrent(RegionalSettings(QLocale::system()));
    SetDecimalSeparator(QString(RegionalSettings::current().decimalSeparator()).toStdString());
    TMainForm window(dataFolder);
    // The window's own area is covered by its pages: watch every widget's paint.
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    window.show();
    const int status = app.exec();
    // The place name comes after the first frame; the service cannot be reached.
    QElapsedTimer waiting;
    waiting.start();
    while (window.SunQuery1->PlaceRequestPending() && waiting.elapsed() < 200000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (window.EdSearchForCity->text() != QLatin1String("Serviciu indisponibil!")
        || window.Memo1->toPlainText().split(QLatin1Char('\n')).size() != 12) {
        std::fprintf(stderr,
                     "start-up without network did not give the search box's message and a full report: "
                     "search box \"%s\", report of %d lines\n",
                     qPrintable(window.EdSearchForCity->text()),
                     int(window.Memo1->toPlainText().split(QLatin1Char('\n')).size()));
        return 1;
    }
    return status;
}

struct Figures
{
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    std::vector<double> peakMiB;
};

// Starts program with arguments and adds its figures; false when it failed.
bool measure(const QString &program, const QStringList &arguments, Figures &figures)
{
    QProcess child;
    child.setProcessEnvironment(HeadlessChildEnvironment());
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    if (!child.waitForReadyRead(30000)) {
        std::fprintf(stderr, "%s did not report: %s\n", qPrintable(program), child.readAllStandardError().constData());
        return false;
    }
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    const QList<QByteArray> report = child.readLine().trimmed().split(' ');
    child.waitForFinished(30000);
    if (report.size() != 3 || report[0] != "shown" || child.exitCode() != 0) {
        std::fprintf(stderr, "unexpected report of %s: %s\n", qPrintable(program),
                     child.readAllStandardError().constData());
        return false;
    }
    figures.wallMs.push_back(elapsed);
    figures.peakMiB.push_back(report[1].toDouble());
    figures.cpuMs.push_back(report[2].toDouble());
    return true;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[size_t(p * double(values.size() - 1) + 0.5)];
}

void print(const char *what, const Figures &f)
{
    std::printf("%-10s wall median %6.1f ms, worst %6.1f ms | processor median %6.1f ms, worst %6.1f ms | "
                "peak memory median %5.1f MiB, worst %5.1f MiB\n",
                what, percentile(f.wallMs, 0.5), percentile(f.wallMs, 1), percentile(f.cpuMs, 0.5),
                percentile(f.cpuMs, 1), percentile(f.peakMiB, 0.5), percentile(f.peakMiB, 1));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(1, argv, QString::fromLocal8Bit(argv[2]));

    const int runs = 15;
    const QString self = QString::fromLocal8Bit(argv[0]);
    const QString bare = QDir(QFileInfo(self).absolutePath()).filePath(QStringLiteral("bench_bare_window"));
    QTemporaryDir dataFolder;
    Figures app, bareWindow;
    for (int i = 0; i < runs; ++i) {
        if (!measure(bare, {}, bareWindow) || !measure(self, {QStringLiteral("--child"), dataFolder.path()}, app))
            return 1;
    }
    std::printf("start-up to first painted window, offline, %d runs each, taking turns:\n", runs);
    print("Dhivoro", app);
    print("bare", bareWindow);
    std::printf("ratio of medians: wall %.2f x, processor %.2f x\n",
                percentile(app.wallMs, 0.5) / percentile(bareWindow.wallMs, 0.5),
                percentile(app.cpuMs, 0.5) / percentile(bareWindow.cpuMs, 0.5));
    return 0;
}
