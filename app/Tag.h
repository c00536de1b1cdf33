#pragma once

#include <QtGlobal>

class QObject;
class QListWidgetItem;

// Every control carries one general-purpose integer, 0 until set; several
// handlers keep small pieces of state there.
qint64 Tag(const QObject *control);
void SetTag(QObject *control, qint64 value);

qint64 Tag(const QListWidgetItem *item);
void SetTag(QListWidgetItem *item, qint64 value);
