// The INI text of the user data file: any file's bytes are read without
// fault; setting a value changes no line it does not own (one entry replaced,
// or the entry and perhaps its section header added), neither in the text nor
// in the file's bytes, and what is written reads back, byte for byte the same
// after another round.

#include "Check.h"

#include "tapas/IniText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QList>

#include <cstdint>
#include <utility>

namespace {

// Lines with their ends (a CR before the LF), as the bytes hold them.
QList<QByteArray> byteLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QList<QByteArray> textLines(const IniText &ini)
{
    return byteLines(ini.toString().toUtf8());
}

bool isUtf16(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// Lines of after that differ from before once their common start and end are
// set aside, and the same count for before.
std::pair<qsizetype, qsizetype> changedLines(const QList<QByteArray> &before, const QList<QByteArray> &after)
{
    // A last line without its end gets one when a line follows it.
    const auto same = [&](qsizetype i) {
        return before[i] == after[i]
               || (i == before.size() - 1 && !before[i].isEmpty() && after[i] == before[i] + '\r');
    };
    qsizetype start = 0;
    while (start < before.size() && start < after.size() && same(start))
        ++start;
    qsizetype end = 0;
    while (end < before.size() - start && end < after.size() - start
           && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return {before.size() - start - end, after.size() - start - end};
}

// At most the entry's own line changed, and perhaps its section added.
bool onlyOwnLinesChanged(const QList<QByteArray> &before, const QList<QByteArray> &after)
{
    const auto [removed, added] = changedLines(before, after);
    return removed <= 1 && added >= removed && added <= removed + 2;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString section = QString::fromUtf8(input.ConsumeRandomLengthString(40));
    const QString key = QString::fromUtf8(input.ConsumeRandomLengthString(40));
    const QString value = QString::fromUtf8(input.ConsumeRandomLengthString(200));
    const std::string file = input.ConsumeRemainingBytesAsString();

    IniText ini = IniText::fromBytes(QByteArray(file.data(), qsizetype(file.size())));
    ini.sections();
    ini.value(section, key);
    if (!IniText::isStorableSection(section) || !IniText::isStorableKey(key))
        return 0;

    const QByteArray bytesBefore = ini.toBytes();
    const QList<QByteArray> linesBefore = textLines(ini);
    ini.setValue(section, key, value);
    const QByteArray bytesAfter = ini.toBytes();

    // In the file's own encoding not a byte of another line changes; a line
    // that encoding cannot hold turns the whole file into UTF-16, where the
    // lines of text are compared instead.
    if (!isUtf16(bytesBefore) && !isUtf16(bytesAfter))
        FUZZ_CHECK(onlyOwnLinesChanged(byteLines(bytesBefore), byteLines(bytesAfter)));
    else
        FUZZ_CHECK(onlyOwnLinesChanged(linesBefore, textLines(ini)));

    FUZZ_CHECK(ini.value(section, key) == value);
    const IniText reread = IniText::fromBytes(bytesAfter);
    FUZZ_CHECK(reread.value(section, key) == value);
    FUZZ_CHECK(reread.toBytes() == bytesAfter);
    return 0;
}
