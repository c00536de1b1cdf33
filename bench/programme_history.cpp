// Cost of the progress screen's figures: the history of a 1000-day programme
// built from 100 000 journal lines already read (the screen must open in well
// under 50 ms). Reading those lines from the journal file is measured beside
// it, and the whole screen brought up to date in the window, reading included.
#include "app/MainPublic.h"
#include "BenchSupport.h"

#include "tapas/JournalScan.h"
#include "tapas/PracticeJournal.h"
#include "tapas/PracticeTotals.h"
#include "tapas/ProgrammeHistory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int days = 1000;
constexpr int lines = 100000;

// Wall time and the thread's processor time, which other programs sharing the
// machine's cores hardly move.
void report(const char *what, int runs, const std::function<void()> &work)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    QElapsedTimer clock;
    for (int n = 0; n < runs; ++n) {
        const qint64 cpuStart = ThreadCpuNs();
        clock.start();
        work();
        wall.push_back(double(clock.nsecsElapsed()) / 1e6);
        cpu.push_back(double(ThreadCpuNs() - cpuStart) / 1e6);
    }
    std::printf("%s, %d runs: median %.2f ms (processor %.2f ms), worst %.2f ms\n", what, runs, Median(wall),
                Median(cpu), Worst(wall));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDate start(2024, 1, 1);
    const QDate today = start.addDays(days - 1);

    // Twelve exercises, six in minutes and six in repetitions, a hundred lines a day.
    QList<PlannedExercise> plan;
    for (int e = 0; e < 12; ++e)
        plan.append({QStringLiteral("EXERCIȚIUL %1").arg(e), e % 2 ? PracticeUnit::Repetitions : PracticeUnit::Minutes,
                     10 + e});
    QTemporaryDir dir;
    PracticeJournal journal(dir.filePath(QStringLiteral("journal.csv")));
    QList<Practice> practices;
    for (int n = 0; n < lines; ++n) {
        const PlannedExercise &exercise = plan.at(n % plan.size());
        Practice practice;
        practice.at = QDateTime(start.addDays(n / (lines / days)), QTime(6, 0).addSecs(n % 3600));
        practice.programme = QStringLiteral("Tapas lung");
        practice.exercise = exercise.name;
        practice.unit = exercise.unit;
        practice.amount = exercise.unit == PracticeUnit::Minutes ? 180 : 3;
        practices.append(practice);
    }
    {
        QFile file(journal.fileName());
        file.open(QIODevice::WriteOnly);
        for (const Practice &practice : practices)
            file.write((JournalLine(practice) + QStringLiteral("\r\n")).toUtf8());
    }

    // The lines as the journal gives them back, the form the screen gets them in.
    const auto readProgramme = [&] {
        PracticeTotals totals;
        ScanJournal(journal.fileName(), 0, [&](const Practice &practice) { totals.Add(practice); });
        return totals.Programme(QStringLiteral("Tapas lung"));
    };
    practices = readProgramme();
    int practised = 0;
    report("history of 1000 days from 100000 lines", 50, [&] {
        const ProgrammeHistory history(start, start.addDays(days), plan, practices, today);
        practised = history.daysPractised();
    });
    report("reading the 100000 lines from the journal", 5, [&] { practices = readProgramme(); });

    // The window over the same journal, its programme current, the screen open.
    const auto date = [](QDate day) { return day.toString(QStringLiteral("dd.MM.yyyy")).toUtf8(); };
    QFile data(dir.filePath(QStringLiteral("user.data")));
    data.open(QIODevice::WriteOnly);
    data.write("[Current]\r\nTapas=Tapas lung\r\n[TapasName___Tapas lung]\r\nStartDate=" + date(start)
               + "\r\nEndDate=" + date(start.addDays(days)) + "\r\n[TapasAsanas_Tapas lung]\r\n"
               + "PADAHASTASANA   =15\r\nNAULI-KRIYA   =30\r\n");
    data.close();
    TMainForm form(dir.path());
    form.show();
    form.ShowProgressScreen();
    report("the open screen brought up to date, reading included", 5, [&] { form.ShowProgressScreen(); });
    std::printf("(%d days practised)\n", practised);
    return 0;
}
