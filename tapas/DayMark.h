#pragma once

#include "tapas/ProgrammeHistory.h"

#include <QRectF>
#include <QWidget>

class QPainter;

// How a day of the calendar looks: each state has its own shape and its own
// colour, so that neither alone has to be told apart.
//   practicat   a full red disc
//   parțial     an orange ring, half filled
//   nepracticat a grey square, struck through
//   azi         a white frame (also around today once it is practised)
//   în viitor   the bare number over a small dot
void PaintDayMark(QPainter &painter, const QRectF &cell, DayState state, bool today, const QString &number);

// The key to the marks: each mark beside its word.
class DayMarkLegend : public QWidget
{
public:
    explicit DayMarkLegend(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
