#include "tapas/JournalScan.h"

#include "tapas/CsvRecord.h"

#include <QFile>

namespace {
constexpr qint64 pieceBytes = 1024 * 1024;
}

qint64 ScanJournal(const QString &fileName, qint64 from, const std::function<void(const Practice &)> &take,
                   const std::atomic_bool *cancel)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(from))
        return from;

    QByteArray buffer;      // what is read and not yet taken apart
    qint64 bufferAt = from; // the file offset of its first byte
    bool atEnd = false;
    while (!atEnd) {
        if (cancel && cancel->load())
            return bufferAt;
        const QByteArray piece = file.read(pieceBytes);
        atEnd = piece.isEmpty();
        buffer += piece;
        // Records are taken from whole lines; the last, unfinished line waits
        // for the next piece, except at the end of the file.
        const qsizetype usable = atEnd ? buffer.size() : buffer.lastIndexOf('\n') + 1;
        if (usable == 0 && buffer.size() > MaxJournalRecordBytes) {
            // A line longer than any record: passed over.
            bufferAt += buffer.size();
            buffer.clear();
            continue;
        }
        const QByteArrayView text(buffer.constData(), usable);
        qsizetype pos = 0;
        while (pos < usable) {
            const qsizetype start = pos;
            const std::optional<QStringList> fields = ReadCsvRecord(text, pos, MaxJournalRecordBytes);
            if (!fields) {
                // A quoted line break may carry the record past what is read
                // so far: it is tried again with more. At the end of the file
                // a record not finished by a line end may still be being written.
                const bool mayGoOn = start + MaxJournalRecordBytes > usable;
                if ((!atEnd && mayGoOn) || (atEnd && text.sliced(start).indexOf('\n') < 0)) {
                    pos = start;
                    break;
                }
                continue;
            }
            const std::optional<Practice> practice = ParseJournalFields(*fields);
            // The end of a practice still being written reads as a record too:
            // without a line end, only a whole practice is taken.
            if (!practice && atEnd && pos == usable && text.back() != '\n') {
                pos = start;
                break;
            }
            if (practice)
                take(*practice);
        }
        buffer.remove(0, pos);
        bufferAt += pos;
        // Nothing more will come to finish what is left.
        if (atEnd)
            break;
    }
    return bufferAt;
}
