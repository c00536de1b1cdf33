// Appends practices to a journal: over and over until it is killed (the
// journal's test kills it at random moments and checks that the journal never
// holds a torn line that breaks reading), or COUNT of them, exiting with 3 when
// any had to wait.
#include "tapas/PracticeJournal.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: journal_writer FILE PROGRAMME_NAME_LENGTH FIRST_AMOUNT [COUNT]\n");
        return 2;
    }
    PracticeJournal journal(QString::fromLocal8Bit(argv[1]));
    Practice practice;
    // Every character that needs quoting, and records long enough to span pages.
    practice.programme =
        QStringLiteral("Tapas, \"de\" vară\r\n") + QString(QString::fromLocal8Bit(argv[2]).toInt(), QLatin1Char('x'));
    practice.exercise = QStringLiteral("NAULI-KRIYA");
    practice.unit = PracticeUnit::Repetitions;
    const qint64 first = QString::fromLocal8Bit(argv[3]).toLongLong();
    const qint64 count = argc == 5 ? QString::fromLocal8Bit(argv[4]).toLongLong() : -1;
    bool waited = false;
    for (qint64 amount = first; count < 0 || amount < first + count; ++amount) {
        practice.at = QDateTime::currentDateTime();
        practice.amount = amount;
        waited = !journal.Append(practice) || waited;
        if (count < 0 && practice.amount == first) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
    return waited ? 3 : 0;
}
