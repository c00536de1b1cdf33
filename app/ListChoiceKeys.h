#pragma once

#include <QObject>

class QListWidget;

// Keys of a list in which choosing an item acts at once (the exercise list
// opens the session screen on a change of its selection): the arrows, the page
// keys, Home, End and a typed letter only move the current item; Enter or Space
// chooses it, as a tap does. Clicks are left as they are.
class ListChoiceKeys : public QObject
{
public:
    explicit ListChoiceKeys(QListWidget *list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveTo(int row);

    QListWidget *m_list;
};
