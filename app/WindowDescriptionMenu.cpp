#include "app/MainPublic.h"
#include "app/WindowDescription.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

namespace {

// Enter presses the button as Space does, as on the window's pressable texts.
class EnterPresses : public QObject
{
public:
    explicit EnterPresses(QAbstractButton *button)
        : QObject(button)
        , m_button(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (!key->isAutoRepeat())
            m_button->click();
        return true;
    }

private:
    QAbstractButton *m_button;
};

} // namespace

namespace window {

void buildStartMenu(TMainForm &form)
{
    auto *menu = create(form.MainMenu, "MainMenu", &form);
    menu->setAccessibleName(QStringLiteral("Meniu"));
    // The window's look: a dark backdrop, white texts, the red of its buttons
    // on the entry under the pointer or the keyboard.
    menu->setStyleSheet(QStringLiteral(
        "QMenu { background: #1E2E2E; color: white; border: 1px solid #FE5C5C; padding: 4px 0px; font-size: 16px; }"
        "QMenu::item { padding: 10px 28px 10px 20px; margin: 2px 6px; border-radius: 8px; }"
        "QMenu::item:selected { background: #FF3F55; color: white; }"
        "QMenu::item:disabled { color: #7A8A8A; }"));
    const auto entry = [menu](QAction *&member, const char *name, const char *text) {
        member = menu->addAction(QString::fromUtf8(text));
        member->setObjectName(QLatin1String(name));
    };
    entry(form.ActNewTapas, "ActNewTapas", "Program nou");
    entry(form.ActDeleteTapas, "ActDeleteTapas", "Șterge programul");
    entry(form.ActProgress, "ActProgress", "Progres");
    entry(form.ActReminder, "ActReminder", "Amintire zilnică");
    entry(form.ActHelp, "ActHelp", "Ajutor");
    new EnterPresses(form.SpeedButton1);
    // An entry chosen through a screen reader closes the menu too.
    QObject::connect(menu, &QMenu::triggered, menu, &QMenu::hide);
}

} // namespace window
