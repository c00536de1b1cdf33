#include "FirstPaint.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSet>

#include <cstdio>

namespace {

// The shared libraries mapped now, one path a line on standard error, when
// DHIVORO_BENCH_LIBRARIES is set: what the loader had to bring in before the
// first frame.
void listMappedLibraries()
{
    if (qEnvironmentVariableIsEmpty("DHIVORO_BENCH_LIBRARIES"))
        return;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    QSet<QByteArray> seen;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path < 0 || !line.contains(".so"))
            continue;
        const QByteArray library = line.mid(path);
        if (!seen.contains(library)) {
            seen.insert(library);
            std::fprintf(stderr, "mapped %s\n", library.constData());
        }
    }
}

} // namespace

bool FirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_reported) {
        m_reported = true;
        // Report after this frame has been drawn.
        QMetaObject::invokeMethod(
            qApp,
            [] {
                listMappedLibraries();
                std::printf("shown %.2f %.2f\n", PeakMemoryMiB(), ProcessCpuSeconds() * 1000);
                std::fflush(stdout);
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
