// Appends practices to a journal over and over until it is killed; the
// journal's test kills it at random moments and checks that the journal never
// holds a torn line that breaks reading.
#include "tapas/PracticeJournal.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: journal_writer FILE PROGRAMME_NAME_LENGTH FIRST_AMOUNT\n");
        return 2;
    }
    const PracticeJournal journal(QString::fromLocal8Bit(argv[1]));
    Practice practice;
    // Every character that needs quoting, and records long enough to span pages.
    practice.programme = QStringLiteral("Tapas, \"de\" vară\r\n") + QString(QString::fromLocal8Bit(argv[2]).toInt(), QLatin1Char('x'));
    practice.exercise = QStringLiteral("NAULI-KRIYA");
    practice.unit = PracticeUnit::Repetitions;
    for (qint64 amount = QString::fromLocal8Bit(argv[3]).toLongLong();; ++amount) {
        practice.at = QDateTime::currentDateTime();
        practice.amount = amount;
        journal.Append(practice);
        if (practice.amount == QString::fromLocal8Bit(argv[3]).toLongLong()) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
