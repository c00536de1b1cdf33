/*
 * Gives some widgets their own screen-reader interfaces through a factory that Qt asks whenever it
 * builds an interface for an object. The main window becomes a frame, pressable texts become
 * buttons, decorative pictures stay hidden, and an adopted control and its host are linked in the
 * tree. The marks are dynamic properties on the widgets. MarkDecorative and AdoptAccessibleChild
 * set them, then drop any cached interface so that the factory is asked again.
 */
#include "app/AccessibleInterfaces.h"

#include "app/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

// Names of the dynamic properties the factory reads; the adoption pair points both ways, host to
// child and child to host.
const char *const decorativeProperty = "dhivoroDecorative";
const char *const adoptedChildProperty = "dhivoroAdoptedChild";
const char *const adoptiveHostProperty = "dhivoroAdoptiveHost";

// Yields null when the property is absent or holds no widget, so every caller can test the result
// directly.
QWidget *widgetProperty(const QObject *object, const char *name)
{
    return qobject_cast<QWidget *>(object->property(name).value<QObject *>());
}

// The main window: a frame, named by its title.
class FrameInterface : public QAccessibleWidget
{
public:
    explicit FrameInterface(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }
};

// A text that takes clicks, pressed as the mouse presses it.
class PressableTextInterface : public QAccessibleWidget
{
public:
    explicit PressableTextInterface(TextLabel *text)
        : QAccessibleWidget(text, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // An explicit accessible name wins. Otherwise the shown text is used with its whitespace
        // collapsed, so "Next\n  page" is read as "Next page".
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text().simplified();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // A disabled text offers no press; Activate checks isEnabled as well.
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            label()->Activate();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    TextLabel *label() const { return static_cast<TextLabel *>(widget()); }
};

// A picture that only decorates: present, but never shown to a screen reader.
class DecorativeInterface : public QAccessibleWidget
{
public:
    explicit DecorativeInterface(QWidget *picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// A container that also reports a control living elsewhere among its children.
class AdoptiveHostInterface : public QAccessibleWidget
{
public:
    explicit AdoptiveHostInterface(QWidget *host)
        : QAccessibleWidget(host)
    {
    }

    // The adopted control is appended after the real children. A host with 3 children of its own
    // reports 4, and index 3 is the adopted one.
    int childCount() const override { return ownCount() + (adopted() ? 1 : 0); }

    QAccessibleInterface *child(int index) const override
    {
        if (index == ownCount() && adopted())
            return QAccessible::queryAccessibleInterface(adopted());
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child && adopted() && child->object() == adopted())
            return ownCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    int ownCount() const { return QAccessibleWidget::childCount(); }
    // The adopted control while it is shown away from its host.
    QWidget *adopted() const
    {
        QWidget *child = widgetProperty(widget(), adoptedChildProperty);
        // No adopted control is reported while it is hidden, or while it already sits directly
        // under the host, where Qt's own children count it and it would be listed twice.
        if (!child || !child->isVisible() || child->parentWidget() == widget())
            return nullptr;
        return child;
    }
};

// The adopted control: its parent is the host, wherever it is placed.
class AdoptedInterface : public QAccessibleWidget
{
public:
    explicit AdoptedInterface(QWidget *child)
        : QAccessibleWidget(child, QAccessible::Grouping)
    {
    }

    QAccessibleInterface *parent() const override
    {
        // The parent is the host even when the control is hidden, and even though the host then
        // does not list it.
        if (QWidget *host = widgetProperty(widget(), adoptiveHostProperty))
            return QAccessible::queryAccessibleInterface(host);
        return QAccessibleWidget::parent();
    }
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("TMainForm"))
        return new FrameInterface(widget);
    if (className == QLatin1String("TextLabel")) {
        auto *text = static_cast<TextLabel *>(widget);
        // A text that is not pressable falls through to the property checks below, since its class
        // name matches its meta-object.
        if (text->IsPressable())
            return new PressableTextInterface(text);
    }
    // The marks below belong to the control, whatever its class.
    if (className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // Order decides when marks overlap: decorative wins, and the child side of an adoption is
    // checked before the host side.
    if (object->property(decorativeProperty).toBool())
        return new DecorativeInterface(widget);
    if (widgetProperty(object, adoptiveHostProperty))
        return new AdoptedInterface(widget);
    if (widgetProperty(object, adoptedChildProperty))
        return new AdoptiveHostInterface(widget);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    // The static's initialiser runs once, so repeated calls install the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

void MarkDecorative(QWidget *picture)
{
    picture->setProperty(decorativeProperty, true);
    RefreshAccessibleInterface(picture);
}

void AdoptAccessibleChild(QWidget *host, QWidget *child)
{
    host->setProperty(adoptedChildProperty, QVariant::fromValue<QObject *>(child));
    child->setProperty(adoptiveHostProperty, QVariant::fromValue<QObject *>(host));
    // Both ends are refreshed, since each gets a different interface class from the factory.
    RefreshAccessibleInterface(host);
    RefreshAccessibleInterface(child);
}

void RefreshAccessibleInterface(QObject *object)
{
    // Deleting the cached interface removes it from Qt's cache, and the next query builds a new
    // one through the factories.
    if (QAccessibleInterface *cached = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}
