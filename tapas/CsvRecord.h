#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Comma-separated records as spreadsheets write and read them: a field holding
// a comma, a double quote, a line break or blanks at either end is put in
// double quotes, with its quotes doubled; records end in CRLF.
//
// A field a spreadsheet would take for a formula (one that begins with "=",
// "+", "-", "@", a tab or a carriage return, after any apostrophes) is written
// behind an apostrophe, which the reader takes off again; other fields, those
// beginning with an apostrophe included, are written and read as they are.

QString CsvRecord(const QStringList &fields);

// Reads the record that starts at pos, and moves pos past its line end (or to
// the end of the text). A quoted line break is part of its field. A record
// that is not well formed (an unclosed quote, text after a closing quote, more
// than maxChars characters) gives nothing, and pos is then past the physical
// line where the record began, so that the next record is looked for on the
// next line.
std::optional<QStringList> ReadCsvRecord(QStringView text, qsizetype &pos, qsizetype maxChars);
// The same over UTF-8 bytes, positions and the limit counted in bytes.
std::optional<QStringList> ReadCsvRecord(QByteArrayView text, qsizetype &pos, qsizetype maxChars);
