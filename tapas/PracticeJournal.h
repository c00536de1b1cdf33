#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What a practice is measured in: a countdown's time or a counter's repetitions.
enum class PracticeUnit { Minutes, Repetitions };

// One finished practice.
struct Practice
{
    QDateTime at;      // when it ended, local time
    QString programme; // the programme current then; may be empty
    QString exercise;  // the exercise's name (its list text without the blanks around it)
    PracticeUnit unit = PracticeUnit::Minutes;
    qint64 amount = 0; // seconds for minutes, the count for repetitions

    bool operator==(const Practice &other) const
    {
        return at == other.at && programme == other.programme && exercise == other.exercise && unit == other.unit
               && amount == other.amount;
    }
};

// The journal's line for a practice, and back: date and time in ISO form with
// the offset from UTC, programme, exercise, amount (minutes, a decimal number
// with "." as separator, or repetitions), unit ("min" or "rep").
QString JournalLine(const Practice &practice);
std::optional<Practice> ParseJournalFields(const QStringList &fields);

// The longest record a reader takes, in bytes of UTF-8.
constexpr qsizetype MaxJournalRecordBytes = 64 * 1024;

// The practice journal: a CSV file that a person can read and a spreadsheet can
// open, one record per finished practice, appended and flushed to disk at once.
// Reading skips every record it cannot read; a line torn by a crash is one of those.
//
// A practice the journal cannot take now (the file refused, the disk full) is
// kept, in memory and in a file beside the journal, and written before the next
// one as soon as a write succeeds, so the records stay in the order they were
// made, through a restart too.
class PracticeJournal
{
public:
    explicit PracticeJournal(const QString &fileName);

    QString fileName() const { return m_fileName; }
    // Where practices wait while the journal cannot be written.
    QString waitingFileName() const;

    // Appends the practice after those still waiting. False when the journal
    // refused the write: the practice then waits with the others. Throws
    // AppError for a practice no reader would take back (a record longer than
    // the readers' limit, an amount out of range), which is never written.
    bool Append(const Practice &practice);

    // The practices waiting to be written, oldest first.
    const QList<Practice> &Waiting() const { return m_waiting; }

private:
    bool writeWaiting();
    void keepWaiting() const;

    QString m_fileName;
    QList<Practice> m_waiting;
};
