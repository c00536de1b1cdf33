/*
 * Shows a description, or the placeholder text in the placeholder colour when there is none; the
 * memo's text colour then records which of the two is shown, and DescriptionText relies on it to
 * tell typed text from the placeholder.
 */
#include "tapas/DescriptionMemo.h"

#include "tapas/TypedText.h"

#include <QPlainTextEdit>

void ShowDescription(QPlainTextEdit *memo, const QString &description)
{
    const bool placeholder = description.isEmpty() || description == DescriptionPlaceholder;
    memo->setPlainText(placeholder ? DescriptionPlaceholder : description);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, QColor::fromRgba(placeholder ? placeholderColour : typedTextColour));
    memo->setPalette(palette);
}

QString DescriptionText(const QPlainTextEdit &memo)
{
    // Any colour other than typedTextColour means nothing typed.
    if (memo.palette().color(QPalette::Text).rgba() != typedTextColour)
        return QString();
    const QString text = TypedText(memo);
    return text == DescriptionPlaceholder ? QString() : text;
}
