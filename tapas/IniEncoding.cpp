#include "tapas/IniEncoding.h"

#include <QHash>
#include <QStringDecoder>

#include <limits>

namespace {

// Windows-1250 from 0x80 up; the five unassigned bytes map to the C1 controls
// of the same value, as Windows itself converts them, so every byte has a
// character and every such character its byte.
constexpr char16_t cp1250High[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

QString fromWindows1250(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = QChar(code < 0x80 ? char16_t(code) : cp1250High[code - 0x80]);
    }
    return text;
}

std::optional<QByteArray> toWindows1250(const QString &text)
{
    static const QHash<char16_t, char> codes = [] {
        QHash<char16_t, char> map;
        for (int i = 0; i < 128; ++i)
            map.insert(cp1250High[i], char(0x80 + i));
        return map;
    }();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            bytes += char(c.unicode());
            continue;
        }
        const auto found = codes.constFind(c.unicode());
        if (found == codes.constEnd())
            return std::nullopt;
        bytes += *found;
    }
    return bytes;
}

bool hasLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

// UTF-16 is read and written unit by unit, without validation: a lone
// surrogate another program put in a name stays that very unit, so the name
// still matches and survives every write.
QByteArray toUtf16(const QString &text, bool bigEndian)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

QString textWithoutEnd(QString text, IniLineEnd end)
{
    text.chop(end == IniLineEnd::CrLf ? 2 : end == IniLineEnd::Lf ? 1 : 0);
    return text;
}

IniLineEnd endOf(const QString &lineWithEnd)
{
    if (!lineWithEnd.endsWith(QLatin1Char('\n')))
        return IniLineEnd::None;
    return lineWithEnd.endsWith(QLatin1String("\r\n")) ? IniLineEnd::CrLf : IniLineEnd::Lf;
}

IniDecodedFile decodeUtf16(const QByteArray &bytes, bool bigEndian)
{
    IniDecodedFile file;
    file.bom = bytes.left(2);
    file.encoding = bigEndian ? IniEncoding::Utf16BE : IniEncoding::Utf16LE;
    // A dangling odd byte is half a character, no text: it is left out, or
    // every unit written after it would be read shifted by one byte.
    const qsizetype units = (bytes.size() - 2) / 2;
    qsizetype start = 0;
    QString line;
    for (qsizetype i = 0; i < units; ++i) {
        const auto first = static_cast<unsigned char>(bytes.at(2 + 2 * i));
        const auto second = static_cast<unsigned char>(bytes.at(3 + 2 * i));
        const char16_t unit = bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
        line += QChar(unit);
        if (unit != u'\n' && i + 1 < units)
            continue;
        const IniLineEnd end = endOf(line);
        file.lines.push_back({bytes.mid(2 + 2 * start, 2 * (i + 1 - start)), textWithoutEnd(line, end), end});
        line.clear();
        start = i + 1;
    }
    return file;
}

// How odd a reading of a line looks, counted only where a character outside
// ASCII takes part: a lower-case letter followed by a capital, letters of two
// scripts side by side, a symbol wedged between two letters, a C1 control.
// Real text has almost none of these; the wrong reading of a line has them
// all over ("Meditație" read as Windows-1250 is "MeditaČ›ie", and the
// Windows-1250 "ÎŞI", whose bytes happen to be valid UTF-8, reads there as
// "ΪI"). Counting stops at enough, all a comparison needs.
int oddities(const QString &text, int enough = std::numeric_limits<int>::max())
{
    const auto isLetter = [](QChar::Category category) {
        return category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other;
    };
    const auto hasScript = [](QChar c) { return c.script() > QChar::Script_Common; };
    int count = 0;
    for (qsizetype i = 0; i < text.size() && count < enough; ++i) {
        const QChar c = text.at(i);
        const QChar before = i > 0 ? text.at(i - 1) : QChar();
        if (c.unicode() < 0x80 && before.unicode() < 0x80)
            continue;
        const QChar::Category category = c.category();
        const QChar::Category beforeCategory = before.category();
        if (category == QChar::Other_Control && c.unicode() >= 0x80)
            ++count;
        if (isLetter(beforeCategory) && isLetter(category)) {
            if (beforeCategory == QChar::Letter_Lowercase && category == QChar::Letter_Uppercase)
                ++count;
            if (hasScript(before) && hasScript(c) && before.script() != c.script())
                ++count;
        }
        const bool symbol = category >= QChar::Punctuation_Connector;
        if (symbol && c.unicode() >= 0x80 && isLetter(beforeCategory) && i + 1 < text.size()
            && text.at(i + 1).isLetter())
            ++count;
    }
    return count;
}

enum class Reading { Ascii, Utf8, Windows1250 };

struct LineReading
{
    Reading reading;
    bool certain; // not a judgement call between two clean readings
    QString text;
    QString other; // the Windows-1250 reading while the choice is open
};

LineReading readLine(QByteArrayView body, bool utf8Declared, QStringDecoder &utf8)
{
    bool ascii = true;
    for (const char byte : body)
        ascii = ascii && static_cast<unsigned char>(byte) < 0x80;
    if (ascii)
        return {Reading::Ascii, true, QString::fromLatin1(body), {}};

    utf8.resetState();
    QString asUtf8 = utf8.decode(body);
    if (utf8.hasError())
        return {Reading::Windows1250, true, fromWindows1250(body), {}};
    if (utf8Declared)
        return {Reading::Utf8, true, asUtf8, {}};
    QString asWindows1250 = fromWindows1250(body);
    const int utf8Odd = oddities(asUtf8);
    const int windows1250Odd = oddities(asWindows1250, utf8Odd + 1);
    if (utf8Odd > windows1250Odd)
        return {Reading::Windows1250, true, asWindows1250, {}};
    return {Reading::Utf8, utf8Odd < windows1250Odd, asUtf8, asWindows1250};
}

IniDecodedFile decodeBytes(const QByteArray &bytes)
{
    IniDecodedFile file;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        file.bom = bytes.left(3);
    const bool utf8Declared = !file.bom.isEmpty();

    std::vector<LineReading> readings;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    qsizetype start = file.bom.size();
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        const qsizetype next = lf < 0 ? bytes.size() : lf + 1;
        const QByteArray lineBytes = bytes.mid(start, next - start);
        IniLineEnd end = IniLineEnd::None;
        if (lf >= 0)
            end = lineBytes.endsWith("\r\n") ? IniLineEnd::CrLf : IniLineEnd::Lf;
        const qsizetype endSize = end == IniLineEnd::CrLf ? 2 : end == IniLineEnd::Lf ? 1 : 0;
        readings.push_back(readLine(QByteArrayView(lineBytes).chopped(endSize), utf8Declared, utf8));
        file.lines.push_back({lineBytes, QString(), end});
        start = next;
    }

    // A line both readings leave clean ("ÎNCEPUT" is "ĂŽNCEPUT" in
    // Windows-1250) goes with the file: Windows-1250 when other lines can only
    // be that and none is plainly UTF-8, UTF-8 otherwise.
    bool sureWindows1250 = false;
    bool sureUtf8 = false;
    for (const LineReading &line : readings) {
        sureWindows1250 = sureWindows1250 || (line.reading == Reading::Windows1250 && line.certain);
        sureUtf8 = sureUtf8 || (line.reading == Reading::Utf8 && line.certain);
    }
    const bool tiesAreWindows1250 = sureWindows1250 && !sureUtf8;
    bool anyUtf8 = false;
    bool anyWindows1250 = false;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        LineReading &line = readings[i];
        if (!line.certain && tiesAreWindows1250) {
            line.reading = Reading::Windows1250;
            line.text = line.other;
        }
        anyUtf8 = anyUtf8 || line.reading == Reading::Utf8;
        anyWindows1250 = anyWindows1250 || line.reading == Reading::Windows1250;
        file.lines[i].text = line.text;
    }
    // Only a file read as Windows-1250 throughout is written on in it; a
    // plain ASCII file may as well be ours, and stays UTF-8.
    file.encoding = anyWindows1250 && !anyUtf8 && !utf8Declared ? IniEncoding::Windows1250 : IniEncoding::Utf8;
    return file;
}

} // namespace

IniDecodedFile decodeIniFile(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(bytes, false);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(bytes, true);
    return decodeBytes(bytes);
}

std::optional<QByteArray> encodeIniText(const QString &text, IniEncoding encoding)
{
    switch (encoding) {
    case IniEncoding::Utf16LE: return toUtf16(text, false);
    case IniEncoding::Utf16BE: return toUtf16(text, true);
    case IniEncoding::Windows1250: return toWindows1250(text);
    case IniEncoding::Utf8: break;
    }
    if (hasLoneSurrogate(text))
        return std::nullopt;
    return text.toUtf8();
}

QString iniLineEndText(IniLineEnd end)
{
    switch (end) {
    case IniLineEnd::None: break;
    case IniLineEnd::Lf: return QStringLiteral("\n");
    case IniLineEnd::CrLf: return QStringLiteral("\r\n");
    }
    return QString();
}

QString decodeIniBytes(const QByteArray &bytes)
{
    QString text;
    for (const IniFileLine &line : decodeIniFile(bytes).lines)
        text += line.text + iniLineEndText(line.end);
    return text;
}
