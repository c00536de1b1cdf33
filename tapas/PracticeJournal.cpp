#include "tapas/PracticeJournal.h"

#include "app/AppError.h"
#include "tapas/CsvRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <limits>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

const QString minutesUnit = QStringLiteral("min");
const QString repetitionsUnit = QStringLiteral("rep");
constexpr int fieldCount = 5;
// Practices wait only while the journal cannot be written: years of them stay far below this.
constexpr qint64 maxWaitingBytes = 16 * 1024 * 1024;
// A day's practice is far below this; larger amounts are no practice but a damaged line.
constexpr double maxMinutes = 100000;

QString headerLine()
{
    return CsvRecord({QStringLiteral("Data și ora"), QStringLiteral("Tapas"), QStringLiteral("Exercițiu"),
                      QStringLiteral("Cantitate"), QStringLiteral("Unitate")});
}

QString minutesText(qint64 seconds)
{
    // Four decimals keep every whole second: 20 s is 0.3333 min and reads back as 20 s.
    QString text = QString::number(double(seconds) / 60.0, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

std::optional<qint64> readSeconds(const QString &text)
{
    bool ok = false;
    const double minutes = text.toDouble(&ok); // always "." as separator
    if (!ok || !std::isfinite(minutes) || minutes < 0 || minutes > maxMinutes)
        return std::nullopt;
    return std::llround(minutes * 60.0);
}

std::optional<qint64> readCount(const QString &text)
{
    bool ok = false;
    const qint64 count = text.toLongLong(&ok);
    if (!ok || count < 0 || count > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return count;
}

bool syncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// The file's last byte, if it has one.
std::optional<char> lastByte(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0 || !file.seek(file.size() - 1))
        return std::nullopt;
    char c = 0;
    if (!file.getChar(&c))
        return std::nullopt;
    return c;
}

// Whether a reader takes the practice's record back as it is.
bool readsBack(const Practice &practice)
{
    const QByteArray line = JournalLine(practice).toUtf8();
    qsizetype pos = 0;
    const std::optional<QStringList> fields = ReadCsvRecord(QByteArrayView(line), pos, MaxJournalRecordBytes);
    if (!fields || pos != line.size())
        return false;
    const std::optional<Practice> back = ParseJournalFields(*fields);
    return back && back->programme == practice.programme && back->exercise == practice.exercise
           && back->unit == practice.unit && back->amount == practice.amount && back->at.date() == practice.at.date();
}

} // namespace

QString JournalLine(const Practice &practice)
{
    const QDateTime at = practice.at.toOffsetFromUtc(practice.at.offsetFromUtc());
    const bool minutes = practice.unit == PracticeUnit::Minutes;
    return CsvRecord({at.toString(Qt::ISODate), practice.programme, practice.exercise,
                      minutes ? minutesText(practice.amount) : QString::number(practice.amount),
                      minutes ? minutesUnit : repetitionsUnit});
}

std::optional<Practice> ParseJournalFields(const QStringList &fields)
{
    if (fields.size() != fieldCount)
        return std::nullopt;
    Practice practice;
    practice.at = QDateTime::fromString(fields.at(0), Qt::ISODate);
    if (!practice.at.isValid())
        return std::nullopt;
    practice.programme = fields.at(1);
    practice.exercise = fields.at(2);
    std::optional<qint64> amount;
    if (fields.at(4) == minutesUnit) {
        practice.unit = PracticeUnit::Minutes;
        amount = readSeconds(fields.at(3));
    } else if (fields.at(4) == repetitionsUnit) {
        practice.unit = PracticeUnit::Repetitions;
        amount = readCount(fields.at(3));
    }
    if (!amount)
        return std::nullopt;
    practice.amount = *amount;
    return practice;
}

PracticeJournal::PracticeJournal(const QString &fileName)
    : m_fileName(fileName)
{
    // Practices left waiting by an earlier run come first.
    QFile waiting(waitingFileName());
    if (!waiting.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = waiting.read(maxWaitingBytes);
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const std::optional<QStringList> fields = ReadCsvRecord(QByteArrayView(bytes), pos, MaxJournalRecordBytes);
        if (!fields)
            continue;
        if (const std::optional<Practice> practice = ParseJournalFields(*fields))
            m_waiting.append(*practice);
    }
}

QString PracticeJournal::waitingFileName() const
{
    return m_fileName + QStringLiteral(".waiting");
}

bool PracticeJournal::Append(const Practice &practice)
{
    if (!readsBack(practice))
        throw AppError(QStringLiteral("Practica nu poate fi trecută în jurnal: numele sunt prea lungi sau "
                                      "cantitatea este în afara limitelor."));
    m_waiting.append(practice);
    if (writeWaiting()) {
        m_waiting.clear();
        QFile::remove(waitingFileName());
        return true;
    }
    keepWaiting();
    return false;
}

bool PracticeJournal::writeWaiting()
{
    QString text;
    const std::optional<char> last = lastByte(m_fileName);
    if (!last)
        text = headerLine();
    else if (*last != '\n')
        text = QStringLiteral("\r\n"); // a line torn by a crash keeps to its own line
    for (const Practice &practice : std::as_const(m_waiting))
        text += JournalLine(practice);
    const QByteArray bytes = text.toUtf8();

    // The user's data folder is made by the first write, not at start-up.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    QFile file(m_fileName);
    // Unbuffered: the lines go to the file in one write, right behind the last one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 before = file.size();
    if (file.write(bytes) != bytes.size() || !syncToDisk(file)) {
        // A part written would be written again with the rest: it goes.
        file.resize(before);
        return false;
    }
    return true;
}

void PracticeJournal::keepWaiting() const
{
    QString text;
    for (const Practice &practice : m_waiting)
        text += JournalLine(practice);
    const QByteArray bytes = text.toUtf8();
    QSaveFile file(waitingFileName());
    file.setDirectWriteFallback(false);
    // Where even this cannot be written, the practices wait in memory while the program runs.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
        file.commit();
}
