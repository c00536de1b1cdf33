#pragma once

#include <QDate>
#include <QString>

struct RememberedPlace;

// Which summer-time offset a calculation uses: the one the calendar gives the
// time-zone entry's region on the day, unless the person has set one by hand;
// a value set by hand stands for its place until another entry or place is
// calculated.
class SummerTimeChoice
{
public:
    // The person's own value, for the place of the next calculation.
    void SetByHand(int hours);
    bool ByHand() const { return m_byHand; }

    // Starts where the remembered place left off.
    void Restore(const RememberedPlace &place);

    // The hours in force for one calculation at this entry, place and day.
    int HoursFor(const QString &entry, double latitude, double longitude, QDate date);

private:
    bool m_byHand = false;
    int m_handHours = 0;
    // Entry and place of the last calculation; none before the first one, and
    // none right after the person's own value, which belongs to the next one.
    bool m_anchored = false;
    QString m_entry;
    QString m_latitude;
    QString m_longitude;
};
