#pragma once

#include <QObject>

class QWidget;
class SunQuery;

// Holds a window's place requests until its first frame has been drawn: the
// TLS library that the first request loads is then not paid for by the first
// frame. A window not shown by the time the event loop first runs holds
// nothing back, and a window shown holds them two seconds at most.
class PlaceRequestsAfterFirstFrame : public QObject
{
public:
    PlaceRequestsAfterFirstFrame(QWidget *window, SunQuery *query);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void release();

    QWidget *m_window;
    SunQuery *m_query;
};
