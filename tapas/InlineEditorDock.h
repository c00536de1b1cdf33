#pragma once

#include <QObject>
#include <QPersistentModelIndex>

class QListWidget;
class QListWidgetItem;
class QWidget;

// Shows an editor inside one item of a list, against the item's right edge, and
// keeps it there while the list scrolls or resizes and while the editor's width
// changes. Not an item widget: the list never owns or deletes the editor.
class InlineEditorDock : public QObject
{
    Q_OBJECT
public:
    // home: the editor's parent while it is not docked.
    InlineEditorDock(QListWidget *list, QWidget *editor, QWidget *home);

    // Moves the editor into the item and shows it.
    void Dock(QListWidgetItem *item);
    // Hides the editor and gives it back to its home.
    void Undock();
    // The item the editor is docked in, or null.
    QListWidgetItem *Item() const;
    // Puts the docked editor against its item's right edge again.
    void Place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidget *m_list;
    QWidget *m_editor;
    QWidget *m_home;
    QPersistentModelIndex m_index;
};
