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

// The practice journal: a CSV file that a person can read and a spreadsheet can
// open, one line per finished practice, appended and flushed to disk at once.
// Reading skips every line it cannot read; a line torn by a crash is one of those.
class PracticeJournal
{
public:
    explicit PracticeJournal(const QString &fileName);

    QString fileName() const { return m_fileName; }

    // Throws AppError("Unable to write to <full path>") when the system refuses.
    void Append(const Practice &practice) const;

    // The practices of a programme, in the order they were written.
    QList<Practice> ReadProgramme(const QString &programme) const;
    // The practices of a programme ended on a day (by the clock of the place they were written).
    QList<Practice> ReadDay(const QString &programme, QDate day) const;

private:
    QList<Practice> read(const QString &programme, QDate day) const;

    QString m_fileName;
};
