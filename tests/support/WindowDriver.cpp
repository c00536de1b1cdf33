/*
 * Drives the main window as a test user would and reads back what it stored. Each constructor
 * settles the data folder and then calls start(), which counts alarm sounds in `sounds` through a
 * global player and shows a fresh TMainForm over that folder. restart() and close() destroy the
 * form without touching the folder, so a later start() sees what the last window saved. Mouse
 * helpers click at a widget's centre, keyboard helpers send to keyTarget(), and timers are fired
 * by emitting their timeout directly. File helpers read user.data back through IniFile, as the
 * program does.
 */
#include "WindowDriver.h"

#include "app/Controls.h"
#include "app/DateTimeValue.h"
#include "app/IntervalTimer.h"
#include "app/RegionalSettings.h"
#include "app/ScreenStack.h"
#include "astro/GeocodingClient.h"
#include "session/AlarmSound.h"
#include "tapas/IniFile.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

void UseOfflineWindowSettings()
{
    // Call this before a window is built so that the window starts with these formats and this
    // geocoding address.
    RegionalSettings::setCurrent(RegionalSettings(QLocale(QLocale::English, QLocale::UnitedStates)));
    GeocodingEndpoint offline;
    offline.baseUrl = QStringLiteral("https://127.0.0.1:9");
    SetGeocodingEndpointForTests(offline);
}

// m_folder is initialised from m_ownFolder, which works only because m_ownFolder is declared
// before m_folder in the class; swapping the two declarations would read a null pointer.
WindowDriver::WindowDriver(const QByteArray &userData)
    : m_ownFolder(std::make_unique<QTemporaryDir>())
    , m_folder(m_ownFolder->path())
{
    // An empty userData writes no file, so the window starts with no user.data at all. A failed
    // open skips the write without reporting it.
    if (!userData.isEmpty()) {
        QFile file(path(QStringLiteral("user.data")));
        if (file.open(QIODevice::WriteOnly))
            file.write(userData);
    }
    start();
}

// m_ownFolder stays null here, so this folder is neither made nor removed by the driver.
WindowDriver::WindowDriver(const QString &dataFolder)
    : m_folder(dataFolder)
{
    start();
}

WindowDriver::~WindowDriver()
{
    // The form goes first, so any sound it plays while closing still reaches this driver's
    // counter. Clearing the global player afterwards stops it from calling into a destroyed
    // driver.
    m_form.reset();
    AlarmSound::setPlayer({});
}

void WindowDriver::start()
{
    // The lambda captures this, which is why the destructor must clear the player.
    AlarmSound::setPlayer([this] { ++sounds; });
    m_form = std::make_unique<TMainForm>(m_folder);
    m_form->resize(386, 748);
    m_form->show();
    m_form->activateWindow();
    // A failed QVERIFY records the failure and returns from start() only; the constructor and the
    // test carry on.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void WindowDriver::restart()
{
    // The `sounds` counter is not reset, so it adds up across restarts.
    m_form.reset();
    start();
}

void WindowDriver::close()
{
    m_form.reset();
}

QString WindowDriver::path(const QString &fileName) const
{
    return QDir(m_folder).filePath(fileName);
}

QByteArray WindowDriver::fileBytes(const QString &fileName) const
{
    QFile file(path(fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WindowDriver::stored(const QString &section, const QString &key, const QString &fallback) const
{
    return IniFile(path(QStringLiteral("user.data"))).ReadString(section, key, fallback);
}

QWidget *WindowDriver::page() const
{
    return m_form->TabControl1->currentWidget();
}

QListWidgetItem *WindowDriver::exercise(const QString &name) const
{
    QListWidget *list = m_form->ListBox1;
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        // The rest of the text after the name must be blanks only. For example, name "NAULI-KRIYA"
        // matches "NAULI-KRIYA   ", because the 3 characters left are 3 spaces, but it does not
        // match "NAULI-KRIYA X". The prefix "NAULI" does not match it either.
        if (text.startsWith(name) && text.mid(name.size()).count(QLatin1Char(' ')) == text.size() - name.size())
            return list->item(row);
    }
    return nullptr;
}

void WindowDriver::click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void WindowDriver::clickTimes(QWidget *widget, int times)
{
    for (int n = 0; n < times; ++n)
        click(widget);
}

void WindowDriver::doubleClick(QWidget *widget)
{
    QTest::mouseDClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void WindowDriver::tapExercise(const QString &name, Qt::KeyboardModifiers modifiers)
{
    QListWidgetItem *target = exercise(name);
    QVERIFY2(target, qPrintable(name));
    // The item is scrolled into view first; otherwise visualItemRect can lie outside the viewport
    // and the click would miss.
    m_form->ListBox1->scrollToItem(target);
    QTest::mouseClick(m_form->ListBox1->viewport(), Qt::LeftButton, modifiers,
                      m_form->ListBox1->visualItemRect(target).center());
}

void WindowDriver::openExercise(const QString &name)
{
    tapExercise(name);
    // The overlay is shown only some of the time, so the click on Text32 happens only while it is
    // visible.
    if (!m_form->LayNoRadioNotification->isHidden())
        click(m_form->Text32);
}

void WindowDriver::chooseFromMenu(QAction *entry)
{
    QVERIFY2(entry && entry->isEnabled(), "the menu entry cannot be chosen");
    click(m_form->SpeedButton1);
    QTRY_VERIFY(m_form->MainMenu->isVisible());
    const int entries = int(m_form->MainMenu->actions().size());
    // At most one Down press per entry, enough to reach any entry once, so a missing entry ends
    // the loop instead of spinning. The QCOMPARE below then fails.
    for (int n = 0; n < entries && m_form->MainMenu->activeAction() != entry; ++n)
        press(Qt::Key_Down);
    QCOMPARE(m_form->MainMenu->activeAction(), entry);
    press(Qt::Key_Return);
    QVERIFY(!m_form->MainMenu->isVisible());
    // A desktop gives the window back its activation when the menu closes; the
    // offscreen platform may hand it to the closed menu, late: given back here.
    QCoreApplication::processEvents();
    if (!m_form->isActiveWindow())
        m_form->activateWindow();
    QTRY_VERIFY(m_form->isActiveWindow() && QApplication::focusWidget());
}

QWidget *WindowDriver::keyTarget()
{
    // An open popup or modal box takes key events ahead of the main window, so it is asked first.
    // When nothing inside it has the focus, the box itself is used.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal->focusWidget() ? modal->focusWidget() : modal;
    return QApplication::focusWidget();
}

void WindowDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *widget = keyTarget();
    QVERIFY2(widget, "nothing has the focus");
    QTest::keyClick(widget, key, modifiers);
}

void WindowDriver::type(const QString &text)
{
    QWidget *widget = keyTarget();
    QVERIFY2(widget, "nothing has the focus");
    QTest::keyClicks(widget, text);
}

void WindowDriver::hold(Qt::Key key, int repeats)
{
    QWidget *widget = keyTarget();
    QVERIFY2(widget, "nothing has the focus");
    // The first press and the last release are plain. In between come release/press pairs marked
    // as auto-repeat. For repeats=2 the widget sees: press, release(r), press(r), release(r),
    // press(r), release.
    QTest::simulateEvent(widget, true, key, Qt::NoModifier, QString(), false);
    for (int n = 0; n < repeats; ++n) {
        QTest::simulateEvent(widget, false, key, Qt::NoModifier, QString(), true);
        QTest::simulateEvent(widget, true, key, Qt::NoModifier, QString(), true);
    }
    QTest::simulateEvent(widget, false, key, Qt::NoModifier, QString(), false);
}

bool WindowDriver::tabTo(const QWidget *control, int limit)
{
    // The loop stops when the control is reached, after limit presses, or as soon as nothing has
    // the focus.
    for (int n = 0; n < limit && QApplication::focusWidget() != control; ++n) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return false;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == control;
}

QList<QWidget *> WindowDriver::tabCycle(int limit)
{
    QList<QWidget *> reached;
    QWidget *focus = QApplication::focusWidget();
    for (int n = 0; n < limit && focus; ++n) {
        // A Tab that leaves the focus where it was adds nothing. A widget already seen earlier
        // ends the cycle, so focus moving A, B, C, A gives [A, B, C].
        if (reached.isEmpty() || reached.last() != focus) {
            if (reached.contains(focus))
                break;
            reached << focus;
        }
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
    }
    return reached;
}

void WindowDriver::back()
{
    press(Qt::Key_Back);
}

bool WindowDriver::accessibleAction(QWidget *widget, const QString &action)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    // Returns false without acting when the widget has no accessible interface, no action
    // interface, or no action of that name.
    if (!iface || !iface->actionInterface() || !iface->actionInterface()->actionNames().contains(action))
        return false;
    iface->actionInterface()->doAction(action);
    return true;
}

void WindowDriver::elapse(QTimer *timer)
{
    // Emitting the signal runs the connected slots at once, without waiting for the timer's
    // interval.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

void WindowDriver::setDuration(int hours, int minutes, int seconds)
{
    // Each argument is a number of clicks on its button. For example, setDuration(0, 1, 30) clicks
    // SpeedButton3 once and SpeedButton6 thirty times.
    clickTimes(m_form->SpeedButton8, hours);
    clickTimes(m_form->SpeedButton3, minutes);
    clickTimes(m_form->SpeedButton6, seconds);
}

void WindowDriver::startStop()
{
    click(m_form->TxtBtnStartStop);
}

void WindowDriver::tick()
{
    elapse(m_form->CronometerTimer);
}

void WindowDriver::alarmTick()
{
    elapse(m_form->InversePicTimer);
}

QString WindowDriver::remaining() const
{
    return m_form->TimeEdit->time().toString(QStringLiteral("hh:mm:ss"));
}

QString WindowDriver::storedTime() const
{
    const double value = IniFile(path(QStringLiteral("user.data")))
                             .ReadTime(QStringLiteral("Current"), QStringLiteral("Cronometer"), -1);
    // The fallback -1 can never be a stored time, so it marks a missing value and gives "-".
    return value < 0 ? QStringLiteral("-") : DateTimeValue::toTime(value).toString(QStringLiteral("hh:mm:ss"));
}

QList<QMessageBox *> WindowDriver::messageBoxes(const QString &objectName) const
{
    QList<QMessageBox *> boxes;
    for (QMessageBox *box : m_form->findChildren<QMessageBox *>()) {
        // Only message boxes that are children of the form are found. An empty objectName keeps
        // every one of them.
        if (objectName.isEmpty() || box->objectName() == objectName)
            boxes << box;
    }
    return boxes;
}

QStringList WindowDriver::messageBoxTexts(const QString &objectName) const
{
    QStringList texts;
    for (const QMessageBox *box : messageBoxes(objectName))
        texts << box->text();
    return texts;
}
