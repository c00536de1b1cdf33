#pragma once

#include "tapas/PracticeJournal.h"
#include "tapas/PracticeTotals.h"

#include <QObject>

#include <atomic>
#include <memory>

class QThread;

// The practice journal as the window knows it: read once, then only from
// where the last reading ended (the practices just written, or appended by
// anyone else), and kept as totals by programme, day and exercise.
class JournalHistory : public QObject
{
    Q_OBJECT
public:
    explicit JournalHistory(const QString &fileName, QObject *parent = nullptr);
    ~JournalHistory() override;

    QString FileName() const { return m_journal.fileName(); }

    // Reads the journal: a small one at once, a large one on a thread of its
    // own, so that the window does not wait for it; Changed tells when it is read.
    void Load();
    bool Loaded() const { return m_loaded; }

    // What a programme's practices add up to, one practice per day, exercise
    // and unit, the practices waiting to be written included; records another
    // program appended since the last reading are read first.
    QList<Practice> Practices(const QString &programme);

    // Writes a finished practice to the journal; false when the journal
    // refused it and it waits for the next write (see PracticeJournal::Append).
    bool Record(const Practice &practice);

signals:
    void Changed();
    // A practice could not be written, the first since the last that could.
    void WritingPostponed(const QString &fileName);

private:
    void readOn();

    PracticeJournal m_journal;
    PracticeTotals m_totals;
    qint64 m_offset = 0; // where the next reading starts
    bool m_loaded = false;
    bool m_postponed = false;
    std::atomic_bool m_cancel{false};
    std::unique_ptr<QThread> m_reader;
};
