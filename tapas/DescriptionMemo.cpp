#include "tapas/DescriptionMemo.h"

#include <QPlainTextEdit>

void ShowDescription(QPlainTextEdit *memo, const QString &description)
{
    const bool placeholder = description.isEmpty() || description == DescriptionPlaceholder;
    memo->setPlainText(placeholder ? DescriptionPlaceholder : description);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, QColor::fromRgba(placeholder ? placeholderColour : typedTextColour));
    memo->setPalette(palette);
}
