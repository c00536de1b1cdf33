// A practice session as a person has it, measured by the processor time the
// whole process spends (all threads; getrusage, not wall time, so other programs
// on the machine hardly move it) and by its peak memory:
// - one minute on the session screen with the slideshow, in twenty-second parts
//   (each part is one photograph's whole life, fade-in to fade-out);
// - one minute of the alarm, its inversion blinking every second;
// - the same with the inversion held on for twenty seconds (the costlier half);
// - the start screen after leaving, while the left animations run out of sight
//   and once they have ended.
// Peak memory is that of the whole run, start-up included: over two minutes of
// slideshow and alarm. Runs offscreen unless told otherwise.
#include "BenchSupport.h"

#include "app/IntervalTimer.h"
#include "app/MainPublic.h"
#include "app/ScreenStack.h"
#include "session/AlarmSound.h"
#include "session/InvertEffect.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <QTimeEdit>

#include <cstdio>
#include <vector>

namespace {

constexpr double photoSeconds = 20;

void report(const char *what, const std::vector<double> &shares)
{
    std::printf("%s:", what);
    for (double share : shares)
        std::printf(" %.1f", 100 * share);
    std::printf(" %% -> median %.1f %% of one core (peak memory so far %.1f MiB)\n", 100 * Median(shares),
                PeakMemoryMiB());
    std::fflush(stdout);
}

std::vector<double> shares(int parts, double seconds)
{
    std::vector<double> result;
    for (int part = 0; part < parts; ++part)
        result.push_back(CpuShareWhileRunning(seconds));
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AlarmSound::setPlayer([] {});
    QTemporaryDir dataFolder;
    TMainForm window(dataFolder.path());
    window.resize(386, 748);
    window.show();
    RunEventLoop(0.5);
    std::printf("peak memory after start-up: %.1f MiB\n", PeakMemoryMiB());
    report("start screen before the session, 2 x 2 s", shares(2, 2));

    window.TabControl1->setCurrentWidget(window.AsanaCounterTab);
    report("session screen animating, 3 x 20 s", shares(3, photoSeconds));

    // A countdown of one second: the alarm begins two seconds after the start.
    window.TimeEdit->setTime(QTime(0, 0, 1));
    window.TxtBtnStartStopClick(nullptr);
    RunEventLoop(2.1);
    if (!window.InversePicTimer->Enabled())
        std::fprintf(stderr, "the alarm did not begin\n");
    report("session screen animating during the alarm, blinking, 3 x 20 s", shares(3, photoSeconds));
    window.TxtBtnStartStopClick(nullptr);

    window.InvertEffect1->setEnabled(true);
    report("session screen animating, inversion held on, 2 x 10 s", shares(2, photoSeconds / 2));
    window.InvertEffect1->setEnabled(false);
    std::printf("peak memory over the session with slideshow and alarm: %.1f MiB\n", PeakMemoryMiB());

    window.TabControl1->setCurrentWidget(window.StartScreenTab);
    report("start screen after leaving, animations running out of sight, 3 x 3 s", shares(3, 3));
    RunEventLoop(photoSeconds);
    report("start screen after leaving, animations ended, 3 x 3 s", shares(3, 3));
    return 0;
}
