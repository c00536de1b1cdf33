#pragma once

#include <QObject>

// Watches every widget's paint events; after the first one has been drawn it
// prints "shown <peak memory MiB> <processor ms>" (processor time of the whole
// process since it began, loading of libraries included) and quits.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_reported = false;
};
