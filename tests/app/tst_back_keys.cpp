/*
 * Checks that Escape and Alt+Left act as the back key in the main window, driven through
 * WindowDriver. From the session, astro and help screens either key returns to the start screen.
 * On the start screen either key raises the exit question, and the next Escape dismisses it. Each
 * test builds its own WindowDriver, uses showScreen to reach a screen and focus a control, presses
 * a key, and then compares w.page() and the visible message boxes. Other cases check that an open
 * popup takes Escape first, that a held Escape takes a single step, and that neighbouring keys and
 * modifiers leave the help screen in place.
 */
#include "WindowDriver.h"

#include "app/Controls.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace {

// desktopKeysGoBack compares the message box texts against this exact string, so it must match the
// start screen's question character for character.
const QString exitQuestion = QStringLiteral("Doriți să ieșiți din aplicație?");

// Brings up a screen and gives one of its controls the focus, as a click would.
void showScreen(WindowDriver &w, const QString &screen, const QString &focus)
{
    // Only "session", "astro" and "help" change the page; any other name, "start" included, leaves
    // the window on the page it opened with.
    if (screen == QLatin1String("session")) {
        w.openExercise(QStringLiteral("TALASANA"));
    } else if (screen == QLatin1String("astro")) {
        WindowDriver::click(w->LbSunriseTime);
        // SpeedButton9 is clicked only while LayExtraGeoInfo is hidden, so a row that is already
        // shown is left untouched.
        if (w->LayExtraGeoInfo->isHidden())
            WindowDriver::click(w->SpeedButton9);
    } else if (screen == QLatin1String("help")) {
        WindowDriver::click(w->SpeedButton2);
    }
    // Key presses reach the focus widget of the active window, so the window must be active before
    // the focus check below can hold.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form()));
    // Controls are looked up by object name; a missing or hidden control fails with that name as
    // the message.
    QWidget *control = w.control(focus);
    QVERIFY2(control && control->isVisible(), qPrintable(focus));
    // MouseFocusReason gives the control the focus the way a click would, instead of the way Tab
    // would.
    control->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), control);
}

// Any string other than "Escape" sends Alt+Left, so the data rows use only these two names.
void pressBack(const QString &key)
{
    if (key == QLatin1String("Escape"))
        WindowDriver::press(Qt::Key_Escape);
    else
        WindowDriver::press(Qt::Key_Left, Qt::AltModifier);
}

} // namespace

// Escape and Alt+Left are the back key on a desktop keyboard, wherever the
// focus is, unless something open takes Escape first.
class TestBackKeys : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first test function.
    void initTestCase() { UseOfflineWindowSettings(); }

    void desktopKeysGoBack_data();
    void desktopKeysGoBack();
    void whatIsOpenTakesEscapeFirst_data();
    void whatIsOpenTakesEscapeFirst();
    void heldEscapeTakesOneStep();
    void otherKeysAndModifiersDoNotGoBack_data();
    void otherKeysAndModifiersDoNotGoBack();
};

void TestBackKeys::desktopKeysGoBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("focus");
    // Six rows for each of the two keys, twelve in all, named after the key and the place.
    for (const char *key : {"Escape", "Alt+Left"}) {
        const QString k = QLatin1String(key);
        QTest::addRow("%s on the session screen", key) << k << "session"
                                                       << "TxtBtnStartStop";
        QTest::addRow("%s on the astro screen, in a coordinate", key) << k << "astro"
                                                                      << "EdLatitude";
        QTest::addRow("%s on the astro screen, in the time zones", key) << k << "astro"
                                                                        << "cbTimeZone";
        QTest::addRow("%s on the help screen", key) << k << "help"
                                                    << "Memo3";
        QTest::addRow("%s on the start screen: the exit question", key) << k << "start"
                                                                        << "ListBox1";
        QTest::addRow("%s on the start screen, in the date filter", key) << k << "start"
                                                                         << "DateEdit1";
    }
}

void TestBackKeys::desktopKeysGoBack()
{
    QFETCH(QString, key);
    QFETCH(QString, screen);
    QFETCH(QString, focus);
    WindowDriver w;
    showScreen(w, screen, focus);
    pressBack(key);
    QCOMPARE(w.page(), w->StartScreenTab);
    // On the start screen the page stays StartScreenTab and exactly one box, the exit question, is
    // open; everywhere else no box may be open.
    QCOMPARE(w.messageBoxTexts(), screen == QLatin1String("start") ? QStringList{exitQuestion} : QStringList());

    if (screen != QLatin1String("start"))
        return;
    // The question takes the next Escape: it closes, the program runs on.
    WindowDriver::press(Qt::Key_Escape);
    // QTRY polls while the event loop runs, because the box may close only after a later event.
    QTRY_VERIFY(w.messageBoxes().isEmpty());
    // The window is still shown, so Escape answered the question without quitting.
    QVERIFY(w->isVisible());
    QCOMPARE(w.page(), w->StartScreenTab);
}

void TestBackKeys::whatIsOpenTakesEscapeFirst_data()
{
    // "combo" and "calendar" pick their branches; every other value opens the programme popup.
    QTest::addColumn<QString>("open");
    QTest::newRow("the time zones' drop-down") << "combo";
    QTest::newRow("a date picker") << "calendar";
    QTest::newRow("the programme popup") << "popup";
}

void TestBackKeys::whatIsOpenTakesEscapeFirst()
{
    QFETCH(QString, open);
    WindowDriver w;
    QWidget *opened = nullptr;
    if (open == QLatin1String("combo")) {
        showScreen(w, QStringLiteral("astro"), QStringLiteral("cbTimeZone"));
        w->cbTimeZone->showPopup();
    } else if (open == QLatin1String("calendar")) {
        showScreen(w, QStringLiteral("astro"), QStringLiteral("DEDate"));
        // Its drop-down arrow, at the right edge.
        QTest::mouseClick(w->DEDate, Qt::LeftButton, {}, QPoint(w->DEDate->width() - 6, w->DEDate->height() / 2));
    } else {
        // SbChangeTapas is clicked first so that EdTapasName is visible for showScreen, and
        // SpeedButton15 then opens the popup.
        WindowDriver::click(w->SbChangeTapas);
        showScreen(w, QStringLiteral("start"), QStringLiteral("EdTapasName"));
        WindowDriver::click(w->SpeedButton15);
    }
    QTRY_VERIFY(QApplication::activePopupWidget());
    // The popup is kept here because activePopupWidget() returns null once Escape has closed it.
    opened = QApplication::activePopupWidget();
    // The page before Escape is recorded, to prove afterwards that the key did not navigate.
    QWidget *const page = w.page();

    WindowDriver::press(Qt::Key_Escape);
    QTRY_VERIFY(!opened->isVisible());
    QCOMPARE(w.page(), page);
    QVERIFY(w.messageBoxes().isEmpty());
    // The release that follows the closing press is no back key either.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(w.page(), page);
    QVERIFY(w.messageBoxes().isEmpty());
}

void TestBackKeys::heldEscapeTakesOneStep()
{
    WindowDriver w;
    showScreen(w, QStringLiteral("help"), QStringLiteral("Memo3"));
    WindowDriver::hold(Qt::Key_Escape, 5);
    QCOMPARE(w.page(), w->StartScreenTab);
    // One step only: no exit question from the repeats.
    QVERIFY(w.messageBoxes().isEmpty());
}

void TestBackKeys::otherKeysAndModifiersDoNotGoBack_data()
{
    // Stored as int and cast back to Qt::Key and Qt::KeyboardModifiers when the key is pressed.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Each row differs from a back key in one part only: Left without Alt, Ctrl in place of Alt,
    // Escape with Shift, or Right with Alt.
    QTest::newRow("Left alone") << int(Qt::Key_Left) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Escape") << int(Qt::Key_Escape) << int(Qt::ShiftModifier);
    QTest::newRow("Alt+Right") << int(Qt::Key_Right) << int(Qt::AltModifier);
}

void TestBackKeys::otherKeysAndModifiersDoNotGoBack()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    WindowDriver w;
    showScreen(w, QStringLiteral("help"), QStringLiteral("Memo3"));
    WindowDriver::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The help screen is still shown and no question has been raised.
    QCOMPARE(w.page(), w->HelpTab);
    QVERIFY(w.messageBoxes().isEmpty());
}

// QTEST_MAIN creates the application object these widget tests need; the moc include is required
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestBackKeys)
#include "tst_back_keys.moc"
