#include "app/BackKeyFilter.h"

#include "app/Controls.h"
#include "app/MainPublic.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>

namespace {
constexpr quint16 hardwareBackKey = 137;
}

bool KeyIsForWindow(const QWidget *widget, const QWidget *window)
{
    return widget && widget->window() == window && !QApplication::activePopupWidget()
           && !QApplication::activeModalWidget();
}

BackKeyFilter::BackKeyFilter(TMainForm *form)
    : QObject(form)
    , m_form(form)
{
    qApp->installEventFilter(this);
}

BackKeyFilter::~BackKeyFilter()
{
    qApp->removeEventFilter(this);
}

bool BackKeyFilter::belongsToForm(const QWidget *widget) const
{
    for (; widget; widget = widget->parentWidget())
        if (widget == m_form)
            return true;
    return false;
}

bool BackKeyFilter::isDesktopBackKey(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier)
           || (key->key() == Qt::Key_Left && modifiers == Qt::AltModifier);
}

bool BackKeyFilter::takesDesktopBackKey(const QWidget *widget) const
{
    // Anything open over the window has the key first: it arrives there, not
    // in the window, or the planned-value editor closes on it.
    return KeyIsForWindow(widget, m_form) && !m_form->LayEditor->isVisible();
}

bool BackKeyFilter::goBack(QKeyEvent *key)
{
    // A key the handler leaves unhandled travels on to the parents, where this
    // filter sees it again; the handler then leaves it alone again.
    quint16 code = hardwareBackKey;
    QChar keyChar = key->text().isEmpty() ? QChar() : key->text().at(0);
    m_form->RunGuarded([&] { m_form->FormKeyUp(code, keyChar, key->modifiers()); });
    if (code != 0)
        return false;
    key->accept();
    return true;
}

bool BackKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !belongsToForm(widget))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);

    if (event->type() == QEvent::KeyPress) {
        if (key->isAutoRepeat() && m_desktopKeyDown != 0 && key->key() == m_desktopKeyDown)
            return true; // a held key's repeats
        const bool ours = isDesktopBackKey(key) && takesDesktopBackKey(widget);
        m_desktopKeyDown = ours ? key->key() : 0;
        return ours;
    }

    if (m_desktopKeyDown != 0 && key->key() == m_desktopKeyDown) {
        // A held key sends a release with every repeat; only the last one counts.
        if (key->isAutoRepeat())
            return true;
        m_desktopKeyDown = 0;
        return goBack(key);
    }

    if (key->key() != Qt::Key_Back)
        return false;
    if (key->isAutoRepeat())
        return true;

    // A box or a drop-down of the window is the thing on top: the key closes it
    // and goes no further, as it would on a phone. With the on-screen keyboard up
    // the key stays the platform's.
    QWidget *top = widget->window();
    if (top != m_form) {
        if (QGuiApplication::inputMethod()->isVisible())
            return false;
        if (auto *dialog = qobject_cast<QDialog *>(top))
            dialog->reject();
        else
            top->close();
        return true;
    }
    return goBack(key);
}
