#pragma once

#include "tapas/PracticeJournal.h"

#include <atomic>
#include <functional>

// Reads the journal's records from byte offset `from` to the end of the file, a
// piece at a time so that a journal of any size costs little memory, and hands
// every practice it reads to `take`, in file order; records it cannot read are
// skipped. Returns the offset to go on from next time: past the last record
// read, so a record still being written at the end is read again then. A file
// that cannot be read gives `from` back. `cancel`, when set, ends the reading
// early.
qint64 ScanJournal(const QString &fileName, qint64 from, const std::function<void(const Practice &)> &take,
                   const std::atomic_bool *cancel = nullptr);
