// Time from process start to the first painted window, and peak memory, over
// several fresh processes. Each child builds the window as the program does
// and reports once its first frame is painted. Without network (the machines
// this runs on have none) start-up must still end with the search box saying
// so and a complete report.

#include "app/MainPublic.h"
#include "app/RegionalSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Peak resident memory of this process, in KiB.
long peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_reported) {
            m_reported = true;
            // Report after this frame has been drawn.
            QMetaObject::invokeMethod(qApp, [] {
                std::printf("shown %ld\n", peakMemoryKiB());
                std::fflush(stdout);
                QCoreApplication::quit();
            }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_reported = false;
};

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
    if (window.EdSearchForCity->text() != QLatin1String("Serviciu indisponibil!")
        || window.Memo1->toPlainText().split(QLatin1Char('\n')).size() != 11) {
        std::fprintf(stderr, "start-up without network did not give the search box's message and a full report\n");
        return 1;
    }
    return status;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[size_t(p * double(values.size() - 1) + 0.5)];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(1, argv, QString::fromLocal8Bit(argv[2]));

    const int runs = 15;
    QTemporaryDir dataFolder;
    std::vector<double> startMs;
    std::vector<double> peakMiB;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--child"), dataFolder.path()});
        if (!child.waitForReadyRead(30000)) {
            std::fprintf(stderr, "child did not report: %s\n", child.readAllStandardError().constData());
            return 1;
        }
        const double elapsed = double(clock.nsecsElapsed()) / 1e6;
        const QList<QByteArray> report = child.readLine().trimmed().split(' ');
        child.waitForFinished(30000);
        if (report.size() != 2 || report[0] != "shown" || child.exitCode() != 0) {
            std::fprintf(stderr, "unexpected report: %s\n", child.readAllStandardError().constData());
            return 1;
        }
        startMs.push_back(elapsed);
        peakMiB.push_back(report[1].toDouble() / 1024.0);
    }
    std::printf("start-up to first painted window (offline, %d runs): median %.1f ms, worst %.1f ms\n", runs,
                percentile(startMs, 0.5), percentile(startMs, 1.0));
    std::printf("peak memory: median %.1f MiB, worst %.1f MiB\n", percentile(peakMiB, 0.5), percentile(peakMiB, 1.0));
    return 0;
}
