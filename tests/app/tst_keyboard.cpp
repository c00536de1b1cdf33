// The window from the keyboard alone: the back key wherever the focus is, a
// held back key, the texts that take clicks pressed with Space and Enter, and
// Tab reaching every control that takes a click.

#include "WindowDriver.h"

#include "app/Controls.h"
#include "app/MainPublic.h"
#include "app/ScreenStack.h"
#include "app/Tag.h"
#include "session/AlarmSound.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

class TestKeyboard : public QObject
{
    Q_OBJECT

private:
    // A fresh driver, and so a fresh window, is made in init and dropped in cleanup, so no test
    // sees state left by another.
    std::unique_ptr<WindowDriver> m_driver;
    // Points into the driver's form and does not own it; it is cleared before the driver goes
    // away.
    TMainForm *m_window = nullptr;

    // Only visible boxes are counted, because closed boxes can remain among the window's children.
    QList<QMessageBox *> openBoxes() const
    {
        QList<QMessageBox *> boxes;
        for (QMessageBox *box : m_window->findChildren<QMessageBox *>())
            if (box->isVisible())
                boxes << box;
        return boxes;
    }

    // The tab control's current widget is the screen now on show.
    QWidget *page() const { return m_window->TabControl1->currentWidget(); }

    // Brings up the screen and the row a control lives in, then gives it the
    // focus as a click or Tab would.
    void focusControl(const QString &screen, const QString &name)
    {
        QWidget *control = m_window->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        // "AstroTab" also shows the extra geo row, "editor" opens the planned-value editor, and
        // "tapas" opens the programme panel. Any other value is taken as the object name of a tab
        // page and made current.
        if (screen == QLatin1String("AstroTab")) {
            m_window->TabControl1->setCurrentWidget(m_window->AstroTab);
            if (m_window->LayExtraGeoInfo->isHidden())
                QTest::mouseClick(m_window->SpeedButton9, Qt::LeftButton);
        } else if (screen == QLatin1String("editor")) {
            // The planned-value editor, open in an exercise.
            QTest::mouseClick(m_window->SbChangeTapas, Qt::LeftButton);
            QListWidgetItem *item = m_window->ListBox1->item(2);
            // The click lands on the centre of the item's rectangle on the viewport, as a user's
            // click would, and LayEditor must then be visible.
            QTest::mouseClick(m_window->ListBox1->viewport(), Qt::LeftButton, {},
                              m_window->ListBox1->visualItemRect(item).center());
            QVERIFY(m_window->LayEditor->isVisible());
        } else if (screen == QLatin1String("tapas")) {
            QTest::mouseClick(m_window->SbChangeTapas, Qt::LeftButton);
            QVERIFY(m_window->LayTapasInfo->isVisible());
        } else {
            m_window->TabControl1->setCurrentWidget(m_window->findChild<QWidget *>(screen));
        }
        QVERIFY2(control->isVisible(), qPrintable(name));
        // TabFocusReason gives the focus the way Tab would, which differs from a mouse focus.
        control->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
    }

private slots:
    void initTestCase() { UseOfflineWindowSettings(); }

    void init()
    {
        m_driver = std::make_unique<WindowDriver>();
        m_window = &m_driver->form();
        // The window must be active so that key presses reach the focus widget.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void cleanup()
    {
        m_window = nullptr;
        m_driver.reset();
    }

    void backKeyWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        // Screens other than the start screen lead back to it; the start screen asks.
        QTest::newRow("latitude edit") << "AstroTab"
                                       << "EdLatitude";
        QTest::newRow("longitude edit") << "AstroTab"
                                        << "EdLongitude";
        QTest::newRow("search box") << "AstroTab"
                                    << "EdSearchForCity";
        QTest::newRow("astro date editor") << "AstroTab"
                                           << "DEDate";
        QTest::newRow("summer time spin box") << "AstroTab"
                                              << "sbSummerTime";
        QTest::newRow("time zone combo box") << "AstroTab"
                                             << "cbTimeZone";
        QTest::newRow("extended report memo") << "AstroTab"
                                              << "Button5";
        QTest::newRow("astro back button") << "AstroTab"
                                           << "SpeedButton11";
        QTest::newRow("help memo") << "HelpTab"
                                   << "Memo3";
        QTest::newRow("session arrow") << "AsanaCounterTab"
                                       << "SbIncCounter";
        QTest::newRow("session start text") << "AsanaCounterTab"
                                            << "TxtBtnStartStop";
        QTest::newRow("filter date editor") << "StartScreenTab"
                                            << "DateEdit1";
        QTest::newRow("exercise list") << "StartScreenTab"
                                       << "ListBox1";
        QTest::newRow("filter check box") << "StartScreenTab"
                                          << "CbShowOnlyTapas";
        QTest::newRow("programme combo box") << "tapas"
                                             << "CbTapasList";
        QTest::newRow("programme start date") << "tapas"
                                              << "DEStartTapas";
        QTest::newRow("programme days spin box") << "tapas"
                                                 << "SpbTapasDays";
        QTest::newRow("description memo") << "tapas"
                                          << "Memo2";
        QTest::newRow("save text") << "tapas"
                                   << "Text3";
        QTest::newRow("planned value spin box") << "editor"
                                                << "SpinBox1";
    }

    void backKeyWhereverTheFocusIs()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        focusControl(screen, control);
        // The page is read before the key, because afterwards every row ends on the start screen.
        const bool onStart = page() == m_window->StartScreenTab;
        WindowDriver::press(Qt::Key_Back);
        QCOMPARE(page(), m_window->StartScreenTab);
        const auto boxes = openBoxes();
        // Exactly one box on the start screen and none elsewhere; when there is one, its text must
        // be the exit question.
        QCOMPARE(boxes.size(), onStart ? 1 : 0);
        if (onStart)
            QCOMPARE(boxes.first()->text(), QStringLiteral("Doriți să ieșiți din aplicație?"));
    }

    void backKeyAfterSearchingAPlace()
    {
        focusControl(QStringLiteral("AstroTab"), QStringLiteral("EdSearchForCity"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Sibiu"));
        // Return runs the search for the typed name.
        WindowDriver::press(Qt::Key_Return);
        // The service is away; the box says so and keeps the focus.
        QTRY_COMPARE(m_window->EdSearchForCity->text(), QStringLiteral("Serviciu indisponibil!"));
        QCOMPARE(QApplication::focusWidget(), m_window->EdSearchForCity);
        // After the failed search has rewritten the box and kept the focus, Back must still reach
        // the start screen with no box open.
        WindowDriver::press(Qt::Key_Back);
        QCOMPARE(page(), m_window->StartScreenTab);
        QVERIFY(openBoxes().isEmpty());
    }

    void otherKeysStillEditTheEditors()
    {
        focusControl(QStringLiteral("AstroTab"), QStringLiteral("EdLatitude"));
        QLineEdit *edit = m_window->EdLatitude;
        // setText leaves the cursor at the end, so Backspace turns "44 26 12" into "44 26 1",
        // seven characters, and Left then moves the cursor to 6.
        edit->setText(QStringLiteral("44 26 12"));
        WindowDriver::press(Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("44 26 1"));
        // Left moves the cursor; only Alt+Left is the back key.
        WindowDriver::press(Qt::Key_Left);
        QCOMPARE(edit->cursorPosition(), 6);
        QCOMPARE(page(), m_window->AstroTab);

        focusControl(QStringLiteral("AstroTab"), QStringLiteral("sbSummerTime"));
        // Down goes to the spin box, which must then read 0, and the astro screen stays.
        WindowDriver::press(Qt::Key_Down);
        QCOMPARE(m_window->sbSummerTime->value(), 0);
        QCOMPARE(page(), m_window->AstroTab);
    }

    void heldBackKeyTakesOneStep_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        // Boxes expected after the held key: 0 for screens that step back to start, 1 on the start
        // screen, where one step raises the question once.
        QTest::addColumn<int>("questions");
        QTest::newRow("astro screen, search box") << "AstroTab"
                                                  << "EdSearchForCity" << 0;
        QTest::newRow("help screen, memo") << "HelpTab"
                                           << "Memo3" << 0;
        QTest::newRow("start screen, list") << "StartScreenTab"
                                            << "ListBox1" << 1;
    }

    void heldBackKeyTakesOneStep()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(int, questions);
        focusControl(screen, control);
        WindowDriver::hold(Qt::Key_Back, 5);
        QCOMPARE(page(), m_window->StartScreenTab);
        QCOMPARE(openBoxes().size(), questions);
    }

    void backKeyClosesWhatIsOnTop()
    {
        // A drop-down open: the key closes it and stays on the screen.
        focusControl(QStringLiteral("AstroTab"), QStringLiteral("cbTimeZone"));
        // The list is opened directly; Back must close it before it can act as a back key.
        m_window->cbTimeZone->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        WindowDriver::press(Qt::Key_Back);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(page(), m_window->AstroTab);
        // The index must still read 15 once the list has closed, so the key chose no item.
        QCOMPARE(m_window->cbTimeZone->currentIndex(), 15);

        // The exit question open: the key answers it as Cancel.
        m_window->TabControl1->setCurrentWidget(m_window->StartScreenTab);
        m_window->ListBox1->setFocus(Qt::TabFocusReason);
        WindowDriver::press(Qt::Key_Back);
        // The first Back raises the question.
        QCOMPARE(openBoxes().size(), 1);
        // Waiting until the question is the active modal widget makes sure the second Back goes to
        // it.
        QTRY_VERIFY(QApplication::activeModalWidget());
        WindowDriver::press(Qt::Key_Back);
        // Answered as Cancel: the box closes and the window stays shown.
        QTRY_VERIFY(openBoxes().isEmpty());
        QVERIFY(m_window->isVisible());
    }

    void textsPressedWithKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void textsPressedWithKeys()
    {
        QFETCH(int, key);
        // pressOn fails the test if the focus did not land on the text before the key is sent.
        const auto pressOn = [&](QWidget *text) {
            text->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), text);
            WindowDriver::press(Qt::Key(key));
        };
        m_window->TabControl1->setCurrentWidget(m_window->AsanaCounterTab);
        m_window->Cronometer->show();
        QTest::mouseClick(m_window->SpeedButton6, Qt::LeftButton);
        pressOn(m_window->TxtBtnStartStop);
        // One press turns START into PAUZĂ and the next turns it back, so each press acts exactly
        // once.
        QCOMPARE(m_window->TxtBtnStartStop->text(), QStringLiteral("PAUZĂ"));
        WindowDriver::press(Qt::Key(key));
        QCOMPARE(m_window->TxtBtnStartStop->text(), QStringLiteral("START"));

        // The reset, a gesture for the hand, is a press for the keyboard.
        QTest::mouseClick(m_window->SbIncCounter, Qt::LeftButton);
        QTest::mouseClick(m_window->SbIncCounter, Qt::LeftButton);
        QCOMPARE(m_window->TxtCnt->text(), QStringLiteral("2"));
        pressOn(m_window->Text4);
        QCOMPARE(m_window->TxtCnt->text(), QStringLiteral("0"));
        // The reset clears the counter's tag as well as its text.
        QCOMPARE(Tag(m_window->TxtCnt), 0);

        // Pressing Text96 leaves the session for the start screen.
        pressOn(m_window->Text96);
        QCOMPARE(page(), m_window->StartScreenTab);
    }

    void heldSpacePressesOnce()
    {
        m_window->TabControl1->setCurrentWidget(m_window->AsanaCounterTab);
        m_window->Cronometer->show();
        QTest::mouseClick(m_window->SpeedButton6, Qt::LeftButton);
        m_window->TxtBtnStartStop->setFocus(Qt::TabFocusReason);
        QWidget *text = QApplication::focusWidget();
        // The arguments are press or release, key, modifiers, text and the auto-repeat flag: one
        // real press, then four repeats.
        QTest::simulateEvent(text, true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false);
        for (int n = 0; n < 4; ++n)
            QTest::simulateEvent(text, true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        // Still START while the key is held, so neither the press nor the repeats acted; the
        // single action comes with the release.
        QCOMPARE(m_window->TxtBtnStartStop->text(), QStringLiteral("START"));
        QTest::simulateEvent(text, false, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false);
        QCOMPARE(m_window->TxtBtnStartStop->text(), QStringLiteral("PAUZĂ"));
    }

    void keyPressGoesThroughTheErrorGuard()
    {
        // A folder where the file should be: every write is refused.
        QVERIFY(QDir(m_driver->folder()).mkdir(QStringLiteral("user.data")));
        focusControl(QStringLiteral("tapas"), QStringLiteral("EdTapasName"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Yoga"));
        // After the name is typed, Space on Text3 runs the save, which then meets the refused
        // write.
        m_window->Text3->setFocus(Qt::TabFocusReason);
        WindowDriver::press(Qt::Key_Space);
        const auto boxes = openBoxes();
        QCOMPARE(boxes.size(), 1);
        // Only the fixed start of the message is compared, because the rest is the path.
        QVERIFY2(boxes.first()->text().startsWith(QStringLiteral("Nu se poate scrie în ")),
                 qPrintable(boxes.first()->text()));
        // The handler stopped at the refused write: the panel stays.
        QVERIFY(m_window->LayTapasInfo->isVisible());
    }

    void tabReachesEveryControl_data()
    {
        QTest::addColumn<QString>("screen");
        // The expected Tab order, beginning with the control that first gets the focus.
        QTest::addColumn<QStringList>("order");
        QTest::newRow("start screen") << "StartScreenTab"
                                      << QStringList{"SpeedButton1", "SbChangeTapas", "LbSunriseTime",   "SpeedButton2",
                                                     "ListBox1",     "DateEdit1",     "CbShowOnlyTapas", "CheckBox2"};
        // In edit mode the filter row is disabled, and out of reach; so are the
        // programme arrows while there is no programme to step to.
        QTest::newRow("start screen, programme editor")
            << "tapas" << QStringList{"SpeedButton1", "SbChangeTapas", "LbSunriseTime", "SpeedButton2",
                                      "CbTapasList",  "EdTapasName",   "SpeedButton15", "SpeedButton10",
                                      "DEStartTapas", "SpeedButton12", "DEEndTapas",    "SpeedButton13",
                                      "SpbTapasDays", "Memo2",         "Text3",         "ListBox1"};
        QTest::newRow("start screen, planned-value editor")
            << "editor"
            << QStringList{"SpeedButton1", "SbChangeTapas", "LbSunriseTime",   "SpeedButton2", "CbTapasList",
                           "EdTapasName",  "SpeedButton15", "SpeedButton10",   "DEStartTapas", "SpeedButton12",
                           "DEEndTapas",   "SpeedButton13", "SpbTapasDays",    "Memo2",        "Text3",
                           "ListBox1",     "SpinBox1",      "SbSetEditorValue"};
        QTest::newRow("session screen, counter")
            << "counter" << QStringList{"SbDecCounter", "SbIncCounter", "Text4", "Text96"};
        QTest::newRow("session screen, countdown")
            << "countdown" << QStringList{"SpeedButton8", "SpeedButton4", "SpeedButton3",    "SpeedButton7",
                                          "SpeedButton6", "SpeedButton5", "TxtBtnStartStop", "Text96"};
        QTest::newRow("astro screen")
            << "AstroTab"
            << QStringList{"SpeedButton11",   "SpeedButton18", "SpeedButton9",           "DEDate",
                           "EdLatitude",      "EdLongitude",   "BtnCalcToCurrentGeoPos", "BtnCalcToGeoPos",
                           "EdSearchForCity", "cbTimeZone",    "sbSummerTime",           "Button5"};
        QTest::newRow("help screen") << "HelpTab" << QStringList{"SpeedButton14", "Memo3"};
    }

    void tabReachesEveryControl()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, order);
        if (screen == QLatin1String("counter") || screen == QLatin1String("countdown")) {
            // Chosen in the list as a person does, the reminder confirmed.
            const int row = screen == QLatin1String("counter") ? 8 : 14;
            QListWidgetItem *item = m_window->ListBox1->item(row);
            m_window->ListBox1->scrollToItem(item);
            QTest::mouseClick(m_window->ListBox1->viewport(), Qt::LeftButton, {},
                              m_window->ListBox1->visualItemRect(item).center());
            QTest::mouseClick(m_window->Text32, Qt::LeftButton);
            QCOMPARE(page(), m_window->AsanaCounterTab);
            focusControl(QStringLiteral("AsanaCounterTab"), order.first());
        } else {
            focusControl(screen, order.first());
            m_window->findChild<QWidget *>(order.first())->setFocus(Qt::TabFocusReason);
        }
        QStringList reached;
        // Every widget WindowDriver::tabCycle returns is recorded by object name; a missing, extra
        // or reordered control fails the comparison.
        for (QWidget *widget : WindowDriver::tabCycle())
            reached << widget->objectName();
        QCOMPARE(reached, order);
    }
};

// QTEST_MAIN creates the application object that widget tests need, and the moc include is
// required because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
