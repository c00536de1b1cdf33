#pragma once

#include <QApplication>
#include <QProcessEnvironment>

#include <vector>

// What the benchmarks measure the same way: the processor time of the whole
// process (every thread, user and system; unlike wall time it is hardly moved by
// other programs sharing the machine's cores), peak resident memory, and the
// longest stretch the user-interface thread spends in one event.

double ProcessCpuSeconds();
// Processor time of the calling thread alone, in nanoseconds.
qint64 ThreadCpuNs();
// Peak resident memory of this process so far, in MiB; -1 where unknown.
double PeakMemoryMiB();
// Runs the event loop for `seconds`.
void RunEventLoop(double seconds);
// The share of one core the process uses while the event loop runs for `seconds`.
double CpuShareWhileRunning(double seconds);
double Median(std::vector<double> values);
// This process's environment for a child that draws off screen unless a
// platform was chosen on purpose.
QProcessEnvironment HeadlessChildEnvironment();
double Worst(const std::vector<double> &values);

// An application that times each event it delivers on its own thread, nested
// deliveries counted in the outermost one.
class TimedApplication : public QApplication
{
public:
    TimedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
    // The longest delivery since the last reset, in milliseconds of wall time
    // and of the thread's processor time.
    double LongestEventMs() const { return double(m_longestNs) / 1e6; }
    double LongestEventCpuMs() const { return double(m_longestCpuNs) / 1e6; }
    void ResetLongestEvent() { m_longestNs = m_longestCpuNs = 0; }

private:
    int m_depth = 0;
    qint64 m_longestNs = 0;
    qint64 m_longestCpuNs = 0;
};
