// Saves pictures of the four screens, a few of their states and the reminder
// overlay:
//   dhivoro_screenshots <folder>
#include "app/MainPublic.h"
#include "app/RegionalSettings.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

bool save(TMainForm &form, const QDir &folder, const QString &name)
{
    QApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (form.grab().save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    RegionalSettings::setCurrent(RegionalSettings(QLocale(QLocale::Romanian, QLocale::Romania)));
    QTemporaryDir dataFolder;
    TMainForm form(dataFolder.path());
    form.show();

    bool ok = save(form, folder, QStringLiteral("start-screen"));
    form.LayTapasInfo->show();
    ok = save(form, folder, QStringLiteral("start-screen-editing")) && ok;
    form.LayTapasInfo->hide();

    form.TabControl1->setCurrentWidget(form.AsanaCounterTab);
    ok = save(form, folder, QStringLiteral("session-screen")) && ok;
    form.Counter->hide();
    form.Cronometer->show();
    ok = save(form, folder, QStringLiteral("session-countdown")) && ok;

    form.TabControl1->setCurrentWidget(form.AstroTab);
    ok = save(form, folder, QStringLiteral("astro-screen")) && ok;
    form.LayExtraGeoInfo->show();
    form.Memo1->show();
    ok = save(form, folder, QStringLiteral("astro-inputs")) && ok;
    form.TabControl1->setCurrentWidget(form.HelpTab);
    ok = save(form, folder, QStringLiteral("help-screen")) && ok;
    form.TabControl1->setCurrentWidget(form.StartScreenTab);
    form.LayNoRadioNotification->raise();
    form.LayNoRadioNotification->show();
    ok = save(form, folder, QStringLiteral("reminder-overlay")) && ok;
    return ok ? 0 : 1;
}
