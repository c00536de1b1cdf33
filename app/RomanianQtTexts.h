#pragma once

#include <QTranslator>

// Qt's own texts that the window shows (standard buttons of message boxes,
// the context menus of edits and spin boxes) in Romanian. Debian ships no
// Romanian translation of Qt, so the program carries the few texts it shows.
class RomanianQtTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
