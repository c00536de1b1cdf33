// Cost of the progress screen's figures: the history of a 1000-day programme
// built from 100 000 journal lines already read (the screen must open in well
// under 50 ms). Reading those lines from the journal file is measured beside it.
#include "tapas/PracticeJournal.h"
#include "tapas/ProgrammeHistory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int days = 1000;
constexpr int lines = 100000;

void report(const char *what, int runs, const std::function<void()> &work)
{
    std::vector<qint64> costs;
    QElapsedTimer clock;
    for (int n = 0; n < runs; ++n) {
        clock.start();
        work();
        costs.push_back(clock.nsecsElapsed());
    }
    std::sort(costs.begin(), costs.end());
    const auto ms = [](qint64 ns) { return double(ns) / 1e6; };
    std::printf("%s, %d runs: median %.2f ms, worst %.2f ms\n", what, runs, ms(costs[costs.size() / 2]),
                ms(costs.back()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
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
    practices = journal.ReadProgramme(QStringLiteral("Tapas lung"));
    int practised = 0;
    report("history of 1000 days from 100000 lines", 50, [&] {
        const ProgrammeHistory history(start, start.addDays(days), plan, practices, today);
        practised = history.daysPractised();
    });
    report("reading the 100000 lines from the journal", 5, [&] {
        practised += int(journal.ReadProgramme(QStringLiteral("Tapas lung")).size()) * 0;
    });
    std::printf("(%d days practised)\n", practised);
    return 0;
}
