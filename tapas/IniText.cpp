/*
 * Keeps an INI file as a vector of lines, each holding its text, its original bytes and its line
 * end. Lookups re-parse lines on demand through classify and match names with sameName. The
 * editing methods change the vector, and every edited or inserted line has no stored bytes.
 * toBytes writes untouched lines back byte for byte in the file's encoding and encodes the rest.
 * It falls back to UTF-16LE with a BOM when the result would not decode back to the same lines.
 */
#include "tapas/IniText.h"

namespace {

// This prefix marks an escaped value. A value that itself starts with the prefix is escaped as
// well, so unescaped never misreads a plain value.
const QString escapeMark = QStringLiteral("\\:");

struct ParsedLine
{
    enum Kind { Other, Header, Entry };
    Kind kind = Other;
    QString name;
    // The index just past the first '=' of an entry; it stays zero for every other kind of line.
    qsizetype valueStart = 0;
};

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

qsizetype firstNonBlank(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    return i;
}

// Trims spaces and tabs from both ends of a view without copying the string.
QStringView withoutBlanks(QStringView name)
{
    while (!name.isEmpty() && isBlank(name.front()))
        name = name.mid(1);
    while (!name.isEmpty() && isBlank(name.back()))
        name.chop(1);
    return name;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Leading blanks are skipped before the line's first character decides its kind. A line that does
// not start with '[' or ';' and has no '=' is Other.
ParsedLine classify(const QString &line)
{
    const qsizetype first = firstNonBlank(line);
    const QChar lead = first < line.size() ? line.at(first) : QChar();
    if (lead == QLatin1Char('[')) {
        // Up to the last ']', so a name may hold ']' itself.
        const qsizetype close = line.lastIndexOf(QLatin1Char(']'));
        // For example, "  [Main] x" gives first 2 and close 7, so the name is "Main" and the text
        // after ']' is ignored. "[]" is a header with an empty name; "[abc" is Other.
        if (close > first)
            return {ParsedLine::Header, line.mid(first + 1, close - first - 1)};
        return {};
    }
    if (lead == QLatin1Char(';'))
        return {};
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    // The name keeps any blanks around it, which is why names are compared with sameName. A '[' or
    // ';' further into the line never makes it a header or a comment.
    return {ParsedLine::Entry, line.left(equals), equals + 1};
}

// A value holding CR, LF or a leading mark gets the mark, doubled backslashes, and \r and \n for
// line breaks, so it stays on one line. For example, a, a line feed and b are stored as the six
// characters \:a\nb.
QString escaped(const QString &value)
{
    if (!hasLineBreak(value) && !value.startsWith(escapeMark))
        return value;
    QString out = escapeMark;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out;
}

QString unescaped(const QString &stored)
{
    if (!stored.startsWith(escapeMark))
        return stored;
    QString out;
    for (qsizetype i = escapeMark.size(); i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        const QChar next = i + 1 < stored.size() ? stored.at(i + 1) : QChar();
        // A backslash at the very end has nothing after it and is kept as a plain character.
        if (c != QLatin1Char('\\') || next.isNull()) {
            out += c;
            continue;
        }
        if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (next == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else {
            // Not one of ours (an edited file): keep it as it stands.
            out += c;
            // continue skips the ++i below, so the character after the stray backslash is read on
            // its own in the next round.
            continue;
        }
        ++i;
    }
    return out;
}

} // namespace

// Only ASCII letters fold, as the profile-string functions fold them here;
// blanks around a name do not count, a no-break space does.
bool IniText::sameName(QStringView stored, QStringView wanted)
{
    // For example, " Main " matches "main", but "Mäin" and "MÄIN" differ because Ä is not folded.
    stored = withoutBlanks(stored);
    wanted = withoutBlanks(wanted);
    if (stored.size() != wanted.size())
        return false;
    const auto fold = [](QChar c) {
        return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + ('a' - 'A')) : c;
    };
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (fold(stored.at(i)) != fold(wanted.at(i)))
            return false;
    }
    return true;
}

// Splits at LF only: a CR just before an LF becomes part of a CrLf end, while a CR anywhere else
// stays in the text. A text that ends in LF yields no empty last line, and empty text yields no
// lines. These lines have no bytes, so toBytes encodes every one of them.
IniText::IniText(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype lf = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = lf < 0 ? text.size() : lf + 1;
        QString line = text.mid(start, next - start);
        IniLineEnd end = IniLineEnd::None;
        if (lf >= 0)
            end = line.endsWith(QLatin1String("\r\n")) ? IniLineEnd::CrLf : IniLineEnd::Lf;
        // Chops the end's length: 2 for CrLf, 1 for Lf, 0 for None.
        line.chop(iniLineEndText(end).size());
        m_lines.push_back({line, QByteArray(), end});
        start = next;
    }
}

IniText IniText::fromBytes(const QByteArray &bytes)
{
    // Each line keeps its original bytes, so a line that is never edited is written back exactly
    // as it was.
    IniDecodedFile file = decodeIniFile(bytes);
    IniText text;
    text.m_bom = file.bom;
    text.m_encoding = file.encoding;
    for (IniFileLine &line : file.lines)
        text.m_lines.push_back({std::move(line.text), std::move(line.bytes), line.end});
    return text;
}

// Every header is returned in file order, duplicates included, with names exactly as stored.
QStringList IniText::sections() const
{
    QStringList names;
    for (const Line &line : m_lines) {
        const ParsedLine parsed = classify(line.text);
        if (parsed.kind == ParsedLine::Header)
            names += parsed.name;
    }
    return names;
}

// Only the first section of that name is searched. Its keys end at the next header, and comment
// and other lines are skipped.
QStringList IniText::keys(const QString &section) const
{
    QStringList names;
    const int header = findSection(section);
    if (header < 0)
        return names;
    for (int i = header + 1; i < int(m_lines.size()); ++i) {
        const ParsedLine parsed = classify(m_lines.at(i).text);
        if (parsed.kind == ParsedLine::Header)
            break;
        if (parsed.kind == ParsedLine::Entry)
            names += parsed.name;
    }
    return names;
}

// The value runs from just past the first '=' to the end of the line and is unescaped. Blanks are
// kept, and an empty value gives an empty string, not nullopt.
std::optional<QString> IniText::value(const QString &section, const QString &key) const
{
    const int index = findEntry(section, key);
    if (index < 0)
        return std::nullopt;
    const QString &line = m_lines.at(index).text;
    return unescaped(line.mid(classify(line).valueStart));
}

void IniText::setValue(const QString &section, const QString &key, const QString &value)
{
    const int existing = findEntry(section, key);
    // The first matching entry is rewritten in place, keeping the key exactly as stored; clearing
    // its bytes makes toBytes encode the new line.
    if (existing >= 0) {
        Line &line = m_lines[existing];
        line.text = line.text.left(classify(line.text).valueStart) + escaped(value);
        line.bytes.clear();
        return;
    }
    const QString entry = key + QLatin1Char('=') + escaped(value);
    const int header = findSection(section);
    // When the section does not exist yet, its header and the entry are appended at the end of the
    // file.
    if (header < 0) {
        insertLine(int(m_lines.size()), QLatin1Char('[') + section + QLatin1Char(']'));
        insertLine(int(m_lines.size()), entry);
        return;
    }
    // After the section's last non-blank line: blank lines before the next
    // header stay where they are.
    int insertAt = header + 1;
    // For example, with a header at 3, entries at 4 and 5, a blank line at 6 and the next header
    // at 7, insertAt becomes 6. A comment line counts as non-blank.
    for (int i = header + 1; i < int(m_lines.size()); ++i) {
        const QString &line = m_lines.at(i).text;
        if (classify(line).kind == ParsedLine::Header)
            break;
        if (firstNonBlank(line) < line.size())
            insertAt = i + 1;
    }
    insertLine(insertAt, entry);
}

bool IniText::removeSection(const QString &section)
{
    bool removed = false;
    // The search repeats until no header of that name is left, so every duplicate section goes.
    // Each removal runs from the header to just before the next header of any name.
    for (int header = findSection(section); header >= 0; header = findSection(section)) {
        int end = header + 1;
        while (end < int(m_lines.size()) && classify(m_lines.at(end).text).kind != ParsedLine::Header)
            ++end;
        m_lines.erase(m_lines.begin() + header, m_lines.begin() + end);
        removed = true;
    }
    return removed;
}

bool IniText::removeEntry(const QString &section, const QString &key)
{
    // Removes only the first matching entry of the first matching section.
    const int index = findEntry(section, key);
    if (index < 0)
        return false;
    m_lines.erase(m_lines.begin() + index);
    return true;
}

void IniText::insertLine(int index, const QString &text)
{
    // New lines take the first line end found in the file, or CrLf when no line has one.
    IniLineEnd end = IniLineEnd::CrLf;
    for (const Line &line : m_lines) {
        if (line.end != IniLineEnd::None) {
            end = line.end;
            break;
        }
    }
    // A last line without a line end gets one before anything follows it.
    if (index > 0 && m_lines[index - 1].end == IniLineEnd::None) {
        Line &before = m_lines[index - 1];
        before.end = end;
        if (!before.bytes.isEmpty())
            before.bytes += *encodeIniText(iniLineEndText(end), m_encoding);
    }
    m_lines.insert(m_lines.begin() + index, Line{text, QByteArray(), end});
}

QString IniText::toString() const
{
    QString text;
    for (const Line &line : m_lines)
        text += line.text + iniLineEndText(line.end);
    return text;
}

QByteArray IniText::toBytes() const
{
    // Without a BOM the reader decides each line's encoding, and a line can
    // pass for the other one (Latin beside Arabic in UTF-8 reads as clean
    // Windows-1250); a new line may also tip how the file's undecided lines
    // read. UTF-16 with BOM leaves the reader no choice, so whatever would not
    // read back exactly as meant is written that way.
    if (const auto bytes = encoded(m_encoding); bytes && readsBackAsMeant(*bytes))
        return *bytes;
    // When the file's own encoding is UTF-16LE, the first branch has already returned. Otherwise
    // encoded re-encodes every line with a UTF-16LE BOM, and every character has a code there.
    return *encoded(IniEncoding::Utf16LE);
}

bool IniText::readsBackAsMeant(const QByteArray &bytes) const
{
    // UTF-16 is decoded unit for unit without any choice between readings, so no check is made.
    if (m_encoding == IniEncoding::Utf16LE || m_encoding == IniEncoding::Utf16BE)
        return true;
    // Decodes the candidate bytes as a reader would and compares the line count and each line's
    // text; line ends are not compared.
    const IniDecodedFile file = decodeIniFile(bytes);
    if (file.lines.size() != m_lines.size())
        return false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (file.lines[i].text != m_lines[i].text)
            return false;
    }
    return true;
}

std::optional<QByteArray> IniText::encoded(IniEncoding encoding) const
{
    // In another encoding than the file's own, every line is written anew.
    const bool keepBytes = encoding == m_encoding;
    // In the file's own encoding, its own BOM is kept, which is empty when the file had none. In
    // UTF-16LE, the only other encoding toBytes asks for, the FF FE mark is written.
    QByteArray out = keepBytes ? m_bom : QByteArray("\xFF\xFE");
    for (const Line &line : m_lines) {
        if (keepBytes && !line.bytes.isEmpty()) {
            out += line.bytes;
            continue;
        }
        // A line's text and its end are encoded together. One character without a code makes the
        // whole result nullopt.
        const auto bytes = encodeIniText(line.text + iniLineEndText(line.end), encoding);
        if (!bytes)
            return std::nullopt;
        out += *bytes;
    }
    return out;
}

bool IniText::isStorableSection(const QString &section)
{
    // Any character but CR and LF is allowed, ']' included, because classify reads a header up to
    // its last ']'.
    return !hasLineBreak(section);
}

bool IniText::isStorableKey(const QString &key)
{
    // The first '=' would end the key. A key starting, after blanks, with '[' or ';' would read
    // back as a header or a comment. An empty or all-blank key passes.
    if (hasLineBreak(key) || key.contains(QLatin1Char('=')))
        return false;
    const int first = firstNonBlank(key);
    return first == key.size() || (key.at(first) != QLatin1Char('[') && key.at(first) != QLatin1Char(';'));
}

int IniText::findEntry(const QString &section, const QString &key) const
{
    // Only the first matching section is searched, so the keys of a later duplicate section are
    // never found.
    const int header = findSection(section);
    if (header < 0)
        return -1;
    for (int i = header + 1; i < int(m_lines.size()); ++i) {
        const ParsedLine parsed = classify(m_lines.at(i).text);
        if (parsed.kind == ParsedLine::Header)
            break;
        if (parsed.kind == ParsedLine::Entry && sameName(parsed.name, key))
            return i;
    }
    return -1;
}

int IniText::findSection(const QString &section) const
{
    // A linear scan from the top: the first matching header wins, and -1 means there is none.
    for (int i = 0; i < int(m_lines.size()); ++i) {
        const ParsedLine parsed = classify(m_lines.at(i).text);
        if (parsed.kind == ParsedLine::Header && sameName(parsed.name, section))
            return i;
    }
    return -1;
}
