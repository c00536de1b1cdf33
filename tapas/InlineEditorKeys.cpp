/*
 * Watches every key press in the application while LayEditor is visible, the press belongs to the
 * main window and no modifier other than keypad is held. Escape closes the editor from anywhere in
 * the window. Enter or Return inside the editor clicks the apply button, then hands focus back to
 * the list if that closed the editor.
 */
#include "tapas/InlineEditorKeys.h"

#include "app/BackKeyFilter.h"
#include "app/Controls.h"
#include "app/MainPublic.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QToolButton>

InlineEditorKeys::InlineEditorKeys(TMainForm *form)
    : QObject(form)
    , m_form(form)
{
    qApp->installEventFilter(this);
}

InlineEditorKeys::~InlineEditorKeys()
{
    qApp->removeEventFilter(this);
}

bool InlineEditorKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_form->LayEditor->isVisible())
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!KeyIsForWindow(widget, m_form))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;

    if (key->key() == Qt::Key_Escape) {
        // Repeats are still swallowed but not acted on, so holding the key closes the editor once.
        if (!key->isAutoRepeat())
            m_form->RunGuarded([this] { m_form->CloseInlineEditor(); });
        return true;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || !m_form->LayEditor->isAncestorOf(widget))
        return false;
    if (!key->isAutoRepeat()) {
        // The value as typed so far counts, as it does for a click on "Aplică".
        m_form->SbSetEditorValue->click();
        if (m_form->LayEditor->isHidden())
            m_form->ListBox1->setFocus(Qt::OtherFocusReason);
    }
    return true;
}
