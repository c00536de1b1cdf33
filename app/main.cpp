#include "app/MainPublic.h"
#include "app/RegionalSettings.h"
#ifdef DHIVORO_TERMINATION_SIGNALS
#include "app/TerminationSignals.h"
#endif

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Regional settings are taken once, now.
    RegionalSettings::setCurrent(RegionalSettings(QLocale::system()));
    SetDecimalSeparator(QString(RegionalSettings::current().decimalSeparator()).toStdString());
#ifdef DHIVORO_TERMINATION_SIGNALS
    QuitOnTerminationSignals(&app);
#endif
    TMainForm MainForm;
    MainForm.show();
    return app.exec();
}
