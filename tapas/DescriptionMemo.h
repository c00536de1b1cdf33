#pragma once

#include <QRgb>
#include <QString>

class QPlainTextEdit;

// The programme description's memo: grey text is the placeholder, which the
// first entry clears; white text is the user's.
inline const QString DescriptionPlaceholder = QStringLiteral("Introdu o descriere aici - scop, intenții, metode etc.");
constexpr QRgb placeholderColour = 0xFF808080;
constexpr QRgb typedTextColour = 0xFFFFFFFF;

// Shows a stored description; an empty one, or one that is the placeholder
// itself (a header saved before the memo was entered), shows as the placeholder.
void ShowDescription(QPlainTextEdit *memo, const QString &description);
// The description the memo holds: the user's text, or empty while the placeholder shows.
QString DescriptionText(const QPlainTextEdit &memo);
