#include "tapas/PracticeJournal.h"

#include "app/AppError.h"
#include "tapas/CsvRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
// Bounds on what is read: a journal of many years of daily practice stays far
// below both; beyond them only the latest part of the file is read.
constexpr qsizetype maxRecordChars = 64 * 1024;
constexpr qint64 maxReadBytes = 32 * 1024 * 1024;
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
}

void PracticeJournal::Append(const Practice &practice) const
{
    const auto refused = [this] {
        const QString path = QDir::toNativeSeparators(QFileInfo(m_fileName).absoluteFilePath());
        return AppError(QStringLiteral("Nu se poate scrie în %1").arg(path));
    };

    QString text;
    const std::optional<char> last = lastByte(m_fileName);
    if (!last)
        text = headerLine();
    else if (*last != '\n')
        text = QStringLiteral("\r\n"); // a line torn by a crash keeps to its own line
    text += JournalLine(practice);
    const QByteArray bytes = text.toUtf8();

    // The user's data folder is made by the first write, not at start-up.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    QFile file(m_fileName);
    // Unbuffered: the line goes to the file in one write, right behind the last one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw refused();
    if (file.write(bytes) != bytes.size() || !syncToDisk(file))
        throw refused();
}

QList<Practice> PracticeJournal::ReadProgramme(const QString &programme) const
{
    return read(programme, QDate());
}

QList<Practice> PracticeJournal::ReadDay(const QString &programme, QDate day) const
{
    return read(programme, day);
}

QList<Practice> PracticeJournal::read(const QString &programme, QDate day) const
{
    QList<Practice> practices;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return practices;
    const qint64 size = file.size();
    const bool tailOnly = size > maxReadBytes;
    if (tailOnly && !file.seek(size - maxReadBytes))
        return practices;
    const QString text = QString::fromUtf8(file.read(maxReadBytes));

    qsizetype pos = 0;
    if (tailOnly) // the first line read is most likely cut
        pos = text.indexOf(QLatin1Char('\n')) + 1;
    const QString dayText = day.isValid() ? day.toString(Qt::ISODate) : QString();
    while (pos < text.size()) {
        // Other days' lines are passed over without being taken apart.
        if (!dayText.isEmpty() && !QStringView(text).mid(pos).startsWith(dayText)) {
            const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), pos);
            pos = lineEnd < 0 ? text.size() : lineEnd + 1;
            continue;
        }
        const std::optional<QStringList> fields = ReadCsvRecord(text, pos, maxRecordChars);
        if (!fields)
            continue;
        const std::optional<Practice> practice = ParseJournalFields(*fields);
        if (!practice || practice->programme != programme)
            continue;
        if (day.isValid() && practice->at.date() != day)
            continue;
        practices.append(*practice);
    }
    return practices;
}
