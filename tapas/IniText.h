#pragma once

#include "tapas/IniEncoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The lines of an INI text as the Windows profile-string functions lay them
// out and read them: "[section]" headers and "key=value" entries. Names match
// as those functions match them: ASCII letters in either case, blanks around
// a key, around '=' and inside the brackets ignored, and of two sections of
// the same name only the first one counts. Lines that are neither (comments,
// text before the first section, lines without '=') are kept as they are.
//
// Every line keeps the bytes it was read from: a write changes the bytes of
// the one line it sets (or adds) and of nothing else, in the file's own
// encoding (see IniEncoding.h). Should the new line not fit that encoding,
// the whole file is written as UTF-16 LE with BOM, which the profile-string
// functions read as well.
//
// A value holding a line break is stored on one line in escaped form: it
// starts with the mark "\:" and has "\\", "\n" and "\r" for backslash, LF and
// CR. Every other value is stored as it is, so a plain value written by
// Windows (a path with backslashes, say) reads back unchanged; a value that
// itself starts with the mark is escaped too, which keeps the form unambiguous.
class IniText
{
public:
    // The text as a file of ours would hold it (UTF-8); CRLF or LF line ends.
    explicit IniText(const QString &text = QString());
    // A file's bytes, in whatever encoding they come.
    static IniText fromBytes(const QByteArray &bytes);

    QStringList sections() const;
    // The keys of a section's entries, in their order.
    QStringList keys(const QString &section) const;
    // The value after '=', as it stands (blanks kept).
    std::optional<QString> value(const QString &section, const QString &key) const;
    // Replaces the value of the entry in place, the key's spelling kept, or
    // appends "key=value" with the key exactly as given to the end of its
    // section, or appends the section to the end of the text.
    void setValue(const QString &section, const QString &key, const QString &value);
    // Removes every section of that name with all its lines, up to the next
    // section; false when there is none.
    bool removeSection(const QString &section);
    // Removes the entry the key names in its section; false when there is none.
    bool removeEntry(const QString &section, const QString &key);
    // Each line with its own line end; new lines end as the file's first line.
    QString toString() const;
    QByteArray toBytes() const;

    // Whether two section or key names are the same name to the profile-string
    // functions: only ASCII letters fold, blanks around a name do not count.
    static bool sameName(QStringView stored, QStringView wanted);

    // Names that could not be read back as written, or would break the layout.
    static bool isStorableSection(const QString &section);
    static bool isStorableKey(const QString &key);

private:
    struct Line
    {
        QString text;
        QByteArray bytes; // as read, line end included; empty once changed
        IniLineEnd end = IniLineEnd::None;
    };

    int findEntry(const QString &section, const QString &key) const;
    int findSection(const QString &section) const;
    void insertLine(int index, const QString &text);
    std::optional<QByteArray> encoded(IniEncoding encoding) const;
    bool readsBackAsMeant(const QByteArray &bytes) const;

    QByteArray m_bom;
    IniEncoding m_encoding = IniEncoding::Utf8;
    std::vector<Line> m_lines;
};
