#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class IniFile;
class PracticeJournal;

// What is left of an exercise of today's plan.
struct PlanLeft
{
    QString exercise; // its name
    qint64 amount = 0;
    bool repetitions = false;
};

// "Ziua 12 din 40 — rămas azi: KAPALABHATI 15 min, NAULI-KRIYA 30".
QString ReminderBody(const QString &dayText, const QList<PlanLeft> &left);
// The text when no programme runs today.
QString PlainReminderBody();

// The reminder's text for a day, from the programme current in the user data
// file and the journal's practice of that day; nothing when the day's plan is
// already practised.
std::optional<QString> ReminderBodyForDay(const IniFile &ini, const PracticeJournal &journal, QDate day);
