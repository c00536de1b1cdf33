// Saves pictures of the four screens, a few of their states, the reminder
// overlay and the programme editor (run on a real display, e.g. under Xvfb):
//   dhivoro_screenshots <folder>
#include "app/Controls.h"
#include "app/MainPublic.h"
#include "app/RegionalSettings.h"
#include "app/ScreenStack.h"
#include "astro/RememberedPlace.h"
#include "astro/SunQuery.h"
#include "tapas/IniFile.h"
#include "tapas/ProgrammeCalendar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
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

// The window with a box or menu of its own drawn over it where it shows, or
// centred on it when placed by the window system.
bool saveWithPopup(TMainForm &form, QWidget *popup, const QDir &folder, const QString &name, bool centred)
{
    QTest::qWait(100);
    QPixmap picture = form.grab();
    const QPixmap over = popup->grab();
    const QPoint at = centred ? QPoint((picture.width() - over.width()) / 2, (picture.height() - over.height()) / 2)
                              : form.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0)));
    QPainter painter(&picture);
    painter.drawPixmap(at, over);
    painter.end();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (picture.save(path))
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
    const QByteArray now = QDateTime::currentDateTime()
                               .toOffsetFromUtc(QDateTime::currentDateTime().offsetFromUtc())
                               .toString(Qt::ISODate)
                               .toUtf8();
    const QByteArray yesterday = today.addDays(-1).toString(Qt::ISODate).toUtf8() + "T07:00:00";
    return writeFile(data.filePath(QStringLiteral("user.data")),
                     "[Current]\r\nTapas=Tapasul de primăvară\r\n"
                     "[TapasName___Tapasul de primăvară]\r\nStartDate="
                         + date(start) + "\r\nEndDate=" + date(start.addDays(40))
                         + "\r\nDetails=Dimineața, înainte de răsărit\r\n"
                           "[TapasAsanas_Tapasul de primăvară]\r\nPADAHASTASANA   =15\r\nTALASANA   =10\r\n"
                           "UDDHIYANA BANDHA  =20\r\nNAULI-KRIYA   =30\r\nBHUJANGASANA   =5\r\n")
           && writeFile(data.filePath(QStringLiteral("journal.csv")),
                        "Data și ora,Tapas,Exercițiu,Cantitate,Unitate\r\n" + yesterday
                            + ",Tapasul de primăvară,PADAHASTASANA,15,min\r\n" + now
                            + ",Tapasul de primăvară,PADAHASTASANA,7,min\r\n" + now
                            + ",Tapasul de primăvară,NAULI-KRIYA,12,rep\r\n" + now
                            + ",Tapasul de primăvară,VIRASANA,5,min\r\n" + now
                            + ",Tapasul de primăvară,UDDHIYANA BANDHA,20,rep\r\n");
}

// A programme of the given days from start, with its journal: every day up to
// yesterday kept but for the missed and partial ones, today begun.
bool prepareHistory(const QDir &data, QDate start, int days, const QList<int> &missed, const QList<int> &partial)
{
    const auto date = [](QDate day) { return day.toString(QStringLiteral("dd.MM.yyyy")).toUtf8(); };
    const QDate today = QDate::currentDate();
    QByteArray journal = "Data și ora,Tapas,Exercițiu,Cantitate,Unitate\r\n";
    for (QDate day = start; day <= today && day < start.addDays(days); day = day.addDays(1)) {
        const int index = int(start.daysTo(day));
        if (missed.contains(index))
            continue;
        const QByteArray at = day.toString(Qt::ISODate).toUtf8();
        journal += at + "T06:10:00,Tapasul de iarnă,PADAHASTASANA," + QByteArray::number(15 + index % 4) + ",min\r\n";
        if (partial.contains(index) || day == today)
            continue;
        journal += at + "T06:30:00,Tapasul de iarnă,TALASANA," + QByteArray::number(10 + index % 3 * 2) + ",min\r\n";
        journal += at + "T06:45:00,Tapasul de iarnă,NAULI-KRIYA,30,rep\r\n";
    }
    return writeFile(data.filePath(QStringLiteral("user.data")),
                     "[Current]\r\nTapas=Tapasul de iarnă\r\n"
                     "[TapasName___Tapasul de iarnă]\r\nStartDate="
                         + date(start) + "\r\nEndDate=" + date(start.addDays(days))
                         + "\r\n"
                           "[TapasAsanas_Tapasul de iarnă]\r\nPADAHASTASANA   =15\r\nTALASANA   =10\r\n"
                           "NAULI-KRIYA   =30\r\n")
           && writeFile(data.filePath(QStringLiteral("journal.csv")), journal);
}

// The progress screen of a programme prepared by prepareHistory.
bool saveProgress(const QDir &folder, const QString &name, QDate start, int days, const QList<int> &missed,
                  const QList<int> &partial, const QString &focusedName = QString())
{
    QTemporaryDir data;
    if (!prepareHistory(QDir(data.path()), start, days, missed, partial)) {
        std::fprintf(stderr, "cannot prepare the programme's files\n");
        return false;
    }
    TMainForm form(data.path());
    form.show();
    form.ShowProgressScreen();
    bool ok = save(form, folder, name);
    if (focusedName.isEmpty())
        return ok;
    // The keyboard on the calendar: two days back from today.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        std::fprintf(stderr, "the window did not become active; the focus marks may be missing\n");
    form.CalProgramme->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    return save(form, folder, focusedName) && ok;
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

    // The start-up place name has come, or the service has been found away.
    if (!QTest::qWaitFor([&form] { return !form.SunQuery1->PlaceRequestPending(); }, 130000))
        std::fprintf(stderr, "the start-up place request did not end\n");
    form.TabControl1->setCurrentWidget(form.AstroTab);
    ok = save(form, folder, QStringLiteral("astro-screen")) && ok;
    click(form.SpeedButton9, form.SpeedButton9->rect().center());
    ok = save(form, folder, QStringLiteral("astro-inputs")) && ok;
    click(form.Button5, form.Button5->rect().center());
    ok = save(form, folder, QStringLiteral("astro-report")) && ok;
    // December: the declination south of the equator, with its sign.
    form.DEDate->setDate(QDate(2026, 12, 13));
    form.Memo1->moveCursor(QTextCursor::End);
    form.Memo1->find(QStringLiteral("Declination:"), QTextDocument::FindBackward);
    form.Memo1->ensureCursorVisible();
    ok = save(form, folder, QStringLiteral("astro-report-december")) && ok;
    // A place search under way: held back, so that it stays under way.
    form.SunQuery1->HoldPlaceRequests(true);
    click(form.EdSearchForCity, form.EdSearchForCity->rect().center());
    QTest::keyClick(form.EdSearchForCity, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.EdSearchForCity, QStringLiteral("Sibiu"));
    QTest::keyClick(form.EdSearchForCity, Qt::Key_Return);
    ok = save(form, folder, QStringLiteral("astro-searching")) && ok;
    form.SunQuery1->CancelPlaceRequest();
    form.SunQuery1->HoldPlaceRequests(false);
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

    // The start screen's menu, the question before a programme is deleted, and
    // a new programme as it starts.
    TMainForm menuForm(programmeFolder.path());
    menuForm.show();
    click(menuForm.SpeedButton1, menuForm.SpeedButton1->rect().center());
    ok = saveWithPopup(menuForm, menuForm.MainMenu, folder, QStringLiteral("menu"), false) && ok;
    click(menuForm.MainMenu, menuForm.MainMenu->actionGeometry(menuForm.ActDeleteTapas).center());
    if (auto *question = menuForm.findChild<QMessageBox *>(QStringLiteral("DeleteTapasQuestion"))) {
        ok = saveWithPopup(menuForm, question, folder, QStringLiteral("delete-question"), true) && ok;
        question->button(QMessageBox::No)->click();
    } else {
        std::fprintf(stderr, "the delete question did not open\n");
        ok = false;
    }
    QTest::qWait(50);
    click(menuForm.SpeedButton1, menuForm.SpeedButton1->rect().center());
    click(menuForm.MainMenu, menuForm.MainMenu->actionGeometry(menuForm.ActNewTapas).center());
    ok = save(menuForm, folder, QStringLiteral("new-programme")) && ok;
    menuForm.close();

    // A count kept for years, as large as it goes, as the data file brings it back.
    QTemporaryDir countFolder;
    QFile data(QDir(countFolder.path()).filePath(QStringLiteral("user.data")));
    ok = data.open(QIODevice::WriteOnly) && data.write("[Current]\r\nContor=2147483647\r\n") > 0 && ok;
    data.close();
    TMainForm counted(countFolder.path());
    counted.show();
    counted.TabControl1->setCurrentWidget(counted.AsanaCounterTab);
    ok = save(counted, folder, QStringLiteral("session-large-count")) && ok;

    // The progress screen: none current, a programme half done with a missed
    // day, one finished.
    form.ShowProgressScreen();
    ok = save(form, folder, QStringLiteral("progress-none")) && ok;
    const QDate today = QDate::currentDate();
    ok = saveProgress(folder, QStringLiteral("progress-half-done"), today.addDays(-10), 20, {4}, {7},
                      QStringLiteral("progress-keyboard"))
         && ok;
    ok = saveProgress(folder, QStringLiteral("progress-finished"), today.addDays(-30), 21, {9}, {15}) && ok;
    // The daily reminder's settings over the programme's window, on, before sunrise.
    named.Ini->WriteString(QStringLiteral("Reminder"), QStringLiteral("Enabled"), QStringLiteral("1"));
    named.ShowReminderSettings();
    ok = save(named, folder, QStringLiteral("reminder-settings")) && ok;
    // Near the pole, where for months the sun does not rise: the clock time stands in.
    RememberedPlace north = RememberedPlace::Defaults();
    north.latitude = 89.5;
    north.Save(*counted.Ini);
    counted.Ini->WriteString(QStringLiteral("Reminder"), QStringLiteral("Enabled"), QStringLiteral("1"));
    counted.ShowReminderSettings();
    ok = save(counted, folder, QStringLiteral("reminder-settings-no-sunrise")) && ok;
    return ok ? 0 : 1;
}
