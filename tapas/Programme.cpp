/*
 * Reads one programme from the user data file and answers whether a programme's header section
 * exists there. Load takes the dates and description from the header section and a planned value
 * for each given exercise key found in the values section; names are compared the way the file
 * compares section names.
 */
#include "tapas/Programme.h"

#include "tapas/IniFile.h"
#include "tapas/IniText.h"
#include "tapas/TapasSections.h"

#include <algorithm>

namespace {

const QString startKey = QStringLiteral("StartDate");
const QString endKey = QStringLiteral("EndDate");
const QString detailsKey = QStringLiteral("Details");

} // namespace

Programme Programme::Load(const IniFile &ini, const QString &name, const QStringList &exerciseKeys)
{
    Programme programme;
    programme.name = name;
    const QString header = TapasHeaderSection(name);
    // A missing date reads as 0 and a missing description as empty, which is how an absent
    // programme comes back empty.
    programme.startDate = ini.ReadDate(header, startKey, 0);
    programme.endDate = ini.ReadDate(header, endKey, 0);
    programme.description = ini.ReadString(header, detailsKey, QString());
    const QString values = TapasValuesSection(name);
    for (const QString &key : exerciseKeys) {
        // Only keys present in the values section enter planned. An exercise with no key is
        // outside the programme, while a stored 0 keeps it in.
        if (ini.ValueExists(values, key))
            programme.planned.insert(key, qAbs(qint64(ini.ReadInteger(values, key, 0))));
    }
    return programme;
}

bool SameProgrammeName(QStringView a, QStringView b)
{
    return IniText::sameName(a, b);
}

bool ProgrammeStored(const IniFile &ini, const QString &name)
{
    const QString header = TapasHeaderSection(name);
    const QStringList sections = ini.ReadSections();
    // Each section is matched with the programme name rule, so a header written with other letter
    // case or surrounding blanks still counts as stored.
    return std::any_of(sections.cbegin(), sections.cend(),
                       [&](const QString &section) { return SameProgrammeName(section, header); });
}
