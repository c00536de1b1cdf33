#include "app/MainPublic.h"
#include "app/RegionalSettings.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Regional settings are taken once, now.
    RegionalSettings::setCurrent(RegionalSettings(QLocale::system()));
    SetDecimalSeparator(QString(RegionalSettings::current().decimalSeparator()).toStdString());
    TMainForm MainForm;
    MainForm.show();
    return app.exec();
}
