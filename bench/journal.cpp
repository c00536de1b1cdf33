// Start-up and the recording of one practice over practice journals of 0,
// 100 000 and 1.9 million lines, the current programme's lines among them.
// Each measurement is a fresh process over a data folder holding the journal:
// time to the first painted window (wall, from the parent, and the child's
// processor time), peak memory then; then, once the process has gone quiet
// (whatever reading of the journal goes on beside the window is over), one
// counted session ended through the window as a person ends it, timed on the
// interface thread, and the peak memory of the whole run.

#include "BenchSupport.h"
#include "FirstPaint.h"

#include "app/Controls.h"
#include "app/MainPublic.h"
#include "app/RegionalSettings.h"
#include "app/ScreenStack.h"
#include "tapas/IniFile.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <vector>

namespace {

const QString programme = QStringLiteral("Yoga de dimineață");
const QString exercise = QStringLiteral("NAULI-KRIYA");

RegionalSettings benchSettings()
{
    return RegionalSettings(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Runs the event loop until the process uses almost no processor time for a
// tenth of a second, at most `limit` seconds.
void waitUntilQuiet(double limit)
{
    QElapsedTimer clock;
    clock.start();
    bool busy = true;
    while (busy && clock.elapsed() < limit * 1000)
        busy = CpuShareWhileRunning(0.1) >= 0.05;
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

int runChild(int argc, char *argv[], const QString &dataFolder)
{
    QApplication app(argc, argv);
    RegionalSettings::setCurrent(benchSettings());
    SetDecimalSeparator(".");
    TMainForm window(dataFolder);
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    window.show();
    app.exec();
    app.removeEventFilter(&firstPaint);
    waitUntilQuiet(60);

    // One counted session: the exercise chosen, three steps, the session ended.
    QListWidgetItem *item = nullptr;
    for (int row = 0; row < window.ListBox1->count() && !item; ++row) {
        if (window.ListBox1->item(row)->text().trimmed() == exercise)
            item = window.ListBox1->item(row);
    }
    if (!item) {
        std::fprintf(stderr, "no exercise %s\n", qPrintable(exercise));
        return 1;
    }
    window.ListBox1->scrollToItem(item);
    QTest::mouseClick(window.ListBox1->viewport(), Qt::LeftButton, {}, window.ListBox1->visualItemRect(item).center());
    if (!window.LayNoRadioNotification->isHidden())
        click(window.Text32);
    for (int n = 0; n < 3; ++n)
        click(window.SbIncCounter);
    QElapsedTimer clock;
    clock.start();
    const qint64 cpuBefore = ThreadCpuNs();
    click(window.Text96);
    const double recordMs = double(clock.nsecsElapsed()) / 1e6;
    const double recordCpuMs = double(ThreadCpuNs() - cpuBefore) / 1e6;
    if (window.TabControl1->currentWidget() != window.StartScreenTab) {
        std::fprintf(stderr, "the session did not end\n");
        return 1;
    }
    std::printf("recorded %.2f %.2f %.2f\n", recordMs, recordCpuMs, PeakMemoryMiB());
    std::fflush(stdout);
    return 0;
}

// A data folder whose current programme plans the exercise, and a journal of
// `lines` practices, one in nine of another programme, spread over the last ten years.
void prepare(const QString &folder, qint64 lines)
{
    IniFile ini(QDir(folder).filePath(QStringLiteral("user.data")), benchSettings());
    const QDate today = QDate::currentDate();
    ini.WriteString(QStringLiteral("Current"), QStringLiteral("Tapas"), programme);
    ini.WriteString(QStringLiteral("TapasName___") + programme, QStringLiteral("Details"), QStringLiteral("Dimineața"));
    ini.WriteDate(QStringLiteral("TapasName___") + programme, QStringLiteral("StartDate"),
                  double(QDate(1899, 12, 30).daysTo(today.addDays(-30))));
    ini.WriteDate(QStringLiteral("TapasName___") + programme, QStringLiteral("EndDate"),
                  double(QDate(1899, 12, 30).daysTo(today.addDays(30))));
    ini.WriteInteger(QStringLiteral("TapasAsanas_") + programme, exercise + QStringLiteral("   "), 30);
    if (lines == 0)
        return;

    static const char *const exercises[] = {"TALASANA",   "NAULI-KRIYA", "PADAHASTASANA", "VIRASANA",     "SIMHASANA",
                                            "GARUDASANA", "UTKATASANA",  "TRIKONASANA",   "BHUJANGASANA", "SIRSASANA"};
    QFile journal(QDir(folder).filePath(QStringLiteral("journal.csv")));
    if (!journal.open(QIODevice::WriteOnly))
        return;
    journal.write(QStringLiteral("Data și ora,Tapas,Exercițiu,Cantitate,Unitate\r\n").toUtf8());
    const QByteArray name = programme.toUtf8();
    const QDateTime start = QDateTime(today.addDays(-3650), QTime(6, 0), Qt::OffsetFromUTC, 3 * 3600);
    const qint64 spanSeconds = 3650LL * 86400;
    QByteArray block;
    for (qint64 n = 0; n < lines; ++n) {
        const QDateTime at = start.addSecs(spanSeconds * n / lines);
        block += at.toString(Qt::ISODate).toUtf8();
        block += ',';
        block += n % 9 == 8 ? QByteArray("Seara") : name;
        block += ',';
        block += exercises[n % 10];
        block += n % 2 ? ",12,rep\r\n" : ",2.5,min\r\n";
        if (block.size() > 1 << 20) {
            journal.write(block);
            block.clear();
        }
    }
    journal.write(block);
}

struct Figures
{
    std::vector<double> startWallMs, startCpuMs, startPeakMiB, recordMs, recordCpuMs, runPeakMiB;
};

bool measure(const QString &self, const QString &folder, Figures &figures)
{
    // Every run starts from the same journal: the practice recorded is taken out again.
    const QString journal = QDir(folder).filePath(QStringLiteral("journal.csv"));
    const qint64 size = QFileInfo(journal).exists() ? QFileInfo(journal).size() : -1;
    QProcess child;
    child.setProcessEnvironment(HeadlessChildEnvironment());
    QElapsedTimer clock;
    clock.start();
    child.start(self, {QStringLiteral("--child"), folder});
    if (!child.waitForReadyRead(60000))
        return false;
    const double wall = double(clock.nsecsElapsed()) / 1e6;
    const QList<QByteArray> shown = child.readLine().trimmed().split(' ');
    if (!child.waitForFinished(120000) || child.exitCode() != 0 || shown.size() != 3) {
        std::fprintf(stderr, "child failed: %s\n", child.readAllStandardError().constData());
        return false;
    }
    const QList<QByteArray> recorded = child.readLine().trimmed().split(' ');
    if (recorded.size() != 4 || recorded[0] != "recorded")
        return false;
    figures.startWallMs.push_back(wall);
    figures.startPeakMiB.push_back(shown[1].toDouble());
    figures.startCpuMs.push_back(shown[2].toDouble());
    figures.recordMs.push_back(recorded[1].toDouble());
    figures.recordCpuMs.push_back(recorded[2].toDouble());
    figures.runPeakMiB.push_back(recorded[3].toDouble());
    if (size >= 0)
        QFile(journal).resize(size);
    else
        QFile::remove(journal);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(1, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
    const QString self = QCoreApplication::applicationFilePath();
    std::printf("journal lines | start-up wall / processor ms, peak MiB | recording wall / processor ms | "
                "peak MiB of the run   (medians of %d runs)\n",
                runs);
    for (const qint64 lines : {qint64(0), qint64(100000), qint64(1900000)}) {
        QTemporaryDir folder;
        prepare(folder.path(), lines);
        const QString journal = QDir(folder.path()).filePath(QStringLiteral("journal.csv"));
        const double journalMiB = QFileInfo(journal).size() / (1024.0 * 1024.0);
        Figures figures;
        for (int run = 0; run < runs; ++run) {
            if (!measure(self, folder.path(), figures))
                return 1;
        }
        std::printf("%9lld (%5.1f MiB) | %7.1f / %7.1f ms, %5.1f MiB | %7.2f / %7.2f ms | %5.1f MiB\n",
                    static_cast<long long>(lines), journalMiB, Median(figures.startWallMs), Median(figures.startCpuMs),
                    Median(figures.startPeakMiB), Median(figures.recordMs), Median(figures.recordCpuMs),
                    Median(figures.runPeakMiB));
        std::fflush(stdout);
    }
    return 0;
}
