#include "app/RomanianQtTexts.h"

#include <cstring>

namespace {

struct Text
{
    const char *context; // nullptr: any context
    const char *source;
    const char *romanian;
};

// Accelerator marks (&) stay on a letter of the Romanian word.
const Text texts[] = {
    // Standard buttons of message boxes and dialogs.
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Save", "Salvează"},
    {"QPlatformTheme", "Save All", "Salvează tot"},
    {"QPlatformTheme", "Open", "Deschide"},
    {"QPlatformTheme", "&Yes", "&Da"},
    {"QPlatformTheme", "Yes to &All", "Da la &toate"},
    {"QPlatformTheme", "&No", "&Nu"},
    {"QPlatformTheme", "N&o to All", "N&u la toate"},
    {"QPlatformTheme", "Abort", "Abandonează"},
    {"QPlatformTheme", "Retry", "Reîncearcă"},
    {"QPlatformTheme", "Ignore", "Ignoră"},
    {"QPlatformTheme", "Close", "Închide"},
    {"QPlatformTheme", "Cancel", "Anulează"},
    {"QPlatformTheme", "Discard", "Renunță"},
    {"QPlatformTheme", "Help", "Ajutor"},
    {"QPlatformTheme", "Apply", "Aplică"},
    {"QPlatformTheme", "Reset", "Resetează"},
    {"QPlatformTheme", "Restore Defaults", "Valori implicite"},
    // Context menus of line edits and text boxes.
    {nullptr, "&Undo", "&Anulează"},
    {nullptr, "&Redo", "&Refă"},
    {nullptr, "Cu&t", "&Taie"},
    {nullptr, "&Copy", "&Copiază"},
    {nullptr, "Copy &Link Location", "Copiază adresa &legăturii"},
    {nullptr, "&Paste", "&Lipește"},
    {nullptr, "Delete", "Șterge"},
    {nullptr, "Select All", "Selectează tot"},
    // Context menus of spin boxes, time and date edits.
    {"QAbstractSpinBox", "&Select All", "&Selectează tot"},
    {"QAbstractSpinBox", "&Step up", "&Crește"},
    {"QAbstractSpinBox", "Step &down", "&Scade"},
    // The calendar of the date edits.
    {"QCalendarWidget", "Previous Month", "Luna trecută"},
    {"QCalendarWidget", "Next Month", "Luna viitoare"},
    {"QCalendarWidget", "Today", "Azi"},
    {"QCalendarWidget", "Week", "Săpt."},
};

} // namespace

QString RomanianQtTexts::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (!sourceText)
        return QString();
    for (const Text &text : texts) {
        if (std::strcmp(text.source, sourceText) != 0)
            continue;
        if (text.context && (!context || std::strcmp(text.context, context) != 0))
            continue;
        return QString::fromUtf8(text.romanian);
    }
    return QString();
}
