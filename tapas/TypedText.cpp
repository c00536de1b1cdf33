/*
 * Returns an editor's raw text with Unicode paragraph and line separators turned into line feeds.
 */
#include "tapas/TypedText.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString TypedText(const QPlainTextEdit &editor)
{
    QString text = editor.document()->toRawText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return text;
}
