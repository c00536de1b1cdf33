// Cost of one slideshow step (decoding a photograph on the user-interface
// thread, which must fit within one 60 Hz frame) and the CPU the process spends
// while the session screen animates, which has to stay well under a quarter of a
// core. Runs offscreen.
#include "app/MainPublic.h"

#include "app/IntervalTimer.h"
#include "session/InvertEffect.h"
#include "session/PhotoLibrary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>
#endif

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 5;
constexpr int shownPhotos = 29;

// User and system time of the whole process.
double cpuSeconds()
{
#ifdef Q_OS_WIN
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto seconds = [](FILETIME t) { return double((quint64(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7; };
    return seconds(kernel) + seconds(user);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
#endif
}

// The share of one core the process uses while the event loop runs for `seconds`.
double cpuShare(double seconds)
{
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(int(seconds * 1000));
    return (cpuSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dataFolder;
    TMainForm window(dataFolder.path());
    window.resize(386, 748);
    window.show();
    QTest::qWait(100);

    int photo = 1;
    PhotoLibrary::setCurrent(PhotoLibrary(QStringLiteral(":/photos"), [&photo] { return photo; }));
    window.TabControl1->setCurrentWidget(window.AsanaCounterTab);

    // Per photograph the median of its rounds; then median and worst over all.
    std::vector<std::pair<double, int>> costs;
    QElapsedTimer clock;
    for (photo = 1; photo <= shownPhotos; ++photo) {
        std::vector<double> runs;
        for (int round = 0; round < rounds; ++round) {
            clock.start();
            window.ChangeBkPicTimerTimer(window.ChangeBkPicTimer);
            runs.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        std::sort(runs.begin(), runs.end());
        costs.emplace_back(runs[runs.size() / 2], photo);
    }
    std::sort(costs.begin(), costs.end());
    std::printf("slideshow step, %d photographs x %d rounds: median %.2f ms, worst %.2f ms (photograph %d)\n",
                shownPhotos, rounds, costs[costs.size() / 2].first, costs.back().first, costs.back().second);

    PhotoLibrary::setCurrent(PhotoLibrary(QStringLiteral(":/photos")));
    window.TabControl1->setCurrentWidget(window.StartScreenTab);
    QTest::qWait(100);
    window.TabControl1->setCurrentWidget(window.AsanaCounterTab);
    std::printf("session screen animating, 8 s: %.1f %% of one core\n", 100 * cpuShare(8));
    // The alarm's inversion redraws the backdrop through the effect every frame.
    window.InvertEffect1->setEnabled(true);
    std::printf("session screen animating inverted, 4 s: %.1f %% of one core\n", 100 * cpuShare(4));
    window.InvertEffect1->setEnabled(false);
    window.TabControl1->setCurrentWidget(window.StartScreenTab);
    std::printf("start screen, animations still running out of sight, 4 s: %.1f %% of one core\n",
                100 * cpuShare(4));
    QTest::qWait(20000);
    std::printf("start screen, all animations ended, 4 s: %.1f %% of one core\n", 100 * cpuShare(4));
    return 0;
}
