/*
 * Drives the programme screen through WindowDriver, which starts the app over a given user.data
 * byte string, and checks the menu button's popup, creating, saving and deleting programmes, and
 * the inline value editor. Helpers in the anonymous namespace open the menu by mouse, by the
 * accessibility press action or by keyboard, and pick an entry the same way, so one data row tests
 * one input path from start to end. Results are checked both on the widgets and on the raw file
 * bytes WindowDriver reports. Many tests call restart to show that what was written reads back the
 * same. Each test builds its own WindowDriver.
 */
#include "WindowDriver.h"

#include "tests/TestFiles.h"
#include "app/Controls.h"
#include "app/DateTimeValue.h"
#include "app/ExerciseItem.h"
#include "app/RegionalSettings.h"
#include "app/Tag.h"
#include "tapas/DescriptionMemo.h"
#include "tapas/IniEncoding.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Yoga is current; Pranayama is stored beside it.
const QByteArray twoProgrammes =
    "[Current]\r\nContor=4\r\nTapas=Yoga\r\n"
    "[TapasName___Yoga]\r\nStartDate=7/1/2024\r\nEndDate=8/10/2024\r\nDetails=Dimineața\r\n"
    "[TapasAsanas_Yoga]\r\nTALASANA   =15\r\nNAULI-KRIYA   =30\r\n"
    "[TapasName___Pranayama]\r\nStartDate=9/1/2024\r\nEndDate=9/5/2024\r\n"
    "[TapasAsanas_Pranayama]\r\nGARUDASANA   =10\r\n";

// Expected entry texts in menu order; menuOpensAndChooses compares the whole list, so adding,
// removing or reordering an action fails it.
const QStringList menuTexts = {"Program nou", "Șterge programul", "Progres", "Amintire zilnică", "Ajutor"};

// Returns the open popup, or nullptr when the accessible press is refused or Backtab did not reach
// the menu button. Any how other than "mouse" or "accessible" takes the keyboard route, where
// "Space" presses Space and every other value presses Return.
QMenu *openMenu(WindowDriver &w, const QString &how)
{
    if (how == QLatin1String("mouse")) {
        WindowDriver::click(w->SpeedButton1);
    } else if (how == QLatin1String("accessible")) {
        const QString press = QAccessibleActionInterface::pressAction();
        if (!WindowDriver::accessibleAction(w->SpeedButton1, press))
            return nullptr;
    } else {
        // The window is activated first so that setFocus and the key clicks reach its widgets.
        w->activateWindow();
        w->SbChangeTapas->setFocus(Qt::TabFocusReason);
        // Shift+Tab from the first control after the menu button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // If the tab order changes and Backtab lands elsewhere, the caller gets nullptr and its
        // QVERIFY fails, instead of keys going to the wrong control.
        if (QApplication::focusWidget() != w->SpeedButton1)
            return nullptr;
        WindowDriver::press(how == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return);
    }
    // qobject_cast gives nullptr when no popup opened or when the popup is not a QMenu.
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Chooses a menu entry the way the menu was opened.
void choose(WindowDriver &w, QMenu *menu, const QString &how, QAction *action)
{
    if (how == QLatin1String("mouse")) {
        // Clicks the centre of the entry's rectangle inside the menu, not a screen position.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    } else if (how == QLatin1String("accessible")) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(iface);
        // Assumes the menu's accessible children follow menu->actions() order. The Name comparison
        // below catches a mismatch before anything is pressed.
        const int index = int(menu->actions().indexOf(action));
        QAccessibleInterface *entry = iface->child(index);
        QVERIFY(entry);
        QCOMPARE(entry->text(QAccessible::Name), action->text());
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        // The first entry is active; the arrows step over disabled entries.
        while (menu->activeAction() != action) {
            QAction *before = menu->activeAction();
            WindowDriver::press(Qt::Key_Down);
            QVERIFY(menu->activeAction() != before);
        }
        WindowDriver::press(Qt::Key_Return);
    }
    Q_UNUSED(w);
}

QMessageBox *deleteQuestion(const WindowDriver &w)
{
    // Only boxes WindowDriver finds under this name count. The nullptr result lets callers wait
    // until the question has closed.
    const QList<QMessageBox *> boxes = w.messageBoxes(QStringLiteral("DeleteTapasQuestion"));
    return boxes.isEmpty() ? nullptr : boxes.first();
}

void typeInto(QWidget *widget, const QString &text)
{
    widget->setFocus(Qt::MouseFocusReason);
    // Ctrl+A selects the current contents, so the typed text replaces them instead of being
    // inserted beside them. For example, typing "25" over 15 leaves 25.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(widget, text);
}

// Every line as the profile-string functions read it and every value in the
// form the first version reads: sections, key=value, whole numbers, dates of
// the regional format, one-line texts.
void verifyReadableByTheOriginal(const QByteArray &bytes, const QStringList &exerciseTexts)
{
    const QString text = decodeIniBytes(bytes);
    // Any backslash-colon sequence in the decoded text fails the check.
    QVERIFY(!text.contains(QLatin1String("\\:")));
    QString section;
    // Lines are split on CRLF only. A file with bare LF endings becomes one long line that starts
    // with '[' but does not end with ']', so it fails.
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('['))) {
            QVERIFY2(line.endsWith(QLatin1Char(']')), qPrintable(line));
            // Strips the brackets: "[TapasName___Yoga]" gives "TapasName___Yoga".
            section = line.mid(1, line.size() - 2);
            QVERIFY2(section == QLatin1String("Current") || section.startsWith(QLatin1String("TapasName___"))
                         || section.startsWith(QLatin1String("TapasAsanas_")),
                     qPrintable(section));
            continue;
        }
        const int equals = int(line.indexOf(QLatin1Char('=')));
        // indexOf returns -1 for a line with no '=' and 0 for a line that starts with one, so both
        // fail.
        QVERIFY2(equals > 0, qPrintable(line));
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        if (section.startsWith(QLatin1String("TapasAsanas_"))) {
            // An exercise key must equal a list item's text exactly, trailing blanks included, and
            // its value must be unsigned decimal digits only.
            QVERIFY2(exerciseTexts.contains(key), qPrintable(key));
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+$")).match(value).hasMatch(), qPrintable(line));
        } else if (key == QLatin1String("StartDate") || key == QLatin1String("EndDate")) {
            double day = -1;
            // Dates must parse in the current regional short format; day is only the output slot
            // the parser needs.
            QVERIFY2(RegionalSettings::current().parseShortDate(value, day), qPrintable(line));
        }
    }
}

// Row texts of ListBox1 in order, used as the set of allowed exercise keys.
QStringList exerciseTexts(const WindowDriver &w)
{
    QStringList texts;
    for (int row = 0; row < w->ListBox1->count(); ++row)
        texts << w->ListBox1->item(row)->text();
    return texts;
}

int markedCount(const WindowDriver &w)
{
    int marked = 0;
    // The comparison adds 0 or 1 per row. A row with no AccessoryRole data converts to 0.
    for (int row = 0; row < w->ListBox1->count(); ++row)
        marked += w->ListBox1->item(row)->data(AccessoryRole).toInt() == aMore;
    return marked;
}

} // namespace

// The start screen's menu, a new programme, deleting one, and what the editor
// no longer lets slip: names, hints, stale selections, small plans.
class TestProgrammeMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { UseOfflineWindowSettings(); }

    // Each _data slot supplies rows to the slot of the same name, and QtTest runs that test once
    // per row.
    void menuOpensAndChooses_data();
    void menuOpensAndChooses();
    void escapeClosesTheMenuOnly();

    void newProgrammeStartsBlankToday();
    void blankNameIsRefused_data();
    void blankNameIsRefused();

    void deleteAsksAndRemovesOnlyItsSections_data();
    void deleteAsksAndRemovesOnlyItsSections();
    void originalFileLoadsAndLosesOnlyTheDeletedProgramme();
    void aCurrentProgrammeThatIsGoneIsNotCurrent();

    void tapAfterLeavingEditModeOpensTheSession();
    void largePlansAreStoredAndReadBack_data();
    void largePlansAreStoredAndReadBack();
    void longProgrammes_data();
    void longProgrammes();

    void inlineEditorKeys_data();
    void inlineEditorKeys();
};

void TestProgrammeMenu::menuOpensAndChooses_data()
{
    QTest::addColumn<QString>("how");
    // The row value goes to both openMenu and choose. "Space" and "Enter" match neither "mouse"
    // nor "accessible", so they open and choose by keyboard.
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("Tab, Space") << "Space";
    QTest::newRow("Tab, Enter") << "Enter";
    QTest::newRow("screen reader") << "accessible";
}

void TestProgrammeMenu::menuOpensAndChooses()
{
    QFETCH(QString, how);
    WindowDriver w(twoProgrammes);
    QCOMPARE(w->SpeedButton1->accessibleName(), QStringLiteral("Meniu"));
    QMenu *menu = openMenu(w, how);
    QVERIFY(menu);
    // The popup found must be MainMenu itself, not some other menu.
    QCOMPARE(menu, w->MainMenu);
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, menuTexts);
    // With a current programme loaded, all five entries are enabled. escapeClosesTheMenuOnly shows
    // the delete entry disabled when none is current.
    QVERIFY(w->ActNewTapas->isEnabled());
    QVERIFY(w->ActDeleteTapas->isEnabled());
    QVERIFY(w->ActProgress->isEnabled());
    QVERIFY(w->ActReminder->isEnabled());
    QVERIFY(w->ActHelp->isEnabled());

    // Choosing Help both closes the popup and switches the page to HelpTab.
    choose(w, menu, how, w->ActHelp);
    QVERIFY(!menu->isVisible());
    QCOMPARE(w.page(), w->HelpTab);

    // Reopened from the start screen: the first entry starts a new programme.
    WindowDriver::click(w->SpeedButton14);
    menu = openMenu(w, how);
    QVERIFY(menu);
    choose(w, menu, how, w->ActNewTapas);
    // Starting a new programme turns edit mode on (SbChangeTapas checked) with an empty name.
    QVERIFY(w->SbChangeTapas->isChecked());
    QVERIFY(w->EdTapasName->text().isEmpty());
}

void TestProgrammeMenu::escapeClosesTheMenuOnly()
{
    // Built with no file bytes, so nothing is current.
    WindowDriver w;
    QMenu *menu = openMenu(w, QStringLiteral("Space"));
    QVERIFY(menu);
    // Nothing current: nothing to delete.
    QVERIFY(!w->ActDeleteTapas->isEnabled());
    // Escape must close only the popup: the page stays on the start screen and no message box,
    // such as an exit question, appears.
    WindowDriver::press(Qt::Key_Escape);
    QVERIFY(!menu->isVisible());
    QCOMPARE(w.page(), w->StartScreenTab);
    QVERIFY(w.messageBoxes().isEmpty());
}

void TestProgrammeMenu::newProgrammeStartsBlankToday()
{
    WindowDriver w(twoProgrammes);
    const QByteArray before = w.fileBytes();
    // Precondition: Yoga has marked rows, so the zero count after choosing the entry shows they
    // were cleared.
    QVERIFY(markedCount(w) > 0);
    QMenu *menu = openMenu(w, QStringLiteral("mouse"));
    QVERIFY(menu);
    choose(w, menu, QStringLiteral("mouse"), w->ActNewTapas);

    const QDate today = QDate::currentDate();
    QVERIFY(w->LayTapasInfo->isVisible());
    QVERIFY(!w->LayFilter->isEnabled());
    QVERIFY(w->EdTapasName->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), w->EdTapasName);
    QCOMPARE(w->DEStartTapas->date(), today);
    // The end date defaults to 39 days after the start. A start of 7/1/2024 gives 8/9/2024, and
    // after restart SpbTapasDays reads 39.
    QCOMPARE(w->DEEndTapas->date(), today.addDays(39));
    QCOMPARE(w->Memo2->toPlainText(), DescriptionPlaceholder);
    QCOMPARE(w->Memo2->palette().color(QPalette::Text).rgba(), placeholderColour);
    QCOMPARE(markedCount(w), 0);
    QCOMPARE(Tag(w.exercise(QStringLiteral("TALASANA"))), qint64(0));
    QCOMPARE(Tag(w.exercise(QStringLiteral("NAULI-KRIYA"))), qint64(1)); // its kind stays
    // -1 means no programme is selected in the combo while the new one is unsaved.
    QCOMPARE(w->CbTapasList->currentIndex(), -1);
    QVERIFY(w->LbTapasProgress->isHidden());
    // Nothing is written before the first save.
    QCOMPARE(w.fileBytes(), before);

    // Typing goes to the focused widget, which is EdTapasName as checked above.
    WindowDriver::type(QStringLiteral("Sadhana de toamna"));
    w.tapExercise(QStringLiteral("VIRASANA"));
    typeInto(w->SpinBox1, QStringLiteral("108"));
    // Applying the editor value still writes nothing, as the comparison below shows. The click on
    // Text3 is what saves.
    WindowDriver::click(w->SbSetEditorValue);
    QCOMPARE(w.fileBytes(), before);
    WindowDriver::click(w->Text3);

    const QString name = QStringLiteral("Sadhana de toamna");
    // Dates are stored month/day/year without zero padding, for example 7/1/2024.
    QCOMPARE(w.stored("TapasName___" + name, "StartDate"), today.toString(QStringLiteral("M/d/yyyy")));
    QCOMPARE(w.stored("TapasName___" + name, "EndDate"), today.addDays(39).toString(QStringLiteral("M/d/yyyy")));
    // The hint is no description.
    QCOMPARE(w.stored("TapasName___" + name, "Details"), QString());
    // Exercise keys carry three trailing blanks. An exercise left without a plan is stored as "-".
    QCOMPARE(w.stored("TapasAsanas_" + name, "VIRASANA   "), QStringLiteral("108"));
    QCOMPARE(w.stored("TapasAsanas_" + name, "TALASANA   "), QStringLiteral("-"));
    QCOMPARE(w.stored("Current", "Tapas"), name);
    // The old programmes are as they were.
    QCOMPARE(w.stored("TapasAsanas_Yoga", "TALASANA   "), QStringLiteral("15"));
    // Everything before the old Tapas= line, the [Current] header and the Contor line, is
    // unchanged byte for byte.
    QVERIFY(w.fileBytes().startsWith(before.mid(0, before.indexOf("Tapas=Yoga"))));

    // Everything on screen shows it.
    QCOMPARE(w->CbTapasList->currentText(), name);
    // The two stored programmes plus the new one.
    QCOMPARE(w->LbCurrentTapasList->count(), 3);
    QVERIFY(!w->LbTapasProgress->isHidden());
    QCOMPARE(markedCount(w), 1);
    // The detail shows done over planned minutes, here 0 of 108.
    QCOMPARE(w.exercise(QStringLiteral("VIRASANA"))->data(DetailTextRole).toString(), QStringLiteral("0 / 108 min"));
    verifyReadableByTheOriginal(w.fileBytes(), exerciseTexts(w));

    // restart reloads from the written file. The empty Details value brings the placeholder back
    // instead of text.
    w.restart();
    QCOMPARE(w->EdTapasName->text(), name);
    QCOMPARE(w->DEStartTapas->date(), today);
    QCOMPARE(w->SpbTapasDays->value(), 39);
    QCOMPARE(w->Memo2->toPlainText(), DescriptionPlaceholder);
}

void TestProgrammeMenu::blankNameIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withFile");
    QTest::newRow("empty, no file yet") << QString() << false;
    QTest::newRow("blanks, beside stored programmes") << QStringLiteral("   ") << true;
}

void TestProgrammeMenu::blankNameIsRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, withFile);
    // An empty byte array means no file at all; the exists check below shows the refused save did
    // not create one.
    WindowDriver w(withFile ? twoProgrammes : QByteArray());
    const QByteArray before = w.fileBytes();
    QMenu *menu = openMenu(w, QStringLiteral("mouse"));
    QVERIFY(menu);
    choose(w, menu, QStringLiteral("mouse"), w->ActNewTapas);
    WindowDriver::type(name);
    w.tapExercise(QStringLiteral("TALASANA"));
    WindowDriver::click(w->SbSetEditorValue);
    WindowDriver::click(w->Text3);

    // Exactly one message box, with this text and no other.
    QCOMPARE(w.messageBoxTexts(), QStringList{QStringLiteral("Dați un nume programului înainte de a-l salva.")});
    QCOMPARE(w.fileBytes(), before);
    QCOMPARE(QFile::exists(w.path(QStringLiteral("user.data"))), withFile);
    QVERIFY(w->LayTapasInfo->isVisible());
    // The refused save adds nothing to the list: still 2, or 0 with no file.
    QCOMPARE(w->LbCurrentTapasList->count(), withFile ? 2 : 0);

    // Answered, the name is asked for where it is typed; then the save goes through.
    WindowDriver::press(Qt::Key_Return);
    // The box closes after the key event is handled, so the checks poll with QTRY.
    QTRY_VERIFY(w.messageBoxes().isEmpty());
    QTRY_COMPARE(w->focusWidget(), w->EdTapasName);
    // The window is activated again after the modal box so the next typing reaches EdTapasName.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form()));
    WindowDriver::type(QStringLiteral("Vara"));
    WindowDriver::click(w->Text3);
    // The typed text follows whatever was there, so "   " and "Vara" give the section
    // "TapasAsanas_   Vara". An exercise tapped and applied without a value is stored as "0".
    QCOMPARE(w.stored("TapasAsanas_" + name + "Vara", "TALASANA   "), QStringLiteral("0"));
}

void TestProgrammeMenu::deleteAsksAndRemovesOnlyItsSections_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("Da") << "Da";
    QTest::newRow("Nu") << "Nu";
    QTest::newRow("closed with Escape") << "Escape";
}

void TestProgrammeMenu::deleteAsksAndRemovesOnlyItsSections()
{
    QFETCH(QString, answer);
    WindowDriver w(twoProgrammes);
    const QByteArray journal =
        QDate::currentDate().toString(Qt::ISODate).toUtf8() + "T06:00:00,Yoga,TALASANA,5,min\r\n";
    writeBytes(w.path(QStringLiteral("journal.csv")), journal);
    const QByteArray before = w.fileBytes();
    QMenu *menu = openMenu(w, QStringLiteral("mouse"));
    QVERIFY(menu);
    choose(w, menu, QStringLiteral("mouse"), w->ActDeleteTapas);

    QMessageBox *box = deleteQuestion(w);
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Ștergeți programul „Yoga”?"));
    QStringList buttons;
    for (QAbstractButton *button : box->buttons())
        buttons << button->text();
    // Sorted so the check does not depend on the platform's button order.
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Da", "Nu"}));
    if (answer == QLatin1String("Escape"))
        WindowDriver::press(Qt::Key_Escape);
    else
        WindowDriver::click(answer == QLatin1String("Da") ? box->button(QMessageBox::Yes)
                                                          : box->button(QMessageBox::No));
    QTRY_VERIFY(!deleteQuestion(w));
    // Every answer returns to the start screen.
    QCOMPARE(w.page(), w->StartScreenTab);
    QCOMPARE(w.fileBytes(QStringLiteral("journal.csv")), journal);

    if (answer != QLatin1String("Da")) {
        // Nu and Escape leave the file bytes, the list and the current programme as they were.
        QCOMPARE(w.fileBytes(), before);
        QCOMPARE(w->LbCurrentTapasList->count(), 2);
        QCOMPARE(w->CbTapasList->currentText(), QStringLiteral("Yoga"));
        return;
    }
    // Yes removes Yoga's two sections and the Tapas= line. The Contor line and Pranayama's
    // sections are kept unchanged.
    QCOMPARE(w.fileBytes(), QByteArray("[Current]\r\nContor=4\r\n"
                                       "[TapasName___Pranayama]\r\nStartDate=9/1/2024\r\nEndDate=9/5/2024\r\n"
                                       "[TapasAsanas_Pranayama]\r\nGARUDASANA   =10\r\n"));
    QCOMPARE(w->LbCurrentTapasList->count(), 1);
    QCOMPARE(w->LbCurrentTapasList->item(0)->text(), QStringLiteral("Pranayama"));
    QCOMPARE(w->CbTapasList->count(), 1);
    // After the delete nothing is current, and the editor is blank with no marks or progress
    // label.
    QCOMPARE(w->CbTapasList->currentIndex(), -1);
    QCOMPARE(w->TapasItems.size(), std::size_t(1));
    QVERIFY(w->EdTapasName->text().isEmpty());
    QCOMPARE(markedCount(w), 0);
    QVERIFY(w->LbTapasProgress->isHidden());

    w.restart();
    QCOMPARE(w->CbTapasList->count(), 1);
    QCOMPARE(w->CbTapasList->currentIndex(), -1);
    QCOMPARE(w->DEStartTapas->date(), QDate::currentDate());
    // After restart the delete entry, index 1 in menuTexts, stays disabled because nothing is
    // current.
    QVERIFY(!openMenu(w, QStringLiteral("mouse"))->actions().at(1)->isEnabled());
}

void TestProgrammeMenu::originalFileLoadsAndLosesOnlyTheDeletedProgramme()
{
    // QFINDTESTDATA finds the file relative to the test source. An empty read fails before the
    // driver starts.
    const QByteArray original = readBytes(QFINDTESTDATA("../data/tapas/original-user.data"));
    QVERIFY(!original.isEmpty());
    WindowDriver w(original);
    // Nothing current in a file of the first version: a blank programme from today.
    QCOMPARE(w->CbTapasList->count(), 1);
    QCOMPARE(w->DEStartTapas->date(), QDate::currentDate());
    // Loading alone leaves the file untouched.
    QCOMPARE(w.fileBytes(), original);

    WindowDriver::click(w->SbChangeTapas);
    WindowDriver::click(w->SpeedButton19);
    // After the clicks on SbChangeTapas and SpeedButton19, the editor holds the stored programme's
    // name.
    QCOMPARE(w->EdTapasName->text(), QStringLiteral("Tapas de vară"));
    QMenu *menu = openMenu(w, QStringLiteral("Enter"));
    QVERIFY(menu);
    // "keyboard" is neither "mouse" nor "accessible", so the entry is reached with Down presses
    // and Return.
    choose(w, menu, QStringLiteral("keyboard"), w->ActDeleteTapas);
    QMessageBox *box = deleteQuestion(w);
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Ștergeți programul „Tapas de vară”?"));
    WindowDriver::click(box->button(QMessageBox::Yes));
    // Still in the first version's code page, the other lines byte for byte.
    QCOMPARE(w.fileBytes(), original.left(original.indexOf("[TapasName___")));
    // With its only programme gone, the combo is empty.
    QCOMPARE(w->CbTapasList->count(), 0);
}

void TestProgrammeMenu::aCurrentProgrammeThatIsGoneIsNotCurrent()
{
    // Named current, its sections removed by hand since.
    WindowDriver w(QByteArray("[Current]\r\nTapas=Vara\r\n[TapasAsanas_Vara]\r\nTALASANA   =15\r\n"));
    // A file with an asanas section but no TapasName___ section lists no programme, and the named
    // current one is ignored.
    QCOMPARE(w->CbTapasList->count(), 0);
    QVERIFY(w->EdTapasName->text().isEmpty());
    QCOMPARE(w->DEStartTapas->date(), QDate::currentDate());
    QCOMPARE(markedCount(w), 0);
    QVERIFY(w->LbTapasProgress->isHidden());
    QVERIFY(!openMenu(w, QStringLiteral("mouse"))->actions().at(1)->isEnabled());
}

void TestProgrammeMenu::tapAfterLeavingEditModeOpensTheSession()
{
    WindowDriver w(twoProgrammes);
    WindowDriver::click(w->SbChangeTapas);
    w.tapExercise(QStringLiteral("TALASANA"));
    WindowDriver::click(w->SbSetEditorValue);
    WindowDriver::click(w->Text3);
    // The second click leaves edit mode. The selection must be cleared so that the next tap opens
    // the counting session instead of the editor.
    WindowDriver::click(w->SbChangeTapas);
    QVERIFY(w->ListBox1->selectedItems().isEmpty());

    w.openExercise(QStringLiteral("TALASANA"));
    // The session page shows the tapped exercise's name.
    QCOMPARE(w.page(), w->AsanaCounterTab);
    QCOMPARE(w->TxtAsana->text(), QStringLiteral("TALASANA"));
}

void TestProgrammeMenu::largePlansAreStoredAndReadBack_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("upPresses");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("detail");
    QTest::newRow("108 rounds") << "NAULI-KRIYA"
                                << "108" << 0 << "108"
                                << "0 / 108";
    QTest::newRow("1008 rounds, the most") << "NAULI-KRIYA"
                                           << "1008" << 3 << "1008"
                                           << "0 / 1008";
    QTest::newRow("108 minutes") << "TALASANA"
                                 << "108" << 0 << "108"
                                 << "0 / 108 min";
    QTest::newRow("300 minutes, the most") << "TALASANA"
                                           << "300" << 3 << "300"
                                           << "0 / 300 min";
}

void TestProgrammeMenu::largePlansAreStoredAndReadBack()
{
    QFETCH(QString, exercise);
    QFETCH(QString, typed);
    QFETCH(int, upPresses);
    QFETCH(QString, stored);
    QFETCH(QString, detail);
    WindowDriver w(twoProgrammes);
    WindowDriver::click(w->SbChangeTapas);
    w.tapExercise(exercise);
    typeInto(w->SpinBox1, typed);
    for (int n = 0; n < upPresses; ++n)
        QTest::keyClick(w->SpinBox1, Qt::Key_Up);
    WindowDriver::click(w->SbSetEditorValue);
    // The key is the item's own text, trailing blanks included.
    const QString key = w.exercise(exercise)->text();
    // When editing an existing programme, applying the value writes it at once, with no Text3
    // click.
    QCOMPARE(w.stored(QStringLiteral("TapasAsanas_Yoga"), key), stored);
    verifyReadableByTheOriginal(w.fileBytes(), exerciseTexts(w));

    w.restart();
    QCOMPARE(w.exercise(exercise)->data(DetailTextRole).toString(), detail);
    WindowDriver::click(w->SbChangeTapas);
    w.tapExercise(exercise);
    // The editor reads back the stored plan after restart.
    QCOMPARE(QString::number(w->SpinBox1->value()), stored);
}

void TestProgrammeMenu::longProgrammes_data()
{
    QTest::addColumn<QString>("changed");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("endAfter");
    // Rows change either the day count or the end date. An end 1500 days after the start is pulled
    // back to 1000 days, and both fields stay in step.
    QTest::newRow("108 days") << "days" << 108 << 108 << 108;
    QTest::newRow("1000 days") << "days" << 1000 << 1000 << 1000;
    QTest::newRow("an end 1500 days on is pulled back to 1000") << "end" << 1500 << 1000 << 1000;
}

void TestProgrammeMenu::longProgrammes()
{
    QFETCH(QString, changed);
    QFETCH(int, value);
    QFETCH(int, days);
    QFETCH(int, endAfter);
    WindowDriver w(twoProgrammes);
    WindowDriver::click(w->SbChangeTapas);
    const QDate start = w->DEStartTapas->date();
    if (changed == QLatin1String("days")) {
        typeInto(w->SpbTapasDays, QString::number(value));
    } else {
        w->DEEndTapas->setFocus(Qt::MouseFocusReason);
        w->DEEndTapas->setDate(start.addDays(value));
    }
    QCOMPARE(w->SpbTapasDays->value(), days);
    // Day count and end date must agree: the end is always the start plus the days.
    QCOMPARE(w->DEEndTapas->date(), start.addDays(endAfter));
    WindowDriver::click(w->Text3);
    // Saving writes the end date in the same M/d/yyyy form.
    QCOMPARE(w.stored(QStringLiteral("TapasName___Yoga"), QStringLiteral("EndDate")),
             start.addDays(endAfter).toString(QStringLiteral("M/d/yyyy")));
    w.restart();
    QCOMPARE(w->SpbTapasDays->value(), days);
}

void TestProgrammeMenu::inlineEditorKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("focusInList");
    QTest::addColumn<QString>("stored");
    // Enter and keypad Enter apply the typed 25. Escape keeps the 15 from twoProgrammes, even with
    // focus moved to the list.
    QTest::newRow("Enter applies") << Qt::Key_Return << false << "25";
    QTest::newRow("keypad Enter applies") << Qt::Key_Enter << false << "25";
    QTest::newRow("Escape closes unapplied") << Qt::Key_Escape << false << "15";
    QTest::newRow("Escape with the list focused") << Qt::Key_Escape << true << "15";
}

void TestProgrammeMenu::inlineEditorKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, focusInList);
    QFETCH(QString, stored);
    WindowDriver w(twoProgrammes);
    WindowDriver::click(w->SbChangeTapas);
    w.tapExercise(QStringLiteral("TALASANA"));
    QVERIFY(w->LayEditor->isVisible());
    typeInto(w->SpinBox1, QStringLiteral("25"));
    if (focusInList)
        w->ListBox1->setFocus(Qt::MouseFocusReason);
    WindowDriver::press(key);

    // Every key closes the editor and gives focus back to the list.
    QVERIFY(w->LayEditor->isHidden());
    QCOMPARE(QApplication::focusWidget(), w->ListBox1);
    QCOMPARE(w.stored(QStringLiteral("TapasAsanas_Yoga"), QStringLiteral("TALASANA   ")), stored);
    // The detail follows what was stored, for example "0 / 25 min" or "0 / 15 min".
    QCOMPARE(w.exercise(QStringLiteral("TALASANA"))->data(DetailTextRole).toString(),
             QStringLiteral("0 / %1 min").arg(stored));
    // The key went no further: the start screen stays, with no exit question.
    QCOMPARE(w.page(), w->StartScreenTab);
    QVERIFY(w.messageBoxes().isEmpty());
}

// QTEST_MAIN creates the QApplication and runs the slots. The .moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestProgrammeMenu)
#include "tst_programme_menu.moc"
