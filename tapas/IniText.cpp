#include "tapas/IniText.h"

namespace {

const QString escapeMark = QStringLiteral("\\:");

struct Line
{
    enum Kind { Other, Header, Entry };
    Kind kind = Other;
    QString name;
    int valueStart = 0;
};

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

int firstNonBlank(const QString &text)
{
    int i = 0;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    return i;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

Line classify(const QString &line)
{
    const int first = firstNonBlank(line);
    const QChar lead = first < line.size() ? line.at(first) : QChar();
    if (lead == QLatin1Char('[')) {
        // Up to the last ']', so a name may hold ']' itself; blanks inside the
        // brackets belong to the name, or a programme name ending in a blank
        // would never be found again and be added anew on every write.
        const int close = line.lastIndexOf(QLatin1Char(']'));
        if (close > first)
            return {Line::Header, line.mid(first + 1, close - first - 1)};
        return {};
    }
    if (lead == QLatin1Char(';'))
        return {};
    const int equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    return {Line::Entry, line.left(equals), equals + 1};
}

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
    for (int i = escapeMark.size(); i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        const QChar next = i + 1 < stored.size() ? stored.at(i + 1) : QChar();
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
            continue;
        }
        ++i;
    }
    return out;
}

} // namespace

IniText::IniText(const QString &text)
    : m_lines(text.split(QLatin1Char('\n')))
{
    if (m_lines.last().isEmpty())
        m_lines.removeLast();
    for (QString &line : m_lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
}

QStringList IniText::sections() const
{
    QStringList names;
    for (const QString &line : m_lines) {
        const Line parsed = classify(line);
        if (parsed.kind == Line::Header)
            names += parsed.name;
    }
    return names;
}

std::optional<QString> IniText::value(const QString &section, const QString &key) const
{
    const int index = findEntry(section, key);
    if (index < 0)
        return std::nullopt;
    const QString &line = m_lines.at(index);
    return unescaped(line.mid(classify(line).valueStart));
}

void IniText::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString entry = key + QLatin1Char('=') + escaped(value);
    const int existing = findEntry(section, key);
    if (existing >= 0) {
        m_lines[existing] = entry;
        return;
    }
    const int header = findSection(section);
    if (header < 0) {
        m_lines += QLatin1Char('[') + section + QLatin1Char(']');
        m_lines += entry;
        return;
    }
    // After the section's last non-blank line: blank lines before the next
    // header stay where they are.
    int insertAt = header + 1;
    for (int i = header + 1; i < m_lines.size(); ++i) {
        const QString &line = m_lines.at(i);
        if (classify(line).kind == Line::Header)
            break;
        if (firstNonBlank(line) < line.size())
            insertAt = i + 1;
    }
    m_lines.insert(insertAt, entry);
}

QString IniText::toString() const
{
    QString text;
    for (const QString &line : m_lines)
        text += line + QLatin1String("\r\n");
    return text;
}

bool IniText::isStorableSection(const QString &section)
{
    return !hasLineBreak(section);
}

bool IniText::isStorableKey(const QString &key)
{
    if (hasLineBreak(key) || key.contains(QLatin1Char('=')))
        return false;
    const int first = firstNonBlank(key);
    return first == key.size() || (key.at(first) != QLatin1Char('[') && key.at(first) != QLatin1Char(';'));
}

int IniText::findEntry(const QString &section, const QString &key) const
{
    bool inSection = false;
    for (int i = 0; i < m_lines.size(); ++i) {
        const Line parsed = classify(m_lines.at(i));
        if (parsed.kind == Line::Header)
            inSection = parsed.name == section;
        else if (inSection && parsed.kind == Line::Entry && parsed.name == key)
            return i;
    }
    return -1;
}

int IniText::findSection(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const Line parsed = classify(m_lines.at(i));
        if (parsed.kind == Line::Header && parsed.name == section)
            return i;
    }
    return -1;
}
