/*
 * Writes and reads comma-separated records, with one reading routine shared by UTF-16 text and
 * UTF-8 bytes. CsvRecord puts an apostrophe before any field looksLikeFormula flags, then quotes
 * the field if needsQuotes asks for it. readRecord undoes the quoting and removes that one
 * apostrophe only when what follows still looks like a formula, so such a field reads back as it
 * was written. The fieldText and unit overloads are all that differ between the two views, so
 * positions and maxChars count whatever unit the view holds.
 */
#include "tapas/CsvRecord.h"

namespace {

constexpr char16_t quote = u'"';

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

// Whether a spreadsheet would run the field as a formula, or the field would
// read back as one written behind the protecting apostrophe.
bool looksLikeFormula(QStringView field)
{
    // Example: "'=1" skips one apostrophe and finds "=", so the writer makes it "''=1" and the
    // reader takes one apostrophe back off; an empty field, or one of apostrophes only, is never a
    // formula.
    qsizetype n = 0;
    while (n < field.size() && field.at(n) == QLatin1Char('\''))
        ++n;
    if (n == field.size())
        return false;
    const char16_t c = field.at(n).unicode();
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

QString fieldText(QStringView field)
{
    return field.toString();
}

QString fieldText(QByteArrayView field)
{
    return QString::fromUtf8(field);
}

char16_t unit(QStringView text, qsizetype at)
{
    return text.at(at).unicode();
}

char16_t unit(QByteArrayView text, qsizetype at)
{
    // Each byte stands alone: every byte of a multi-byte UTF-8 sequence is 0x80 or above, so none
    // matches a comma, quote or line break, and fieldText decodes only whole field slices.
    return char16_t(uchar(text.at(at)));
}

// Past the end of the physical line that holds pos.
template<typename View>
qsizetype nextLine(View text, qsizetype pos)
{
    for (qsizetype at = pos; at < text.size(); ++at) {
        if (unit(text, at) == u'\n')
            return at + 1;
    }
    return text.size();
}

template<typename View>
std::optional<QStringList> readRecord(View text, qsizetype &pos, qsizetype maxChars)
{
    const qsizetype start = pos;
    // The line end counts against maxChars: with maxChars 3, "abc\n" fails, since the field stops
    // at the limit before its line feed is seen.
    const qsizetype limit = qMin(text.size(), start + maxChars);
    const auto fail = [&] {
        pos = nextLine(text, start);
        return std::nullopt;
    };

    QStringList fields;
    qsizetype at = start;
    while (true) {
        QString field;
        if (at < limit && unit(text, at) == quote) {
            ++at;
            // Runs between doubled quotes are taken whole.
            qsizetype runStart = at;
            while (true) {
                if (at >= limit)
                    return fail(); // unclosed quote, or a record beyond the limit
                if (unit(text, at) == quote) {
                    // Example: "a""b" adds the run a, then one quote, then the run b, giving a"b.
                    field += fieldText(text.sliced(runStart, at - runStart));
                    if (at + 1 < limit && unit(text, at + 1) == quote) {
                        field += QLatin1Char('"');
                        at += 2;
                        runStart = at;
                        continue;
                    }
                    ++at;
                    break;
                }
                ++at;
            }
        } else {
            const qsizetype fieldStart = at;
            while (at < limit) {
                const char16_t c = unit(text, at);
                if (c == u',' || c == u'\r' || c == u'\n')
                    break;
                if (c == quote)
                    return fail(); // a quote inside an unquoted field
                ++at;
            }
            field = fieldText(text.sliced(fieldStart, at - fieldStart));
        }
        if (field.startsWith(QLatin1Char('\'')) && looksLikeFormula(QStringView(field).sliced(1)))
            field.remove(0, 1);
        fields.append(field);

        // Tested before the limit, so a record that ends with the text needs no line end; at pos
        // equal to the size this still gives one empty field, so a caller stops by comparing pos
        // with the size.
        if (at >= text.size()) {
            pos = text.size();
            return fields;
        }
        if (at >= limit)
            return fail();
        const char16_t c = unit(text, at);
        if (c == u',') {
            ++at;
            continue;
        }
        // Only the CR must lie within the limit; a CR not followed by LF fails.
        if (c == u'\r' && at + 1 < text.size() && unit(text, at + 1) == u'\n')
            ++at;
        else if (c != u'\n')
            return fail(); // text after a closing quote
        pos = at + 1;
        return fields;
    }
}

} // namespace

QString CsvRecord(const QStringList &fields)
{
    QString record;
    for (qsizetype n = 0; n < fields.size(); ++n) {
        if (n > 0)
            record += QLatin1Char(',');
        const QString field = looksLikeFormula(fields.at(n)) ? QLatin1Char('\'') + fields.at(n) : fields.at(n);
        // Tested after the apostrophe is added, so it lands inside the quotes; an empty list and a
        // list of one empty field both become a bare CRLF, which reads back as one empty field.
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
    return readRecord(text, pos, maxChars);
}

std::optional<QStringList> ReadCsvRecord(QByteArrayView text, qsizetype &pos, qsizetype maxChars)
{
    return readRecord(text, pos, maxChars);
}
