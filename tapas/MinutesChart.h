#pragma once

#include <QVector>
#include <QWidget>

// The minutes practised on each of the last days up to today, as bars, against
// the minutes planned for a day, as a dashed line. A bar that reaches the line
// is red, one that falls short a darker red.
class MinutesChart : public QWidget
{
public:
    // Days shown at most: the bars stay wide enough to be told apart.
    static constexpr int maxDays = 31;

    explicit MinutesChart(QWidget *parent = nullptr);

    // The seconds of every day of the programme; the days up to today are shown.
    void SetMinutes(const QVector<qint64> &secondsPerDay, int daysElapsed, qint64 plannedMinutes);
    const QVector<double> &Shown() const { return m_minutes; }

    QSize sizeHint() const override { return QSize(350, 110); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVector<double> m_minutes;
    qint64 m_planned = 0;
};
