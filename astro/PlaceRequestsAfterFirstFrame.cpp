#include "astro/PlaceRequestsAfterFirstFrame.h"

#include "astro/SunQuery.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

PlaceRequestsAfterFirstFrame::PlaceRequestsAfterFirstFrame(QWidget *window, SunQuery *query)
    : QObject(query)
    , m_window(window)
    , m_query(query)
{
    m_query->HoldPlaceRequests(true);
    // Every widget's paint: the window's own area is covered by its pages.
    QCoreApplication::instance()->installEventFilter(this);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_window->isVisible())
                release();
            else
                // A window shown but never drawn (minimised at once) holds
                // them back for no longer than this.
                QTimer::singleShot(std::chrono::seconds(2), this, [this] { release(); });
        },
        Qt::QueuedConnection);
}

bool PlaceRequestsAfterFirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == m_window) {
        // The frame's first paint is enough; the release comes once it is drawn and shown.
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this, [this] { release(); }, Qt::QueuedConnection);
    }
    return false;
}

void PlaceRequestsAfterFirstFrame::release()
{
    QCoreApplication::instance()->removeEventFilter(this);
    m_query->HoldPlaceRequests(false);
    deleteLater();
}
