#include "FirstPaint.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>

bool FirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_reported) {
        m_reported = true;
        // Report after this frame has been drawn.
        QMetaObject::invokeMethod(qApp, [] {
            std::printf("shown %.2f %.2f\n", PeakMemoryMiB(), ProcessCpuSeconds() * 1000);
            std::fflush(stdout);
            QCoreApplication::quit();
        }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
