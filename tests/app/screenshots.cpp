// Saves pictures of the four screens, a few of their states, the reminder
// overlay and the programme editor (run on a real display, e.g. under Xvfb):
//   dhivoro_screenshots <folder>
#include "app/Controls.h"
#include "app/MainPublic.h"
#include "app/RegionalSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdio>

namespace {

void click(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::qWait(50);
}

void chooseExercise(TMainForm &form, int row)
{
    click(form.ListBox1->viewport(), form.ListBox1->visualItemRect(form.ListBox1->item(row)).center());
}

void applyValue(TMainForm &form, int value)
{
    form.SpinBox1->setFocus();
    QTest::keyClick(form.SpinBox1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.SpinBox1, QString::number(value));
    click(form.SbSetEditorValue, form.SbSetEditorValue->rect().center());
}

bool save(TMainForm &form, const QDir &folder, const QString &name)
{
    QTest::qWait(100);
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (form.grab().save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A named programme on its twelfth day, made current at the last run, with
// some of today's practice in the journal.
bool prepareProgramme(const QDir &data)
{
    const QDate today = QDate::currentDate();
    const QDate start = today.addDays(-11);
    const auto date = [](QDate day) { return day.toString(QStringLiteral("dd.MM.yyyy")).toUtf8(); };
    const QByteArray now = QDateTime::currentDateTime().toOffsetFromUtc(QDateTime::currentDateTime().offsetFromUtc())
                               .toString(Qt::ISODate).toUtf8();
    const QByteArray yesterday = today.addDays(-1).toString(Qt::ISODate).toUtf8() + "T07:00:00";
    return writeFile(data.filePath(QStringLiteral("user.data")),
                     "[Current]\r\nTapas=Tapasul de primăvară\r\n"
                     "[TapasName___Tapasul de primăvară]\r\nStartDate=" + date(start) + "\r\nEndDate="
                         + date(start.addDays(40)) + "\r\nDetails=Dimineața, înainte de răsărit\r\n"
                     "[TapasAsanas_Tapasul de primăvară]\r\nPADAHASTASANA   =15\r\nTALASANA   =10\r\n"
                     "UDDHIYANA BANDHA  =20\r\nNAULI-KRIYA   =30\r\nBHUJANGASANA   =5\r\n")
        && writeFile(data.filePath(QStringLiteral("journal.csv")),
                     "Data și ora,Tapas,Exercițiu,Cantitate,Unitate\r\n"
                     + yesterday + ",Tapasul de primăvară,PADAHASTASANA,15,min\r\n"
                     + now + ",Tapasul de primăvară,PADAHASTASANA,7,min\r\n"
                     + now + ",Tapasul de primăvară,NAULI-KRIYA,12,rep\r\n"
                     + now + ",Tapasul de primăvară,VIRASANA,5,min\r\n"
                     + now + ",Tapasul de primăvară,UDDHIYANA BANDHA,20,rep\r\n");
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
    click(form.SpeedButton9, form.SpeedButton9->rect().center());
    ok = save(form, folder, QStringLiteral("astro-inputs")) && ok;
    click(form.Button5, form.Button5->rect().center());
    ok = save(form, folder, QStringLiteral("astro-report")) && ok;
    form.TabControl1->setCurrentWidget(form.HelpTab);
    ok = save(form, folder, QStringLiteral("help-screen")) && ok;
    form.TabControl1->setCurrentWidget(form.StartScreenTab);
    form.LayNoRadioNotification->raise();
    form.LayNoRadioNotification->show();
    ok = save(form, folder, QStringLiteral("reminder-overlay")) && ok;
    form.LayNoRadioNotification->hide();

    // The programme editor: the planned-value editor open in an exercise, then
    // an exercise carrying its planned value and mark.
    click(form.SbChangeTapas, form.SbChangeTapas->rect().center());
    chooseExercise(form, 1);
    applyValue(form, 15);
    chooseExercise(form, 3);
    ok = save(form, folder, QStringLiteral("tapas-edit-mode")) && ok;
    applyValue(form, 30);
    click(form.SbChangeTapas, form.SbChangeTapas->rect().center());
    ok = save(form, folder, QStringLiteral("tapas-planned-value")) && ok;

    // Keyboard only: the current exercise, then the reminder's button and the
    // session screen's start button with their focus marks.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        std::fprintf(stderr, "the window did not become active; the focus marks may be missing\n");
    form.ListBox1->setFocus(Qt::TabFocusReason);
    for (int n = 0; n < 5; ++n)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ok = save(form, folder, QStringLiteral("keyboard-list-focus")) && ok;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ok = save(form, folder, QStringLiteral("keyboard-reminder-focus")) && ok;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const QWidget *startButton = form.TxtBtnStartStop;
    for (int n = 0; n < 20 && QApplication::focusWidget() != startButton; ++n)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ok = save(form, folder, QStringLiteral("keyboard-session-focus")) && ok;

    // A named programme restored at start-up: its progress, edit mode, the filters.
    QTemporaryDir programmeFolder;
    if (!prepareProgramme(QDir(programmeFolder.path()))) {
        std::fprintf(stderr, "cannot prepare the programme's files\n");
        return 1;
    }
    TMainForm named(programmeFolder.path());
    named.show();
    ok = save(named, folder, QStringLiteral("tapas-progress")) && ok;
    click(named.SbChangeTapas, named.SbChangeTapas->rect().center());
    ok = save(named, folder, QStringLiteral("tapas-named")) && ok;
    click(named.SbChangeTapas, named.SbChangeTapas->rect().center());
    const auto tick = [&](QCheckBox *box) { click(box, QPoint(8, box->height() / 2)); };
    tick(named.CbShowOnlyTapas);
    ok = save(named, folder, QStringLiteral("filter-programme")) && ok;
    tick(named.CheckBox2);
    ok = save(named, folder, QStringLiteral("filter-both")) && ok;
    tick(named.CbShowOnlyTapas);
    ok = save(named, folder, QStringLiteral("filter-practised")) && ok;

    // A count kept for years, as large as it goes, as the data file brings it back.
    QTemporaryDir countFolder;
    QFile data(QDir(countFolder.path()).filePath(QStringLiteral("user.data")));
    ok = data.open(QIODevice::WriteOnly) && data.write("[Current]\r\nContor=2147483647\r\n") > 0 && ok;
    data.close();
    TMainForm counted(countFolder.path());
    counted.show();
    counted.TabControl1->setCurrentWidget(counted.AsanaCounterTab);
    ok = save(counted, folder, QStringLiteral("session-large-count")) && ok;
    return ok ? 0 : 1;
}
