/*
 * Attaches a programme record to list and combo box entries as a bare pointer in a QVariant, and
 * reads it back. The entries never own the record. Both widgets use Qt::UserRole, which is also
 * the role QComboBox::addItem stores user data under, so AddTapasEntry and TapasRecord(list,
 * index) agree.
 */
#include "tapas/TapasRecord.h"

#include "tapas/Programme.h"
#include "tapas/TapasItemObj.h"

#include <QComboBox>
#include <QListWidgetItem>
#include <QVariant>

namespace {
constexpr int recordRole = Qt::UserRole;

QVariant recordValue(TTapasItemObj *record)
{
    return QVariant::fromValue(static_cast<void *>(record));
}

// An entry with no record attached gives an invalid QVariant, which yields a null pointer.
TTapasItemObj *recordOf(const QVariant &value)
{
    return static_cast<TTapasItemObj *>(value.value<void *>());
}
} // namespace

void AttachTapasRecord(QListWidgetItem *entry, TTapasItemObj *record)
{
    entry->setData(recordRole, recordValue(record));
}

TTapasItemObj *TapasRecord(const QListWidgetItem *entry)
{
    return recordOf(entry->data(recordRole));
}

void AddTapasEntry(QComboBox *list, TTapasItemObj *record)
{
    list->addItem(record->Name, recordValue(record));
}

TTapasItemObj *TapasRecord(const QComboBox *list, int index)
{
    return recordOf(list->itemData(index, recordRole));
}

int TapasEntryIndex(const QComboBox *list, const QString &name)
{
    for (int index = 0; index < list->count(); ++index) {
        if (SameProgrammeName(list->itemText(index), name))
            return index;
    }
    return -1;
}
