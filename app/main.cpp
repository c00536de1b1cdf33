#include "app/DataFolder.h"
#include "app/MainPublic.h"
#include "app/RegionalSettings.h"
#include "app/RomanianQtTexts.h"
#include "app/SingleInstance.h"
#include "astro/GeocodingClient.h"
#ifdef DHIVORO_TERMINATION_SIGNALS
#include "app/TerminationSignals.h"
#endif

#include <QApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // Past a file-size limit a write must fail and be reported like any
    // refused write ("Nu se poate scrie în …"), not kill the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication app(argc, argv);
    // Names the user's data folder and ties the window to its desktop entry.
    QApplication::setApplicationName(QStringLiteral("Dhivoro"));
    QApplication::setDesktopFileName(QStringLiteral(DHIVORO_APP_ID));
    RomanianQtTexts qtTexts;
    QCoreApplication::installTranslator(&qtTexts);
    // Regional settings are taken once, now.
    RegionalSettings::setCurrent(RegionalSettings(QLocale::system()));
    SetDecimalSeparator(QString(RegionalSettings::current().decimalSeparator()).toStdString());
#ifdef DHIVORO_TERMINATION_SIGNALS
    QuitOnTerminationSignals(&app);
#endif
    const QString dataFolder = UserDataFolder(QCoreApplication::applicationDirPath());
    // A second start on the same data folder brings the running window forward and ends, writing nothing.
    SingleInstance instance(dataFolder);
    if (!instance.Claim())
        return 0;
    TMainForm MainForm(dataFolder);
    QObject::connect(&instance, &SingleInstance::RaiseRequested, &MainForm, [&MainForm] { BringToFront(&MainForm); });
    MainForm.show();
    // Service settings from the environment that were refused: said where a
    // terminal shows it, and in the window, since a program started from the
    // menu has no terminal.
    if (const QString refusal = GeocodingSettingsRefusal(); !refusal.isEmpty()) {
        std::fprintf(stderr, "Dhivoro: %s\n", qUtf8Printable(refusal));
        MainForm.ShowMessageDialog(refusal, mtWarning, buttonBit(mbOK), mbOK, 0, nullptr);
    }
    return app.exec();
}
