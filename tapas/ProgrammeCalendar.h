#pragma once

#include "tapas/ProgrammeHistory.h"

#include <QWidget>

// The days of a programme, a week to a row from Monday, each day with its
// number and the mark of its state. One day is the current one: the arrow keys
// move it by a day (left, right) or a week (up, down), Home and End to the ends.
// A screen reader finds every day as an item named "05.12.2026: practicat", the
// date in the short date format of the regional settings.
class ProgrammeCalendar : public QWidget
{
    Q_OBJECT
public:
    explicit ProgrammeCalendar(QWidget *parent = nullptr);

    // Today's day becomes current, or the nearest day of the programme.
    void SetHistory(const ProgrammeHistory &history);

    int Count() const { return m_history.length(); }
    int Current() const { return m_current; }
    void SetCurrent(int index);
    // What a screen reader says of a day.
    QString DayName(int index) const;
    QRect CellRect(int index) const;
    int IndexAt(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void tellFocus();
    void bringIntoView();

    ProgrammeHistory m_history;
    int m_current = -1;
    int m_firstColumn = 0; // the weekday of the first day, Monday 0
};
