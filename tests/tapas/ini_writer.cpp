// Writes the user data file over and over until it is killed; the store's test
// kills it at random moments and checks that the file is never left torn.
#include "tapas/IniFile.h"

#include <QLocale>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: ini_writer FILE DETAILS_LENGTH\n");
        return 2;
    }
    IniFile ini(QString::fromLocal8Bit(argv[1]), RegionalSettings(QLocale::c()));
    const QString details = QString(QString::fromLocal8Bit(argv[2]).toInt(), QLatin1Char('x'));
    for (qint32 step = 1;; ++step) {
        ini.WriteInteger(QStringLiteral("Current"), QStringLiteral("Contor"), step);
        ini.WriteTime(QStringLiteral("Current"), QStringLiteral("Cronometer"), (step % 86400) / 86400.0);
        ini.WriteString(QStringLiteral("TapasName___Yoga"), QStringLiteral("Details"), details + QString::number(step));
        ini.WriteInteger(QStringLiteral("TapasAsanas_Yoga"), QStringLiteral("NAULI-KRIYA   "), step);
        if (step == 1) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
