/*
 * Turns an error that escaped a handler into one line of text and shows it in an error box.
 * RunGuarded catches the error, and ShowErrorDisplay formats it through ErrorDisplayText.
 * m_openErrorTexts keeps the text of each open box until that box finishes.
 */
#include "app/ErrorDisplay.h"

#include "app/AppError.h"
#include "app/MainPublic.h"
#include "app/MessageDialog.h"

#include <QMessageBox>

namespace {

QString ownMessage(const std::exception &error)
{
    if (auto *appError = dynamic_cast<const AppError *>(&error))
        return appError->message();
    return QString::fromUtf8(error.what());
}

// Walks the chain of nested errors (std::throw_with_nested) to the innermost one
// that has a message.
QString innermostMessage(const std::exception &error)
{
    QString message = ownMessage(error);
    try {
        // Recursion reaches the deepest level first. An empty inner message leaves this level's
        // own text in place, and a nested error that is not a std::exception is ignored.
        std::rethrow_if_nested(error);
    } catch (const std::exception &inner) {
        const QString innerMessage = innermostMessage(inner);
        if (!innerMessage.isEmpty())
            message = innerMessage;
    } catch (...) {
    }
    return message;
}

} // namespace

QString ErrorDisplayText(const std::exception &error)
{
    QString text = innermostMessage(error);
    // "Eroare necunoscută" gains a period, but a text ending in ')' or '!' keeps its end, since
    // those codes are below that of '.'.
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    return text;
}

void TMainForm::RunGuarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &error) {
        ShowErrorDisplay(error);
    } catch (...) {
        ShowErrorDisplay(AppError(QStringLiteral("Eroare necunoscută")));
    }
}

void TMainForm::ShowErrorDisplay(const std::exception &error)
{
    const QString text = ErrorDisplayText(error);
    // A failing write once a second must not bury the user in identical boxes.
    if (m_openErrorTexts.contains(text))
        return;
    m_openErrorTexts.append(text);
    QMessageBox *box = OpenMessageBox(this, text, mtError, buttonBit(mbOK), mbOK, nullptr);
    box->setObjectName(QStringLiteral("ErrorDisplay"));
    // Removing the text when the box finishes lets the same error open a new box later.
    connect(box, &QMessageBox::finished, this, [this, text] { m_openErrorTexts.removeOne(text); });
}
