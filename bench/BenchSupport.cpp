/*
 * Takes processor time, peak memory and event times from each platform's own calls: the Windows
 * API there, getrusage, clock_gettime and /proc elsewhere. CpuShareWhileRunning runs the event
 * loop for a set time and sets processor time against wall time. TimedApplication keeps the
 * longest delivery until ResetLongestEvent clears it.
 */
#include "BenchSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#include <time.h>
#endif

#include <algorithm>

double ProcessCpuSeconds()
{
#ifdef Q_OS_WIN
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    // FILETIME counts 100-nanosecond units in two 32-bit halves; they are joined into 64 bits,
    // then divided by 1e7 to give seconds.
    const auto seconds = [](FILETIME t) { return double((quint64(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7; };
    return seconds(kernel) + seconds(user);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Whole seconds and microseconds are added up apart, for user and system time together.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
#endif
}

qint64 ThreadCpuNs()
{
#ifdef Q_OS_WIN
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    // Times 100 turns the 100-nanosecond units into nanoseconds.
    const auto ns = [](FILETIME t) { return qint64((quint64(t.dwHighDateTime) << 32) | t.dwLowDateTime) * 100; };
    return ns(kernel) + ns(user);
#else
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
#endif
}

double PeakMemoryMiB()
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return double(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
#else
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
#endif
}

void RunEventLoop(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double CpuShareWhileRunning(double seconds)
{
    const double before = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    RunEventLoop(seconds);
    // Processor seconds over wall seconds: 0.05 s of processor time in 0.1 s gives 0.5; with
    // several threads busy it can exceed 1.
    return (ProcessCpuSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // For an even count this is the upper middle value: {1,2,3,4} gives 3.
    return values.empty() ? 0 : values[values.size() / 2];
}

double Worst(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

TimedApplication::TimedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool TimedApplication::notify(QObject *receiver, QEvent *event)
{
    // Nested deliveries and those on other threads pass through untimed, so the outermost timing
    // holds the nested ones.
    if (m_depth > 0 || thread() != QThread::currentThread())
        return QApplication::notify(receiver, event);
    ++m_depth;
    QElapsedTimer clock;
    clock.start();
    const qint64 cpuBefore = ThreadCpuNs();
    const bool result = QApplication::notify(receiver, event);
    m_longestNs = std::max(m_longestNs, clock.nsecsElapsed());
    m_longestCpuNs = std::max(m_longestCpuNs, ThreadCpuNs() - cpuBefore);
    --m_depth;
    return result;
}

QProcessEnvironment HeadlessChildEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A platform already set for this process is kept.
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}
