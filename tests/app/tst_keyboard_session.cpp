// A whole practice without a mouse: every key goes to the widget that has the
// focus, as a keyboard gives it; the place search asks a real HTTPS service on
// 127.0.0.1.

#include "WindowDriver.h"

#include "../astro/AstroWindowTesting.h"

#include "app/Controls.h"
#include "app/IntervalTimer.h"
#include "app/MainPublic.h"
#include "app/ScreenStack.h"
#include "session/AlarmSound.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

using namespace AstroTesting;

class TestKeyboardSession
    : public QObject
    , private ServedWindow
{
    Q_OBJECT

private:
    QWidget *page() const { return window->TabControl1->currentWidget(); }

    // Tab, as often as it takes, to the control.
    static void tabTo(const QWidget *control)
    {
        QVERIFY2(WindowDriver::tabTo(control, 80), qPrintable(control->objectName()));
    }

    // The current exercise moved with the arrow keys, nothing chosen yet.
    void arrowTo(int row)
    {
        WindowDriver::press(Qt::Key_Home);
        for (int n = 0; n < row; ++n)
            WindowDriver::press(Qt::Key_Down);
        QCOMPARE(window->ListBox1->currentRow(), row);
    }

private slots:
    void initTestCase()
    {
        const QString error = createCertificates();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        fixClockAtMidsummerNoon();
        AlarmSound::setPlayer([] {});
    }

    void cleanupTestCase() { stopServedWindow(); }

    void wholePracticeFromTheKeyboard()
    {
        QVERIFY(startServedWindow());
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        // Arrows move through the list without opening anything; Enter chooses.
        tabTo(window->ListBox1);
        arrowTo(8);
        QVERIFY(window->ListBox1->selectedItems().isEmpty());
        QCOMPARE(page(), window->StartScreenTab);
        WindowDriver::press(Qt::Key_Return);
        QVERIFY(window->LayNoRadioNotification->isVisible());
        QCOMPARE(QApplication::focusWidget(), window->Text32);
        // The reminder keeps the keyboard until it is answered.
        WindowDriver::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->Text32);
        WindowDriver::press(Qt::Key_Space);
        QVERIFY(window->LayNoRadioNotification->isHidden());
        QCOMPARE(page(), window->AsanaCounterTab);
        QCOMPARE(window->TxtAsana->text(), QStringLiteral("UDDHIYANA BANDHA"));

        // Counting up and down, then the reset.
        const int stored = window->TxtCnt->text().toInt();
        tabTo(window->SbIncCounter);
        WindowDriver::press(Qt::Key_Space);
        WindowDriver::press(Qt::Key_Space);
        WindowDriver::press(Qt::Key_Space);
        QCOMPARE(window->TxtCnt->text(), QString::number(stored + 3));
        WindowDriver::press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), window->SbDecCounter);
        WindowDriver::press(Qt::Key_Space);
        QCOMPARE(window->TxtCnt->text(), QString::number(stored + 2));
        tabTo(window->Text4);
        WindowDriver::press(Qt::Key_Return);
        QCOMPARE(window->TxtCnt->text(), QStringLiteral("0"));

        // Back to the list, a countdown exercise, two seconds, started.
        WindowDriver::press(Qt::Key_Back);
        QCOMPARE(page(), window->StartScreenTab);
        tabTo(window->ListBox1);
        arrowTo(14);
        WindowDriver::press(Qt::Key_Enter);
        QCOMPARE(page(), window->AsanaCounterTab);
        QCOMPARE(window->TxtAsana->text(), QStringLiteral("BHUJANGASANA"));
        tabTo(window->SpeedButton6);
        WindowDriver::press(Qt::Key_Space);
        WindowDriver::press(Qt::Key_Space);
        QCOMPARE(window->TxtCrono->text(), QStringLiteral("00:00:02"));
        tabTo(window->TxtBtnStartStop);
        WindowDriver::press(Qt::Key_Space);
        QCOMPARE(window->TxtBtnStartStop->text(), QStringLiteral("PAUZĂ"));
        for (int second = 0; second < 3; ++second)
            WindowDriver::elapse(window->CronometerTimer);
        QCOMPARE(window->TxtBtnStartStop->text(), QStringLiteral("Oprește"));
        QVERIFY(window->InversePicTimer->isActive());

        // The alarm stopped from the same button, then the session ended.
        WindowDriver::press(Qt::Key_Space);
        QVERIFY(!window->InversePicTimer->isActive());
        QCOMPARE(window->TxtBtnStartStop->text(), QStringLiteral("START"));
        tabTo(window->Text96);
        WindowDriver::press(Qt::Key_Return);
        QCOMPARE(page(), window->StartScreenTab);

        // The astro screen from the title bar, a place searched by name.
        tabTo(window->LbSunriseTime);
        WindowDriver::press(Qt::Key_Space);
        QCOMPARE(page(), window->AstroTab);
        tabTo(window->SpeedButton9);
        WindowDriver::press(Qt::Key_Space);
        QVERIFY(window->EdSearchForCity->isVisible());
        tabTo(window->EdSearchForCity);
        answer(found(QStringLiteral("Paris, France"), 48.856614, 2.3522219));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Paris"));
        WindowDriver::press(Qt::Key_Return);
        QTRY_COMPARE(window->EdSearchForCity->text(), QStringLiteral("Paris, France"));
        QCOMPARE(window->EdLatitude->text(), QStringLiteral(" 48 51 23.81"));

        // And back, from inside the search box.
        QCOMPARE(QApplication::focusWidget(), window->EdSearchForCity);
        WindowDriver::press(Qt::Key_Back);
        QCOMPARE(page(), window->StartScreenTab);
        QVERIFY(messageBoxTexts(window.get()).isEmpty());
    }
};

QTEST_MAIN(TestKeyboardSession)
#include "tst_keyboard_session.moc"
