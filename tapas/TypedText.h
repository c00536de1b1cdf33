#pragma once

#include <QString>

class QPlainTextEdit;

// The text of a plain-text editor exactly as typed, its lines joined by line
// feeds. toPlainText() would turn every no-break space into a plain space.
QString TypedText(const QPlainTextEdit &editor);
