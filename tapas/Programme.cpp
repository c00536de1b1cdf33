#include "tapas/Programme.h"

#include "tapas/IniFile.h"
#include "tapas/TapasSections.h"

namespace {

const QString startKey = QStringLiteral("StartDate");
const QString endKey = QStringLiteral("EndDate");
const QString detailsKey = QStringLiteral("Details");

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QStringView withoutBlanks(QStringView name)
{
    while (!name.isEmpty() && isBlank(name.front()))
        name = name.mid(1);
    while (!name.isEmpty() && isBlank(name.back()))
        name.chop(1);
    return name;
}

QChar foldAscii(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + ('a' - 'A')) : c;
}

} // namespace

Programme Programme::Load(const IniFile &ini, const QString &name, const QStringList &exerciseKeys)
{
    Programme programme;
    programme.name = name;
    const QString header = TapasHeaderSection(name);
    programme.startDate = ini.ReadDate(header, startKey, 0);
    programme.endDate = ini.ReadDate(header, endKey, 0);
    programme.description = ini.ReadString(header, detailsKey, QString());
    const QString values = TapasValuesSection(name);
    for (const QString &key : exerciseKeys) {
        if (ini.ValueExists(values, key))
            programme.planned.insert(key, qAbs(qint64(ini.ReadInteger(values, key, 0))));
    }
    return programme;
}

bool SameProgrammeName(QStringView a, QStringView b)
{
    a = withoutBlanks(a);
    b = withoutBlanks(b);
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAscii(a.at(i)) != foldAscii(b.at(i)))
            return false;
    }
    return true;
}
