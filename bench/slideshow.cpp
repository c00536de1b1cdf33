// How long one slideshow step holds the user-interface thread, which must stay
// far below a 60 Hz frame, for every photograph the slideshow shows. Each
// photograph is drawn for a first step, the event loop then runs for a while
// (anything the slideshow does between steps happens there), and the second
// step is the one timed. Beside the step itself, the longest single event the
// user-interface thread handled meanwhile is reported, so work moved out of the
// step into events still counts. Runs offscreen unless told otherwise.
#include "BenchSupport.h"

#include "app/IntervalTimer.h"
#include "app/MainPublic.h"
#include "app/ScreenStack.h"
#include "session/PhotoLibrary.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 5;
constexpr int shownPhotos = 29;
// Between two steps; far shorter than the slideshow's twenty seconds.
constexpr double pause = 0.15;

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    QTemporaryDir dataFolder;
    TMainForm window(dataFolder.path());
    window.resize(386, 748);
    window.show();
    RunEventLoop(0.2);

    int photo = 1;
    PhotoLibrary::setCurrent(PhotoLibrary(QStringLiteral(":/photos"), [&photo] { return photo; }));
    window.TabControl1->setCurrentWidget(window.AsanaCounterTab);
    RunEventLoop(pause);

    // Per photograph the median of its rounds; then median and worst over all.
    // Wall time is what a person waits; the thread's processor time is the
    // same work without the waits other programs on the machine impose.
    std::vector<double> stepWall, stepCpu, eventWall, eventCpu;
    int worstPhoto = 0;
    QElapsedTimer clock;
    for (photo = 1; photo <= shownPhotos; ++photo) {
        std::vector<double> wall, cpu, longestWall, longestCpu;
        for (int round = 0; round < rounds; ++round) {
            window.ChangeBkPicTimerTimer(window.ChangeBkPicTimer);
            RunEventLoop(pause);
            app.ResetLongestEvent();
            clock.start();
            const qint64 cpuBefore = ThreadCpuNs();
            window.ChangeBkPicTimerTimer(window.ChangeBkPicTimer);
            cpu.push_back(double(ThreadCpuNs() - cpuBefore) / 1e6);
            wall.push_back(double(clock.nsecsElapsed()) / 1e6);
            RunEventLoop(pause);
            longestWall.push_back(app.LongestEventMs());
            longestCpu.push_back(app.LongestEventCpuMs());
        }
        stepWall.push_back(Median(wall));
        stepCpu.push_back(Median(cpu));
        eventWall.push_back(Median(longestWall));
        eventCpu.push_back(Median(longestCpu));
        if (stepCpu.back() >= Worst(stepCpu))
            worstPhoto = photo;
    }
    std::printf("slideshow step on the user-interface thread, %d photographs x %d rounds:\n", shownPhotos, rounds);
    std::printf("  processor time: median %.2f ms, worst %.2f ms (photograph %d)\n", Median(stepCpu), Worst(stepCpu),
                worstPhoto);
    std::printf("  wall time:      median %.2f ms, worst %.2f ms\n", Median(stepWall), Worst(stepWall));
    std::printf("longest user-interface event after a step (painting included):\n");
    std::printf("  processor time: median %.2f ms, worst %.2f ms\n", Median(eventCpu), Worst(eventCpu));
    std::printf("  wall time:      median %.2f ms, worst %.2f ms\n", Median(eventWall), Worst(eventWall));
    return 0;
}
