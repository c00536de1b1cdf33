#include "tapas/CsvRecord.h"

namespace {

bool needsQuotes(const QString &field)
{
    if (field.isEmpty())
        return false;
    for (const QChar c : field) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    }
    // Spreadsheets trim blanks around an unquoted field.
    return field.front().isSpace() || field.back().isSpace();
}

// Past the end of the physical line that holds pos.
qsizetype nextLine(QStringView text, qsizetype pos)
{
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), pos);
    return lineEnd < 0 ? text.size() : lineEnd + 1;
}

} // namespace

QString CsvRecord(const QStringList &fields)
{
    QString record;
    for (qsizetype n = 0; n < fields.size(); ++n) {
        if (n > 0)
            record += QLatin1Char(',');
        const QString &field = fields.at(n);
        if (needsQuotes(field)) {
            QString quoted = field;
            quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
            record += QLatin1Char('"') + quoted + QLatin1Char('"');
        } else {
            record += field;
        }
    }
    return record + QLatin1String("\r\n");
}

std::optional<QStringList> ReadCsvRecord(QStringView text, qsizetype &pos, qsizetype maxChars)
{
    const qsizetype start = pos;
    const qsizetype limit = qMin(text.size(), start + maxChars);
    const auto fail = [&] {
        pos = nextLine(text, start);
        return std::nullopt;
    };

    QStringList fields;
    QString field;
    qsizetype at = start;
    while (true) {
        if (at < limit && text.at(at) == QLatin1Char('"')) {
            ++at;
            while (true) {
                if (at >= limit)
                    return fail(); // unclosed quote, or a record beyond the limit
                if (text.at(at) == QLatin1Char('"')) {
                    if (at + 1 < limit && text.at(at + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += text.at(at++);
            }
        } else {
            while (at < limit && text.at(at) != QLatin1Char(',') && text.at(at) != QLatin1Char('\r')
                   && text.at(at) != QLatin1Char('\n')) {
                if (text.at(at) == QLatin1Char('"'))
                    return fail(); // a quote inside an unquoted field
                field += text.at(at++);
            }
        }
        fields.append(field);
        field.clear();

        if (at >= text.size()) {
            pos = text.size();
            return fields;
        }
        if (at >= limit)
            return fail();
        const QChar c = text.at(at);
        if (c == QLatin1Char(',')) {
            ++at;
            continue;
        }
        if (c == QLatin1Char('\r') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n'))
            ++at;
        else if (c != QLatin1Char('\n'))
            return fail(); // text after a closing quote
        pos = at + 1;
        return fields;
    }
}
