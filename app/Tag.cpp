/*
 * Keeps one integer per control, as a dynamic property on a QObject or as TagRole data on a list
 * item; an unset value reads as 0.
 */
#include "app/Tag.h"

#include "app/ExerciseItem.h"

#include <QListWidgetItem>
#include <QObject>
#include <QVariant>

namespace {
const char *const tagProperty = "Tag";
}

qint64 Tag(const QObject *control)
{
    return control->property(tagProperty).toLongLong();
}

void SetTag(QObject *control, qint64 value)
{
    control->setProperty(tagProperty, value);
}

qint64 Tag(const QListWidgetItem *item)
{
    return item->data(TagRole).toLongLong();
}

void SetTag(QListWidgetItem *item, qint64 value)
{
    item->setData(TagRole, value);
}
