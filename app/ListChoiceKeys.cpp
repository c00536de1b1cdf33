/*
 * Filters the key presses of one list widget. Movement keys give a new current row, which
 * ListNavigation finds over the shown rows; Enter-like keys select the current item; a typed
 * letter or digit jumps to a matching row. The filter is the list's child, so it is deleted with
 * it.
 */
#include "app/ListChoiceKeys.h"

#include "app/ListNavigation.h"

#include <QKeyEvent>
#include <QListWidget>

#include <optional>

namespace {

std::optional<ListMove> moveFor(int key)
{
    switch (key) {
    case Qt::Key_Up: return ListMove::Up;
    case Qt::Key_Down: return ListMove::Down;
    case Qt::Key_PageUp: return ListMove::PageUp;
    case Qt::Key_PageDown: return ListMove::PageDown;
    case Qt::Key_Home: return ListMove::Home;
    case Qt::Key_End: return ListMove::End;
    default: return std::nullopt;
    }
}

std::vector<bool> shownRows(const QListWidget *list)
{
    std::vector<bool> shown;
    shown.reserve(size_t(list->count()));
    for (int row = 0; row < list->count(); ++row)
        shown.push_back(!list->item(row)->isHidden());
    return shown;
}

QStringList rowTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace

ListChoiceKeys::ListChoiceKeys(QListWidget *list)
    : QObject(list)
    , m_list(list)
{
    list->installEventFilter(this);
}

void ListChoiceKeys::moveTo(int row)
{
    QListWidgetItem *item = m_list->item(row);
    if (!item)
        return;
    // NoUpdate moves the current item without touching the selection, so the list's
    // selection-change handling does not run.
    m_list->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    m_list->scrollToItem(item);
}

bool ListChoiceKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Only unmodified keys are taken, though the keypad modifier is allowed.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;

    const int current = m_list->currentRow();
    if (const std::optional<ListMove> move = moveFor(key->key())) {
        // The rows in view come from row 0's height. A 400-pixel viewport with 40-pixel rows gives
        // 10, and MovedRow then moves 9 rows.
        const int page = m_list->viewport()->height() / qMax(1, m_list->sizeHintForRow(0));
        moveTo(MovedRow(shownRows(m_list), current, *move, page));
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        // Choosing the item already chosen changes nothing, as tapping it does.
        if (QListWidgetItem *item = m_list->currentItem(); item && !item->isHidden())
            m_list->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
        return true;
    default: break;
    }
    const QString typed = key->text();
    if (typed.size() == 1 && typed.at(0).isLetterOrNumber()) {
        const int row = RowStartingWith(rowTexts(m_list), shownRows(m_list), current, typed);
        if (row >= 0)
            moveTo(row);
        // The key is consumed even without a match, so the list's own keyboard search never runs.
        return true;
    }
    return false;
}
