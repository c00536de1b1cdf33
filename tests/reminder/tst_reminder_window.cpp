/*
 * Drives the main window's daily reminder page by keyboard and checks what reaches the data file,
 * the autostart entry, screen readers and the separate reminder process. initTestCase starts one
 * private session bus and exports its address and a temporary configuration folder, so every
 * window and every process it starts inherits both. cleanup runs after each test function: it
 * kills the reminder of every folder listed in m_folders and removes the autostart entry, so each
 * test must list a folder before anything can fail. The reminder program is run from beside the
 * test binary, and its output is seen either as calls recorded by NotificationStandIn or as
 * message boxes in the window.
 */
#include "PrivateBus.h"
#include "ReminderFixtures.h"
#include "TestFiles.h"
#include "WindowDriver.h"
#include "app/ScreenStack.h"
#include "reminder/AutostartEntry.h"
#include "reminder/GivenDay.h"
#include "reminder/ReminderFiles.h"
#include "reminder/ReminderPreview.h"
#include "reminder/ReminderSwitch.h"
#include "reminder/ReminderText.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimeZone>

#include <csignal>
#include <sys/types.h>

namespace {

// Finds the settings page by object name. The result is null once the page has been deleted, so
// callers count both null and hidden as closed.
QWidget *page(const WindowDriver &window)
{
    return window.control(QStringLiteral("ReminderSettingsPage"));
}

} // namespace

// Qt Test runs each private slot as a test function. initTestCase runs once before all of them and
// cleanup runs after each one. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestReminderWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pageKeepsTheKeyboardAndEscapeLeavesNothing();
    void keysThatLeaveThePageGoNoFurther_data();
    void keysThatLeaveThePageGoNoFurther();
    void controlsNamedForScreenReaders_data();
    void controlsNamedForScreenReaders();
    void settingsSavedFromTheKeyboard();
    void previewFollowsTheControls();
    void undeliveredReminderShownByTheOpenWindow_data();
    void undeliveredReminderShownByTheOpenWindow();
    void withoutANotificationServiceTheOpenWindowShowsIt();
    void switchedOnTheReminderRunsWithTheWindowClosed();
    void chosenNotificationStartsTheWindowBesideTheReminder();

private:
    // Held for the whole run, because its address stays exported in the environment after
    // initTestCase.
    std::unique_ptr<PrivateBus> m_bus;
    // Exported as XDG_CONFIG_HOME. It is removed only when the test object is destroyed.
    QTemporaryDir m_config;
    // Data folders whose reminder process cleanup kills. A test appends a folder right after
    // creating it, so a failed check cannot leave a process running.
    QStringList m_folders;
};

void TestReminderWindow::initTestCase()
{
    UseOfflineWindowSettings();
    m_bus = std::make_unique<PrivateBus>();
    // A failure here aborts the whole run, since no test can work without the bus.
    QVERIFY2(m_bus->isRunning(), "dbus-daemon did not start");
    // What the window starts gets the test's bus and configuration folder.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
    // Set before any WindowDriver exists, so the windows and the processes they start read these
    // values.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
}

void TestReminderWindow::cleanup()
{
    // No reminder outlives its test.
    for (const QString &folder : std::as_const(m_folders)) {
        // A zero pid means no reminder runs. kill(0, ...) would signal the whole process group,
        // the test included, so the check is needed.
        if (const qint64 pid = RunningReminder(folder))
            ::kill(pid_t(pid), SIGKILL);
    }
    m_folders.clear();
    // Later tests assert that no entry exists, so one left by a failed test must not leak into
    // them.
    QFile::remove(AutostartEntryPath());
}

void TestReminderWindow::pageKeepsTheKeyboardAndEscapeLeavesNothing()
{
    // The data file holds only a [Current] section with CRLF line ends. Keeping its bytes lets the
    // test prove that leaving the page wrote nothing, byte for byte.
    WindowDriver window(QByteArray("[Current]\r\nContor=3\r\n"));
    const QByteArray before = window.fileBytes();
    window.chooseFromMenu(window->ActReminder);
    QVERIFY(page(window) && page(window)->isVisible());
    auto *enabled = window.control<QCheckBox>(QStringLiteral("ReminderEnabled"));
    // The page gives the first focus to the on/off switch, which later tests rely on when they
    // press Space without tabbing.
    QCOMPARE(QApplication::focusWidget(), enabled);

    // Tab goes round the page's own controls only.
    WindowDriver::press(Qt::Key_Space);
    // This change must be discarded by the Escape below.
    QVERIFY(enabled->isChecked());
    const QList<QWidget *> cycle = WindowDriver::tabCycle();
    // Every widget Tab reaches must lie inside the page, so focus can never slip into the window
    // behind it.
    QVERIFY(cycle.size() >= 5);
    for (QWidget *widget : cycle)
        QVERIFY2(page(window)->isAncestorOf(widget), qPrintable(widget->objectName()));
    QVERIFY(cycle.contains(window.control(QStringLiteral("ReminderSave"))));
    QVERIFY(cycle.contains(window.control(QStringLiteral("ReminderMinutes"))));

    WindowDriver::press(Qt::Key_Escape);
    QVERIFY(!page(window) || !page(window)->isVisible());
    QCOMPARE(window.fileBytes(), before);
    QVERIFY(!QFile::exists(AutostartEntryPath()));
    // The window's controls are back within reach.
    QVERIFY(window->TabControl1->isEnabled());
    // Right after closing, the page may only be hidden. After a short wait it must be gone
    // entirely.
    QTest::qWait(50);
    QVERIFY(!page(window));

    // The back key closes the page, and goes no further: the start screen stays,
    // no question of leaving.
    window.chooseFromMenu(window->ActReminder);
    // The screen under the page, compared after the back key to show it did not navigate further.
    QWidget *screen = window.page();
    WindowDriver::back();
    QVERIFY(!page(window) || !page(window)->isVisible());
    QCOMPARE(window.page(), screen);
    // An empty list shows the back key raised no box, such as a question about leaving the
    // program.
    QVERIFY(window.messageBoxes().isEmpty());
}

void TestReminderWindow::keysThatLeaveThePageGoNoFurther_data()
{
    QTest::addColumn<QString>("focus"); // given the focus by Tab first; empty: where the page puts it
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << QString() << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Alt+Left") << QString() << int(Qt::Key_Left) << int(Qt::AltModifier);
    // Key_Back pressed with the minutes spin box focused, not the switch.
    QTest::newRow("back key in an editor") << "ReminderMinutes" << int(Qt::Key_Back) << int(Qt::NoModifier);
    // Enter on the cancel button must discard, like the other ways out.
    QTest::newRow("Enter on Renunță") << "ReminderCancel" << int(Qt::Key_Return) << int(Qt::NoModifier);
}

void TestReminderWindow::keysThatLeaveThePageGoNoFurther()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    WindowDriver window(QByteArray("[Current]\r\nContor=3\r\n"));
    const QByteArray before = window.fileBytes();
    window.chooseFromMenu(window->ActReminder);
    QWidget *screen = window.page();
    // Switched on, a change that leaving must not keep.
    WindowDriver::press(Qt::Key_Space);
    // An empty focus leaves the switch focused, where the page puts it.
    if (!focus.isEmpty())
        QVERIFY(WindowDriver::tabTo(window.control(focus)));

    // The data columns hold ints, so they are cast back to the Qt key and modifier types.
    WindowDriver::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QVERIFY(!page(window) || !page(window)->isVisible());
    // The key closed the page and nothing else: the screen behind stays, no
    // question of leaving the program.
    QCOMPARE(window.page(), screen);
    QVERIFY(window.messageBoxes().isEmpty());
    // An unchanged file shows that the switch turned on before leaving was not kept.
    QCOMPARE(window.fileBytes(), before);
    QVERIFY(!QFile::exists(AutostartEntryPath()));
}

void TestReminderWindow::controlsNamedForScreenReaders_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    // The accessible name must match these Romanian texts exactly, and the role must match the
    // kind of control.
    QTest::newRow("switch") << "ReminderEnabled" << QAccessible::CheckBox << "Amintirea zilnică este pornită";
    QTest::newRow("sunrise") << "ReminderAtSunrise" << QAccessible::RadioButton << "Față de răsărit";
    QTest::newRow("minutes") << "ReminderMinutes" << QAccessible::SpinBox << "Minute față de răsărit";
    QTest::newRow("clock time") << "ReminderAtClock" << QAccessible::RadioButton << "La o oră fixă";
    // QTimeEdit derives from QAbstractSpinBox, so it reports the SpinBox role.
    QTest::newRow("clock") << "ReminderClock" << QAccessible::SpinBox << "Ora amintirii";
    QTest::newRow("save") << "ReminderSave" << QAccessible::Button << "Salvează";
    QTest::newRow("cancel") << "ReminderCancel" << QAccessible::Button << "Renunță";
}

void TestReminderWindow::controlsNamedForScreenReaders()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    WindowDriver window;
    window.chooseFromMenu(window->ActReminder);
    QWidget *widget = window.control(control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // StrongFocus includes the TabFocus bit, so this checks that each control can be reached by
    // Tab.
    QVERIFY(widget->focusPolicy() & Qt::TabFocus);
}

void TestReminderWindow::settingsSavedFromTheKeyboard()
{
    WindowDriver window(QByteArray("[Current]\r\nContor=3\r\n"));
    window.chooseFromMenu(window->ActReminder);
    auto *minutes = window.control<QSpinBox>(QStringLiteral("ReminderMinutes"));
    QVERIFY(WindowDriver::tabTo(minutes));
    // Ctrl+A selects the spin box text so the typed value replaces it rather than adding to it.
    WindowDriver::press(Qt::Key_A, Qt::ControlModifier);
    WindowDriver::type(QStringLiteral("-48"));
    // Enter in an editor saves.
    WindowDriver::press(Qt::Key_Return);
    QVERIFY(!page(window) || !page(window)->isVisible());
    // The switch was never touched, so Enabled stays 0. At and Clock keep their defaults, sunrise
    // and 05:00.
    QCOMPARE(window.stored(QStringLiteral("Reminder"), QStringLiteral("Enabled")), QStringLiteral("0"));
    QCOMPARE(window.stored(QStringLiteral("Reminder"), QStringLiteral("At")), QStringLiteral("sunrise"));
    QCOMPARE(window.stored(QStringLiteral("Reminder"), QStringLiteral("Minutes")), QStringLiteral("-48"));
    QCOMPARE(window.stored(QStringLiteral("Reminder"), QStringLiteral("Clock")), QStringLiteral("05:00"));
    // Off: no entry, no process.
    QVERIFY(!QFile::exists(AutostartEntryPath()));
    // Zero means no reminder process runs for this folder.
    QCOMPARE(RunningReminder(window.folder()), 0);

    // The page opens on what is stored; the clock by arrow keys.
    QTest::qWait(50);
    // After the wait above, the page is built anew, so its values come from the file rather than
    // from the old widgets.
    window.chooseFromMenu(window->ActReminder);
    QCOMPARE(window.control<QSpinBox>(QStringLiteral("ReminderMinutes"))->value(), -48);
    auto *atClock = window.control<QRadioButton>(QStringLiteral("ReminderAtClock"));
    QVERIFY(WindowDriver::tabTo(window.control(QStringLiteral("ReminderAtSunrise"))));
    // Down on a checked radio button moves the check to the next button in its group, here from
    // sunrise to clock time.
    WindowDriver::press(Qt::Key_Down);
    QVERIFY(atClock->isChecked());
    auto *clock = window.control<QTimeEdit>(QStringLiteral("ReminderClock"));
    QVERIFY(WindowDriver::tabTo(clock));
    // Up steps the hour section of the time edit, taking 05:00 to 06:00.
    WindowDriver::press(Qt::Key_Up);
    QCOMPARE(clock->time(), QTime(6, 0));
    QVERIFY(WindowDriver::tabTo(window.control(QStringLiteral("ReminderSave"))));
    // Space on the focused Save button clicks it.
    WindowDriver::press(Qt::Key_Space);
    QCOMPARE(window.stored(QStringLiteral("Reminder"), QStringLiteral("At")), QStringLiteral("clock"));
    QCOMPARE(window.stored(QStringLiteral("Reminder"), QStringLiteral("Clock")), QStringLiteral("06:00"));
}

void TestReminderWindow::previewFollowsTheControls()
{
    WindowDriver window;
    window.chooseFromMenu(window->ActReminder);
    auto *preview = window.control<QLabel>(QStringLiteral("ReminderPreview"));
    QCOMPARE(preview->text(), QStringLiteral("Amintirea zilnică este oprită."));
    auto *minutes = window.control<QSpinBox>(QStringLiteral("ReminderMinutes"));
    WindowDriver::press(Qt::Key_Space);

    // Mirrors the controls step by step. expected runs the same ReminderPreview function with
    // default place, today's date and the system time zone, so the test checks the wiring rather
    // than the wording.
    ReminderSettings settings;
    settings.enabled = true;
    const auto expected = [&settings] {
        return ReminderPreview(settings, RememberedPlace::Defaults(), QDate::currentDate(),
                               QTimeZone::systemTimeZone());
    };
    QCOMPARE(preview->text(), expected());
    QVERIFY(WindowDriver::tabTo(minutes));
    WindowDriver::press(Qt::Key_Up);
    // One Up press leaves the spin box at -95, and settings is brought to match.
    settings.minutes = -95;
    QCOMPARE(preview->text(), expected());

    // At a clock time the minutes from sunrise are out of use.
    QVERIFY(WindowDriver::tabTo(window.control(QStringLiteral("ReminderAtSunrise"))));
    WindowDriver::press(Qt::Key_Down);
    // Choosing clock time disables the minutes box.
    QVERIFY(!minutes->isEnabled());
    settings.at = ReminderSettings::At::Clock;
    QCOMPARE(preview->text(), expected());
}

void TestReminderWindow::undeliveredReminderShownByTheOpenWindow_data()
{
    QTest::addColumn<int>("ageMinutes");
    QTest::addColumn<bool>("shown");

    // The rows straddle a 30-minute age: 29 minutes is still shown, 31 is not.
    QTest::newRow("just now") << 0 << true;
    QTest::newRow("29 minutes ago") << 29 << true;
    QTest::newRow("31 minutes ago") << 31 << false;
}

void TestReminderWindow::undeliveredReminderShownByTheOpenWindow()
{
    QFETCH(int, ageMinutes);
    QFETCH(bool, shown);

    WindowDriver window;
    // The file the window watches for a reminder it should show itself.
    const QString path = ReminderFiles::ForWindow(window.folder());
    // Written aside and moved in, as the reminder's atomic write does.
    const QString aside = window.path(QStringLiteral("aside"));
    writeBytes(aside, "Ziua 12 din 40 — rămas azi: NAULI-KRIYA 30");
    QFile file(aside);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * ageMinutes), QFileDevice::FileModificationTime));
    file.close();
    // The rename makes the file appear complete at once, so the window never reads a half-written
    // text.
    QVERIFY(QFile::rename(aside, path));

    // The window removes the file in every row, shown or not. The 100 ms wait then lets any box
    // appear before the texts are read.
    QTRY_VERIFY(!QFile::exists(path));
    QTest::qWait(100);
    const QStringList texts = window.messageBoxTexts();
    if (shown)
        QCOMPARE(texts, QStringList{QStringLiteral("Ziua 12 din 40 — rămas azi: NAULI-KRIYA 30")});
    else
        QVERIFY(texts.isEmpty());
}

void TestReminderWindow::withoutANotificationServiceTheOpenWindowShowsIt()
{
    // The bus answers, but nothing on it shows notifications.
    QTemporaryDir folder;
    // Listed before the reminder starts, so cleanup kills it even if a check below fails.
    m_folders << folder.path();
    writeBytes(QDir(folder.path()).filePath(QStringLiteral("user.data")), DueReminderSettings(true));
    WindowDriver window(folder.path());
    QProcess reminder;
    // The reminder program built beside the test binary, given the data folder as its only
    // argument.
    reminder.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("dhivoro-reminder")),
                   {folder.path()});
    QVERIFY(reminder.waitForStarted(5000));
    // Without a notification service on the bus, the window shows the body in a message box within
    // ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(window.messageBoxTexts(), QStringList{PlainReminderBody()}, 10000);
    // The window consumed the hand-off file.
    QVERIFY(!QFile::exists(ReminderFiles::ForWindow(folder.path())));
    // Said once, where a terminal shows it; the process goes on.
    QTest::qWait(300);
    QCOMPARE(reminder.state(), QProcess::Running);
    const QString said = QString::fromUtf8(reminder.readAllStandardError());
    // The extra 300 ms would let a repeated message show up, yet it must appear exactly once. The
    // next check requires it to name the missing D-Bus service.
    QCOMPARE(said.count(QStringLiteral("amintirea zilnică nu poate fi arătată pe ecran")), 1);
    QVERIFY2(said.contains(QLatin1String("org.freedesktop.Notifications")), qPrintable(said));
    reminder.kill();
    reminder.waitForFinished(5000);
}

void TestReminderWindow::switchedOnTheReminderRunsWithTheWindowClosed()
{
    // Registers on its own connection to the private bus and records each notification call it
    // receives.
    NotificationStandIn service(m_bus->connect(QStringLiteral("service")));
    QVERIFY(service.isRegistered());
    QTemporaryDir folder;
    m_folders << folder.path();
    writeBytes(QDir(folder.path()).filePath(QStringLiteral("user.data")), DueReminderSettings(false));

    // Held by pointer so the window can be destroyed mid-test and a new one made on the same
    // folder later.
    auto window = std::make_unique<WindowDriver>(folder.path());
    window->chooseFromMenu((*window)->ActReminder);
    WindowDriver::press(Qt::Key_Space); // the switch has the focus
    QVERIFY(WindowDriver::tabTo(window->control(QStringLiteral("ReminderSave"))));
    WindowDriver::press(Qt::Key_Space);
    QCOMPARE(window->stored(QStringLiteral("Reminder"), QStringLiteral("Enabled")), QStringLiteral("1"));

    // The entry that starts it at login, valid for the desktops.
    QVERIFY(QFile::exists(AutostartEntryPath()));
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {AutostartEntryPath()});
    // Relies on desktop-file-validate being installed. For a valid entry it prints nothing and
    // exits with code 0.
    QVERIFY(validate.waitForFinished(10000));
    QCOMPARE(validate.readAll(), QByteArray());
    QCOMPARE(validate.exitCode(), 0);

    // Started at once; the window closes, the reminder comes all the same.
    QTRY_VERIFY_WITH_TIMEOUT(RunningReminder(folder.path()) != 0, 10000);
    window->close();
    // Destroying the window must not stop the reminder, which still sends its notification below.
    window.reset();
    QTRY_COMPARE_WITH_TIMEOUT(service.calls.size(), 1, 10000);
    QCOMPARE(service.calls.first().appName, QStringLiteral("Dhivoro"));
    QCOMPARE(service.calls.first().summary, QStringLiteral("Dhivoro"));
    QCOMPARE(service.calls.first().body, PlainReminderBody());

    // As at the next login: the entry's Exec line starts it again; the day's
    // reminder is not repeated, until the record of it is gone.
    ::kill(pid_t(RunningReminder(folder.path())), SIGTERM);
    QTRY_COMPARE_WITH_TIMEOUT(RunningReminder(folder.path()), 0, 5000);
    // The Exec line must split into exactly two words: the program and the data folder as an
    // absolute path.
    const QStringList words = ExecWords(DesktopEntryExec(QString::fromUtf8(readBytes(AutostartEntryPath()))));
    QCOMPARE(words.size(), 2);
    QCOMPARE(words.at(1), QFileInfo(folder.path()).absoluteFilePath());
    QProcess atLogin;
    atLogin.setProcessChannelMode(QProcess::ForwardedChannels);
    atLogin.start(words.first(), words.mid(1));
    QVERIFY(atLogin.waitForStarted(5000));
    // A full second passes with the count still 1, because the GivenDay record marks today's
    // reminder as already given.
    QTest::qWait(1000);
    QCOMPARE(service.calls.size(), 1);
    atLogin.kill();
    atLogin.waitForFinished(5000);
    // Without the record, the next start gives the day's reminder again.
    QFile::remove(ReminderFiles::GivenDay(folder.path()));
    atLogin.start(words.first(), words.mid(1));
    QVERIFY(atLogin.waitForStarted(5000));
    QTRY_COMPARE_WITH_TIMEOUT(service.calls.size(), 2, 10000);

    // A second one for the same folder ends at once, however long the first has run.
    QFile lockFile(ReminderFiles::Lock(folder.path()));
    QVERIFY(lockFile.open(QIODevice::ReadWrite));
    // Backdated two days, so the second start cannot treat the lock as stale because of its age.
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    lockFile.close();
    QProcess second;
    second.start(words.first(), words.mid(1));
    QVERIFY(second.waitForFinished(5000));
    // The second process ends by itself with code 0. The first keeps running and stays the one
    // found for the folder.
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(atLogin.state(), QProcess::Running);
    QCOMPARE(RunningReminder(folder.path()), atLogin.processId());

    // Switched off: the entry goes and the running reminder ends.
    window = std::make_unique<WindowDriver>(folder.path());
    window->chooseFromMenu((*window)->ActReminder);
    // The new page opens on the stored Enabled=1, so Space turns the switch off.
    WindowDriver::press(Qt::Key_Space);
    QVERIFY(WindowDriver::tabTo(window->control(QStringLiteral("ReminderSave"))));
    WindowDriver::press(Qt::Key_Space);
    QCOMPARE(window->stored(QStringLiteral("Reminder"), QStringLiteral("Enabled")), QStringLiteral("0"));
    QVERIFY(!QFile::exists(AutostartEntryPath()));
    // Switching off ends the running reminder, and the count shows no further notification was
    // sent.
    QVERIFY(atLogin.waitForFinished(5000));
    QCOMPARE(service.calls.size(), 2);
}

void TestReminderWindow::chosenNotificationStartsTheWindowBesideTheReminder()
{
    // The reminder copied beside a stand-in for the window's program, which
    // leaves a mark when started.
    PrivateBus bus;
    QVERIFY(bus.isRunning());
    NotificationStandIn service(bus.connect(QStringLiteral("chooser")));
    QVERIFY(service.isRegistered());
    QTemporaryDir programs;
    const QString reminderCopy = QDir(programs.path()).filePath(QStringLiteral("dhivoro-reminder"));
    // The copy's folder holds the script named after the window program, so the reminder starts
    // that script rather than the real window.
    QVERIFY(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("dhivoro-reminder")),
                        reminderCopy));
    const QString mark = QDir(programs.path()).filePath(QStringLiteral("started"));
    const QString window = QDir(programs.path()).filePath(QStringLiteral("dhivoro"));
    // The script writes its arguments to the mark file. With no arguments, echo writes only a
    // newline.
    writeBytes(window, "#!/bin/sh\necho \"$@\" > '" + mark.toUtf8() + "'\n");
    QVERIFY(QFile::setPermissions(window, QFile::permissions(window) | QFileDevice::ExeOwner));

    QTemporaryDir folder;
    m_folders << folder.path();
    writeBytes(QDir(folder.path()).filePath(QStringLiteral("user.data")), DueReminderSettings(true));
    QProcess reminder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    reminder.setProcessEnvironment(environment);
    reminder.start(reminderCopy, {folder.path()});
    QVERIFY(reminder.waitForStarted(5000));
    QTRY_COMPARE_WITH_TIMEOUT(service.calls.size(), 1, 10000);

    // Another program's notification chosen: nothing.
    service.invokeAction(99, QStringLiteral("default"));
    QTest::qWait(500);
    QVERIFY(!QFile::exists(mark));
    // The default action on the reminder's notification, id 1.
    service.invokeAction(1, QStringLiteral("default"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(mark), 5000);
    // A lone newline shows the window program was started with no arguments.
    QCOMPARE(readBytes(mark), QByteArray("\n"));
    // Choosing the notification does not end the reminder.
    QCOMPARE(reminder.state(), QProcess::Running);
    reminder.kill();
    reminder.waitForFinished(5000);
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestReminderWindow)
#include "tst_reminder_window.moc"
