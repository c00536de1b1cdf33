#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Keys as a person's keyboard gives them: to the widget that has the focus.
namespace KeyboardInput {

inline QWidget *target()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal->focusWidget() ? modal->focusWidget() : modal;
    return QApplication::focusWidget();
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *widget = target();
    QVERIFY2(widget, "nothing has the focus");
    QTest::keyClick(widget, key, modifiers);
}

// A key held down: repeated press and release pairs flagged as repeats, then
// the last release.
inline void hold(Qt::Key key, int repeats)
{
    QWidget *widget = target();
    QVERIFY2(widget, "nothing has the focus");
    QTest::simulateEvent(widget, true, key, Qt::NoModifier, QString(), false);
    for (int n = 0; n < repeats; ++n) {
        QTest::simulateEvent(widget, false, key, Qt::NoModifier, QString(), true);
        QTest::simulateEvent(widget, true, key, Qt::NoModifier, QString(), true);
    }
    QTest::simulateEvent(widget, false, key, Qt::NoModifier, QString(), false);
}

// The widgets Tab reaches from the focus, in order, until it comes round. A
// widget keeps the focus over a few Tabs where the key moves inside it (the
// day, month and year of a date editor).
inline QList<QWidget *> tabCycle(int limit = 200)
{
    QList<QWidget *> reached;
    QWidget *focus = QApplication::focusWidget();
    for (int n = 0; n < limit && focus; ++n) {
        if (reached.isEmpty() || reached.last() != focus) {
            if (reached.contains(focus))
                break;
            reached << focus;
        }
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
    }
    return reached;
}

} // namespace KeyboardInput
