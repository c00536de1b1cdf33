#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// How the bytes of a user data file become lines of text and back. The file
// is shared with a Windows program that writes it through the profile-string
// functions, so it may be UTF-16 with BOM, the legacy Windows-1250 code page,
// or UTF-8 as this program writes it, and one file may even mix UTF-8 and
// Windows-1250 lines after both programs have appended to it.
enum class IniEncoding { Utf8, Utf16LE, Utf16BE, Windows1250 };

enum class IniLineEnd { None, Lf, CrLf };

struct IniFileLine
{
    QByteArray bytes; // exactly as in the file, line end included
    QString text;     // line end excluded
    IniLineEnd end = IniLineEnd::None;
};

struct IniDecodedFile
{
    QByteArray bom;
    // The encoding new and changed lines are written in: the file's own.
    IniEncoding encoding = IniEncoding::Utf8;
    std::vector<IniFileLine> lines;
};

// Splits at LF (a CR before it belongs to the line end). Without a BOM each
// line is read as UTF-8 or as Windows-1250 on its own.
IniDecodedFile decodeIniFile(const QByteArray &bytes);

// The bytes of text in encoding; nothing when a character has no code there
// (a lone surrogate in UTF-8, a character outside Windows-1250).
std::optional<QByteArray> encodeIniText(const QString &text, IniEncoding encoding);

QString iniLineEndText(IniLineEnd end);

// The whole text of a file, each line with its own end.
QString decodeIniBytes(const QByteArray &bytes);
