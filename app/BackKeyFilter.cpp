#include "app/BackKeyFilter.h"

#include "app/MainPublic.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>

namespace {
constexpr quint16 hardwareBackKey = 137;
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

bool BackKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyRelease || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Back)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !belongsToForm(widget))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // A held key sends a release with every repeat; only the last one counts.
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
