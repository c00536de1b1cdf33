/*
 * Builds and manages the entry that starts the reminder at login. ExecLine quotes each word by the
 * desktop-entry Exec rules, entryValue then escapes that line for a key value, and
 * AutostartEntryText puts the result into the entry. ExecWords reads a stored Exec value back in
 * the opposite order, undoing the value escapes first and the quoting second. WriteAutostartEntry
 * and RemoveAutostartEntry both work on the path from AutostartEntryPath, so they always touch the
 * same file.
 */
#include "reminder/AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace {

// The entry's file name inside the autostart folder, shared by writing and removing through
// AutostartEntryPath.
const QString entryName = QStringLiteral("ro.dhivoro.Dhivoro.Reminder.desktop");

// Reserved characters make an argument quoted; inside the quotes ", `, $ and
// \ take a backslash. A % is written twice in any case.
QString quoted(const QString &word)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString text = word;
    // ExecWords folds each %% back into one %, so an argument 50% off is stored quoted as "50%%
    // off" and reads back as 50% off.
    text.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // An empty word is quoted too, so it stays an argument as "" instead of vanishing between two
    // spaces.
    const bool needsQuotes =
        text.isEmpty() || std::any_of(text.cbegin(), text.cend(), [](QChar c) { return reserved.contains(c); });
    if (!needsQuotes)
        return text;
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            escaped.append(QLatin1Char('\\'));
        escaped.append(c);
    }
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// A value of a desktop entry keeps \s, \n, \t, \r and \\ for the characters
// a line cannot hold.
QString entryValue(const QString &text)
{
    QString value;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            value.append(QStringLiteral("\\\\"));
        else if (c == QLatin1Char('\n'))
            value.append(QStringLiteral("\\n"));
        else if (c == QLatin1Char('\t'))
            value.append(QStringLiteral("\\t"));
        else if (c == QLatin1Char('\r'))
            value.append(QStringLiteral("\\r"));
        else
            value.append(c);
    }
    return value;
}

} // namespace

QString AutostartFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The base directory rules ignore a relative path.
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    // With XDG_CONFIG_HOME unset or relative, a home of /home/u gives /home/u/.config/autostart.
    return config + QStringLiteral("/autostart");
}

QString AutostartEntryPath()
{
    return AutostartFolder() + QLatin1Char('/') + entryName;
}

QString ExecLine(const QString &program, const QStringList &arguments)
{
    QStringList words{quoted(program)};
    for (const QString &argument : arguments)
        words.append(quoted(argument));
    return words.join(QLatin1Char(' '));
}

QStringList ExecWords(const QString &execLine)
{
    // First the value's own escapes, then the quoting of the words.
    QString line;
    // \s, \n, \t and \r give their characters, and any other escaped character stands for itself,
    // so a doubled backslash gives one; a lone backslash at the very end is kept as it is.
    for (qsizetype i = 0; i < execLine.size(); ++i) {
        const QChar c = execLine.at(i);
        if (c == QLatin1Char('\\') && i + 1 < execLine.size()) {
            const QChar next = execLine.at(++i);
            line.append(next == QLatin1Char('s')   ? QChar(QLatin1Char(' '))
                        : next == QLatin1Char('n') ? QChar(QLatin1Char('\n'))
                        : next == QLatin1Char('t') ? QChar(QLatin1Char('\t'))
                        : next == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
                                                   : next);
            continue;
        }
        line.append(c);
    }
    QStringList words;
    QString word;
    bool inWord = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // Inside quotes a backslash takes the next character literally and a space stays in the
        // word; the closing quote ends only the quoted part, and the word goes on after it until a
        // space.
        if (inQuotes) {
            if (c == QLatin1Char('\\') && i + 1 < line.size())
                word.append(line.at(++i));
            else if (c == QLatin1Char('"'))
                inQuotes = false;
            else
                word.append(c);
        } else if (c == QLatin1Char('"')) {
            // An opening quote marks the word as begun, so "" still yields an empty word.
            inQuotes = inWord = true;
        } else if (c == QLatin1Char(' ')) {
            // A run of spaces makes no empty words: a word is appended only when something started
            // it.
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word.append(c);
            inWord = true;
        }
        // Once a % is in the word, a second % right behind it is skipped, so %% gives one %,
        // inside or outside quotes.
        if (c == QLatin1Char('%') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('%'))
            ++i;
    }
    // The last word has no space after it, so it is appended here; an unclosed quote still ends
    // it.
    if (inWord)
        words.append(word);
    return words;
}

QString AutostartEntryText(const QString &program, const QStringList &arguments)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Dhivoro — amintire zilnică\n"
                          "Comment=Amintește în fiecare zi de practica programului de tapas, după ora răsăritului\n"
                          "Exec=%1\n"
                          "Icon=ro.dhivoro.Dhivoro\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(entryValue(ExecLine(program, arguments)));
}

bool WriteAutostartEntry(const QString &program, const QStringList &arguments, QString *error)
{
    // The folder is made first because QSaveFile only creates the file itself.
    if (!QDir().mkpath(AutostartFolder())) {
        *error = QStringLiteral("Dosarul %1 nu poate fi creat.").arg(QDir::toNativeSeparators(AutostartFolder()));
        return false;
    }
    // QSaveFile replaces the entry only when commit succeeds, so a failed write leaves any earlier
    // entry as it was.
    QSaveFile file(AutostartEntryPath());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(AutostartEntryText(program, arguments).toUtf8());
        if (file.commit())
            return true;
    }
    *error = QStringLiteral("Fișierul %1 nu poate fi scris.").arg(QDir::toNativeSeparators(AutostartEntryPath()));
    return false;
}

bool RemoveAutostartEntry(QString *error)
{
    QFile file(AutostartEntryPath());
    // A missing entry counts as removed, so removing twice returns true both times.
    if (!file.exists() || file.remove())
        return true;
    *error = QStringLiteral("Fișierul %1 nu poate fi șters.").arg(QDir::toNativeSeparators(AutostartEntryPath()));
    return false;
}
