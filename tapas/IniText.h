#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The lines of an INI text as the Windows profile-string functions lay them
// out: "[section]" headers and "key=value" entries. Section and key names are
// matched exactly as written, blanks and no-break spaces included. Lines that
// are neither (comments, text before the first section, lines without '=')
// are kept as they are when a value is set.
//
// A value holding a line break is stored on one line in escaped form: it
// starts with the mark "\:" and has "\\", "\n" and "\r" for backslash, LF and
// CR. Every other value is stored as it is, so a plain value written by
// Windows (a path with backslashes, say) reads back unchanged; a value that
// itself starts with the mark is escaped too, which keeps the form unambiguous.
class IniText
{
public:
    // Accepts CRLF or LF line ends.
    explicit IniText(const QString &text = QString());

    QStringList sections() const;
    std::optional<QString> value(const QString &section, const QString &key) const;
    // Replaces the entry in place, or appends it to the end of its section, or
    // appends the section to the end of the text.
    void setValue(const QString &section, const QString &key, const QString &value);
    // Lines end in CRLF, as on Windows, where the file may be shared.
    QString toString() const;

    // Names that could not be read back as written, or would break the layout.
    static bool isStorableSection(const QString &section);
    static bool isStorableKey(const QString &key);

private:
    int findEntry(const QString &section, const QString &key) const;
    int findSection(const QString &section) const;

    QStringList m_lines;
};
