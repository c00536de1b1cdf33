// Cost of one countdown tick with its write of the user data file, which runs
// on the user-interface thread once a second and has to stay far below a frame.
// The write alone is measured too, since it is most of the tick.
#include "app/MainPublic.h"

#include "app/DateTimeValue.h"
#include "app/IntervalTimer.h"
#include "session/AlarmSound.h"
#include "tapas/IniFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimeEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int runs = 600;

void report(const char *what, const std::function<void()> &work)
{
    std::vector<qint64> costs;
    costs.reserve(runs);
    QElapsedTimer clock;
    for (int n = 0; n < runs; ++n) {
        clock.start();
        work();
        costs.push_back(clock.nsecsElapsed());
    }
    std::sort(costs.begin(), costs.end());
    const auto ms = [](qint64 ns) { return double(ns) / 1e6; };
    std::printf("%s, %d runs: median %.3f ms, p99 %.3f ms, worst %.3f ms\n", what, runs, ms(costs[costs.size() / 2]),
                ms(costs[costs.size() * 99 / 100]), ms(costs.back()));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AlarmSound::setPlayer([] {});

    QTemporaryDir dir;
    TMainForm form(dir.path());
    // Long enough that the countdown never reaches its alarm.
    form.TimeEdit->setTime(QTime(10, 0, 0));
    form.TxtBtnStartStopClick(nullptr);
    // No event loop runs here: the ticks are driven directly.

    std::printf("data folder %s (one frame is 16.000 ms)\n", qPrintable(dir.path()));
    report("countdown tick with its write",
           [&] { form.RunGuarded([&] { form.CronometerTimerTimer(form.CronometerTimer); }); });
    const double remaining = DateTimeValue::fromTime(form.TimeEdit->time());
    report("of which the file write alone",
           [&] { form.Ini->WriteTime(QStringLiteral("Current"), QStringLiteral("Cronometer"), remaining); });
    return 0;
}
