// Writes the user data file from a process of its own. With a details length
// it writes over and over until it is killed (the store's test kills it at
// random moments and checks that the file is never left torn); with a prefix
// and a count it writes that many keys of its own ("<prefix>1", ...) once each,
// beside another writer doing the same.
#include "tapas/IniFile.h"

#include <QLocale>

#include <cstdio>

namespace {

int writeKeys(IniFile &ini, const QString &prefix, int count)
{
    std::puts("ready");
    std::fflush(stdout);
    for (int n = 1; n <= count; ++n)
        ini.WriteInteger(QStringLiteral("Keys"), prefix + QString::number(n), n);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: ini_writer FILE DETAILS_LENGTH | ini_writer FILE PREFIX COUNT\n");
        return 2;
    }
    IniFile ini(QString::fromLocal8Bit(argv[1]), RegionalSettings(QLocale::c()));
    if (argc == 4)
        return writeKeys(ini, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt());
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
