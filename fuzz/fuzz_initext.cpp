// The INI text of the user data file: any file is read without fault; setting
// a value changes no line it does not own (one entry replaced, or the entry
// and perhaps its section header added) and what is written reads back, the
// same after another round through the text.

#include "Check.h"

#include "tapas/IniEncoding.h"
#include "tapas/IniText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

namespace {

QStringList lines(const IniText &ini)
{
    return ini.toString().split(QStringLiteral("\r\n"));
}

// Lines of after that differ from before, once their common start and end
// are set aside; the same count for before.
std::pair<qsizetype, qsizetype> changedLines(const QStringList &before, const QStringList &after)
{
    qsizetype start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < before.size() - start && end < after.size() - start
           && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return {before.size() - start - end, after.size() - start - end};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString section = QString::fromUtf8(input.ConsumeRandomLengthString(40));
    const QString key = QString::fromUtf8(input.ConsumeRandomLengthString(40));
    const QString value = QString::fromUtf8(input.ConsumeRandomLengthString(200));
    const std::string file = input.ConsumeRemainingBytesAsString();

    IniText ini(decodeIniBytes(QByteArray(file.data(), qsizetype(file.size()))));
    ini.sections();
    ini.value(section, key);
    if (!IniText::isStorableSection(section) || !IniText::isStorableKey(key))
        return 0;

    const QStringList before = lines(ini);
    ini.setValue(section, key, value);
    const QStringList after = lines(ini);

    const auto [removed, added] = changedLines(before, after);
    FUZZ_CHECK(removed <= 1);          // at most the entry's own line
    FUZZ_CHECK(added >= removed && added <= removed + 2); // and perhaps its section

    FUZZ_CHECK(ini.value(section, key) == value);
    const IniText reread(ini.toString());
    FUZZ_CHECK(reread.value(section, key) == value);
    FUZZ_CHECK(reread.toString() == ini.toString());
    return 0;
}
