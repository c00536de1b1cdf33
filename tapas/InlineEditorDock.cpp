/*
 * Keeps an editor widget laid over the right end of one list row. Dock moves it into the list's
 * viewport and remembers the row as a persistent index, Place sets its geometry from the row's
 * visual rect, and Undock hides it and returns it to home. Resizes of the viewport or the editor
 * and moves of either scroll bar all call Place, which does nothing unless the editor is docked.
 */
#include "tapas/InlineEditorDock.h"

#include <QEvent>
#include <QListWidget>
#include <QScrollBar>

InlineEditorDock::InlineEditorDock(QListWidget *list, QWidget *editor, QWidget *home)
    : QObject(home)
    , m_list(list)
    , m_editor(editor)
    , m_home(home)
{
    m_list->viewport()->installEventFilter(this);
    m_editor->installEventFilter(this);
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &InlineEditorDock::Place);
    connect(m_list->horizontalScrollBar(), &QScrollBar::valueChanged, this, &InlineEditorDock::Place);
}

void InlineEditorDock::Dock(QListWidgetItem *item)
{
    m_index = m_list->indexFromItem(item);
    m_editor->setParent(m_list->viewport());
    Place();
    m_editor->show();
    m_editor->raise();
}

void InlineEditorDock::Undock()
{
    m_editor->hide();
    m_index = QPersistentModelIndex();
    m_editor->setParent(m_home);
}

QListWidgetItem *InlineEditorDock::Item() const
{
    return m_index.isValid() ? m_list->itemFromIndex(m_index) : nullptr;
}

bool InlineEditorDock::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && (watched == m_list->viewport() || watched == m_editor))
        Place();
    return QObject::eventFilter(watched, event);
}

void InlineEditorDock::Place()
{
    // Removing the row invalidates the persistent index, so Place stops rather than use a stale
    // rect.
    if (!m_index.isValid() || m_editor->parentWidget() != m_list->viewport())
        return;
    const QRect itemRect = m_list->visualRect(m_index);
    // Right-aligned: for a row spanning x 0..199 and an editor 60 wide, left is 200-60=140, so the
    // editor covers 140..199 at the row's top and height.
    const QRect target(itemRect.right() + 1 - m_editor->width(), itemRect.top(), m_editor->width(), itemRect.height());
    // A resize from here comes back through the filter with the same target.
    if (m_editor->geometry() != target)
        m_editor->setGeometry(target);
}
