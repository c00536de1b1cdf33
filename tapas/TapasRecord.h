#pragma once

#include <QString>

class QComboBox;
class QListWidgetItem;
class TTapasItemObj;

// The programme record attached to an entry of a programme list; the window owns it.
void AttachTapasRecord(QListWidgetItem *entry, TTapasItemObj *record);
TTapasItemObj *TapasRecord(const QListWidgetItem *entry);
void AddTapasEntry(QComboBox *list, TTapasItemObj *record);
TTapasItemObj *TapasRecord(const QComboBox *list, int index);
// The index of the programme's entry, or -1.
int TapasEntryIndex(const QComboBox *list, const QString &name);
