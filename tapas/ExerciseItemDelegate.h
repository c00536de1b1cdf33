#pragma once

#include <QStyledItemDelegate>

// Draws an exercise item: its text at the left, its detail text at the right
// edge and, for an item of the current programme, the "more" mark beside it.
class ExerciseItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
