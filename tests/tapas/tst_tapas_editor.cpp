/*
 * Drives the main window's programme editor and checks what it writes to user.data and shows in
 * its lists and panels. Each test builds a Fixture: a temporary data folder, optionally holding a
 * prepared INI file, with a WindowDriver opened over it. A programme is stored as a header section
 * and a values section, each named by a fixed prefix followed by the programme name. Tests act
 * through clicks, typed keys and direct setter calls, then read the file back through IniFile and
 * compare widget state. The tests cover loading, edit mode, the in-item value editor, saving the
 * header, coupling of dates and day count, filters, refused writes and the name length limit.
 * initTestCase sets Romanian regional settings, and loadsStoredProgrammes alone changes them for a
 * moment.
 */
#include "WindowDriver.h"
#include "tests/TestFiles.h"

#include "app/Controls.h"
#include "app/DateTimeValue.h"
#include "app/ExerciseItem.h"
#include "app/IntervalTimer.h"
#include "app/MainPublic.h"
#include "app/RegionalSettings.h"
#include "app/ScreenStack.h"
#include "app/Tag.h"
#include "tapas/IniFile.h"
#include "tapas/TapasItemObj.h"
#include "tapas/TapasRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// Memo2 shows this text until first entered. Saving must then store no description.
const QString placeholder = QStringLiteral("Introdu o descriere aici - scop, intenții, metode etc.");
// Prefixes followed directly by the programme name. For a programme named Yoga both sections carry
// "Yoga".
const QString headerSection = QStringLiteral("TapasName___");
const QString valuesSection = QStringLiteral("TapasAsanas_");
// A stored programme, current: its values are written as they change.
const QByteArray storedYoga = "[Current]\r\nTapas=Yoga\r\n"
                              "[TapasName___Yoga]\r\nStartDate=01.07.2024\r\nEndDate=11.07.2024\r\n";
const QString yogaHeader = headerSection + QStringLiteral("Yoga");
const QString yogaValues = valuesSection + QStringLiteral("Yoga");

// A shown window over a data folder of its own; the folder may hold a prepared
// user data file.
struct Fixture
{
    QTemporaryDir dir;
    // A pointer, so a test can destroy the window and open a new one over the same folder.
    std::unique_ptr<WindowDriver> window;

    void writeFile(const QByteArray &content) { writeBytes(dir.filePath(QStringLiteral("user.data")), content); }

    void open(const QString &dataFolder = QString())
    {
        // An empty argument means the fixture's own folder.
        window = std::make_unique<WindowDriver>(dataFolder.isEmpty() ? dir.path() : dataFolder);
    }

    // A data folder that cannot be made: its parent's name is taken by a file.
    QString unwritableFolder()
    {
        // Creates a file named blocker, so a folder beneath that name cannot be made.
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        blocker.open(QIODevice::WriteOnly);
        return dir.filePath(QStringLiteral("blocker/gone"));
    }

    // A new IniFile for each call, so reads reflect the file as it is at that moment.
    IniFile file() const { return IniFile(dir.filePath(QStringLiteral("user.data"))); }
    TMainForm &w() { return window->form(); }
};

void clickRow(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    // Scrolls first so the item's rect lies inside the viewport, where the click lands.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// At the indicator: a word-wrapped check box takes clicks there for sure.
void clickCheckBox(QCheckBox *box)
{
    // Eight pixels in, at half height.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

void typeValue(QSpinBox *box, int value)
{
    box->setFocus();
    // Ctrl+A selects the current text, so the typed digits replace it rather than join it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(value));
}

QMessageBox *errorDisplay(QWidget *window)
{
    // Found by object name. It is null when no error box exists.
    return window->findChild<QMessageBox *>(QStringLiteral("ErrorDisplay"));
}

} // namespace

class TestTapasEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void loadsStoredProgrammes_data();
    void loadsStoredProgrammes();
    void noProgrammeWithoutProgrammeSections_data();
    void noProgrammeWithoutProgrammeSections();

    void editModeSwitchesPanels();
    void choosingAnExerciseOpensTheEditorInItsItem();
    void dateRowButtonsReopenTheEditor();
    void applyingAValue_data();
    void applyingAValue();
    void reopeningShowsTheAppliedValue();
    void zoomGestureIsHandled_data();
    void zoomGestureIsHandled();

    void savingTheHeaderTwice();
    void memoPlaceholderClearsOnFirstEntryOnly();
    void chosenProgrammeReceivesTheNextSaves();

    void datesAndDays_data();
    void datesAndDays();

    void filters_data();
    void filters();
    void filterChangeSwitchesTheCountdownOff();

    void refusedHeaderWriteStopsTheSave();
    void refusedValueWriteKeepsTheItemChanged();
    void programmeNameLength_data();
    void programmeNameLength();
};

void TestTapasEditor::initTestCase()
{
    RegionalSettings::setCurrent(RegionalSettings(QLocale(QLocale::Romanian, QLocale::Romania)));
}

void TestTapasEditor::loadsStoredProgrammes_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("startText");
    QTest::addColumn<QByteArray>("endText");
    // The same two dates in each locale's short form. The file is written in that locale and the
    // window opened in it. Romanian is then restored for the later checks and tests.
    QTest::newRow("ro_RO") << QLocale(QLocale::Romanian, QLocale::Romania) << QByteArray("01.07.2024")
                           << QByteArray("11.07.2024");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QByteArray("7/1/2024")
                           << QByteArray("7/11/2024");
}

void TestTapasEditor::loadsStoredProgrammes()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, startText);
    QFETCH(QByteArray, endText);
    RegionalSettings::setCurrent(RegionalSettings(locale));
    Fixture f;
    // [Current] has only a Contor key, so no programme is current. The values key is padded with
    // spaces.
    f.writeFile("[Current]\r\nContor=3\r\n"
                "[TapasName___Yoga]\r\nStartDate="
                + startText + "\r\nEndDate=" + endText
                + "\r\nDetails=Dimineața, 20 de minute\r\n"
                  "[TapasAsanas_Yoga]\r\nPADAHASTASANA   =15\r\n");
    f.open();
    RegionalSettings::setCurrent(RegionalSettings(QLocale(QLocale::Romanian, QLocale::Romania)));

    QCOMPARE(f.w().LbCurrentTapasList->count(), 1);
    QCOMPARE(f.w().CbTapasList->count(), 1);
    QCOMPARE(f.w().LbCurrentTapasList->item(0)->text(), QStringLiteral("Yoga"));
    QCOMPARE(f.w().CbTapasList->itemText(0), QStringLiteral("Yoga"));

    // The list item and the combo entry hold one and the same record.
    TTapasItemObj *record = TapasRecord(f.w().LbCurrentTapasList->item(0));
    QVERIFY(record);
    QCOMPARE(TapasRecord(f.w().CbTapasList, 0), record);
    QCOMPARE(record->Name, QStringLiteral("Yoga"));
    QCOMPARE(record->StartDate, DateTimeValue::fromDate(QDate(2024, 7, 1)));
    QCOMPARE(record->EndDate, DateTimeValue::fromDate(QDate(2024, 7, 11)));
    QCOMPARE(record->Description, QStringLiteral("Dimineața, 20 de minute"));
    // Stored planned values are not shown: every item starts unset.
    QCOMPARE(Tag(f.w().ListBox1->item(0)), qint64(0));
    QCOMPARE(f.w().ListBox1->item(0)->data(AccessoryRole).toInt(), int(aNone));
}

void TestTapasEditor::noProgrammeWithoutProgrammeSections_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("content");
    // A missing file must stay missing after opening.
    QTest::newRow("missing file") << false << QByteArray();
    QTest::newRow("empty file") << true << QByteArray();
    QTest::newRow("only the current section") << true << QByteArray("[Current]\r\nContor=3\r\n");
}

void TestTapasEditor::noProgrammeWithoutProgrammeSections()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, content);
    Fixture f;
    if (fileExists)
        f.writeFile(content);
    f.open();
    QCOMPARE(f.w().LbCurrentTapasList->count(), 0);
    QCOMPARE(f.w().CbTapasList->count(), 0);
    QCOMPARE(QFile::exists(f.dir.filePath(QStringLiteral("user.data"))), fileExists);
}

void TestTapasEditor::editModeSwitchesPanels()
{
    Fixture f;
    f.open();
    TMainForm &w = f.w();
    // Outside edit mode the filter is usable and the header panel hidden.
    QVERIFY(w.LayFilter->isEnabled());
    QVERIFY(w.LayTapasInfo->isHidden());

    WindowDriver::click(w.SbChangeTapas);
    QVERIFY(w.SbChangeTapas->isChecked());
    QVERIFY(!w.LayFilter->isEnabled());
    QVERIFY(w.LayTapasInfo->isVisible());
    QVERIFY(w.LayEditor->isHidden());

    clickRow(w.ListBox1, 2);
    // Choosing an exercise in edit mode moves the editor into the list's viewport.
    QCOMPARE(w.LayEditor->parentWidget(), w.ListBox1->viewport());

    WindowDriver::click(w.SbChangeTapas);
    QVERIFY(!w.SbChangeTapas->isChecked());
    QVERIFY(w.LayFilter->isEnabled());
    QVERIFY(w.LayTapasInfo->isHidden());
    QVERIFY(w.LayEditor->isHidden());
    // Leaving edit mode hides the editor and gives it back to the form.
    QCOMPARE(w.LayEditor->parentWidget(), static_cast<QWidget *>(&w));
}

void TestTapasEditor::choosingAnExerciseOpensTheEditorInItsItem()
{
    Fixture f;
    f.writeFile(storedYoga);
    f.open();
    TMainForm &w = f.w();
    WindowDriver::click(w.SbChangeTapas);
    clickRow(w.ListBox1, 3);
    QListWidgetItem *item = w.ListBox1->item(3);

    QCOMPARE(w.ActiveLBItem, item);
    QCOMPARE(w.LayEditor->parentWidget(), w.ListBox1->viewport());
    QVERIFY(w.LayEditor->isVisible());
    const QRect itemRect = w.ListBox1->visualItemRect(item);
    // The editor lines up with the item's right and top edges and has its height.
    QCOMPARE(w.LayEditor->geometry().right(), itemRect.right());
    QCOMPARE(w.LayEditor->geometry().top(), itemRect.top());
    QCOMPARE(w.LayEditor->height(), itemRect.height());
    // Kind digit 0: minutes, and the editor ends just after "Aplică".
    QVERIFY(w.TxtMins->isVisible());
    QVERIFY(w.TxtNrExec->isHidden());
    // QRect::right() is inclusive, so one is added to get the edge. The rest of the editor past
    // the button may be at most 10 pixels.
    const int buttonEnd = w.SbSetEditorValue->geometry().right() + 1;
    QVERIFY(buttonEnd <= w.LayEditor->width());
    QVERIFY(w.LayEditor->width() - buttonEnd <= 10);
    QCOMPARE(w.SpinBox1->value(), 0);

    // Stored at once, before anything is applied; the session stays closed.
    QVERIFY(f.file().ValueExists(yogaValues, item->text()));
    // A default of -1 tells a missing key from a stored 0.
    QCOMPARE(f.file().ReadInteger(yogaValues, item->text(), -1), 0);
    // Choosing in edit mode does not switch to the session screen.
    QCOMPARE(w.TabControl1->currentWidget(), w.StartScreenTab);
    QVERIFY(w.LayNoRadioNotification->isHidden());

    // The editor stays on its item when the list scrolls.
    w.ListBox1->verticalScrollBar()->setValue(25);
    // After a scroll the editor's top still matches the item's.
    QCOMPARE(w.LayEditor->geometry().top(), w.ListBox1->visualItemRect(item).top());
}

void TestTapasEditor::dateRowButtonsReopenTheEditor()
{
    Fixture f;
    f.writeFile(storedYoga);
    f.open();
    TMainForm &w = f.w();
    clickRow(w.ListBox1, 1); // outside edit mode: the session's choice
    WindowDriver::click(w.SbChangeTapas);
    // Pressing "Editare" with an exercise selected opens the editor on it at once.
    QCOMPARE(w.LayEditor->parentWidget(), w.ListBox1->viewport());
    QVERIFY(w.LayEditor->isVisible());
    // The value was written as the editor opened.
    QVERIFY(f.file().ValueExists(yogaValues, w.ListBox1->item(1)->text()));

    // Applying closes the editor, so each caption button below must reopen it.
    WindowDriver::click(w.SbSetEditorValue);
    QVERIFY(w.LayEditor->isHidden());
    for (QToolButton *caption : {w.SpeedButton10, w.SpeedButton12, w.SpeedButton13}) {
        WindowDriver::click(caption);
        QVERIFY2(w.LayEditor->isVisible(), qPrintable(caption->objectName()));
        QCOMPARE(w.LayEditor->parentWidget(), w.ListBox1->viewport());
        QVERIFY(w.SbChangeTapas->isChecked());
        WindowDriver::click(w.SbSetEditorValue);
    }
}

void TestTapasEditor::applyingAValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<qint64>("tag");
    QTest::addColumn<QString>("detail");
    // The tag is ten times the minutes, so 15 gives 150. The detail shows 0 practised of 15
    // planned. Zero sets no detail text, yet the accessory still turns to aMore.
    QTest::newRow("15 minutes") << 15 << qint64(150) << QStringLiteral("0 / 15 min");
    QTest::newRow("zero still marks") << 0 << qint64(0) << QString();
}

void TestTapasEditor::applyingAValue()
{
    QFETCH(int, value);
    QFETCH(qint64, tag);
    QFETCH(QString, detail);
    Fixture f;
    f.writeFile(storedYoga);
    f.open();
    TMainForm &w = f.w();
    WindowDriver::click(w.SbChangeTapas);
    clickRow(w.ListBox1, 0);
    QListWidgetItem *item = w.ListBox1->item(0);
    typeValue(w.SpinBox1, value);
    WindowDriver::click(w.SbSetEditorValue);

    QCOMPARE(Tag(item), tag);
    QCOMPARE(item->data(DetailTextRole).toString(), detail);
    QCOMPARE(item->data(AccessoryRole).toInt(), int(aMore));
    // The file holds the tag divided by 10 under the space-padded exercise name: 150 gives 15.
    QCOMPARE(f.file().ReadInteger(yogaValues, QStringLiteral("PADAHASTASANA   "), -1), int(tag / 10));
    QVERIFY(w.LayEditor->isHidden());
    // While edit mode is on, the hidden editor stays in the viewport.
    QCOMPARE(w.LayEditor->parentWidget(), w.ListBox1->viewport());
}

void TestTapasEditor::reopeningShowsTheAppliedValue()
{
    Fixture f;
    f.writeFile(storedYoga);
    f.open();
    TMainForm &w = f.w();
    WindowDriver::click(w.SbChangeTapas);
    clickRow(w.ListBox1, 4);
    typeValue(w.SpinBox1, 15);
    WindowDriver::click(w.SbSetEditorValue);
    clickRow(w.ListBox1, 5);
    typeValue(w.SpinBox1, 30);
    // Moving to item 4 drops the 30 typed for item 5 without applying it.
    clickRow(w.ListBox1, 4);
    QCOMPARE(w.SpinBox1->value(), 15);
    QCOMPARE(w.LayEditor->geometry().right(), w.ListBox1->visualItemRect(w.ListBox1->item(4)).right());
    // Left unapplied: item 5 keeps its 0.
    QCOMPARE(Tag(w.ListBox1->item(5)), qint64(0));
    QCOMPARE(f.file().ReadInteger(yogaValues, w.ListBox1->item(5)->text(), -1), 0);
}

void TestTapasEditor::zoomGestureIsHandled_data()
{
    QTest::addColumn<int>("gesture");
    QTest::addColumn<bool>("handled");
    // Of the three gestures, only the zoom is reported as handled.
    QTest::newRow("zoom") << igiZoom << true;
    QTest::newRow("long tap") << igiLongTap << false;
    QTest::newRow("double tap") << igiDoubleTap << false;
}

void TestTapasEditor::zoomGestureIsHandled()
{
    QFETCH(int, gesture);
    QFETCH(bool, handled);
    Fixture f;
    f.open();
    TGestureEventInfo info;
    info.GestureID = gesture;
    bool wasHandled = false;
    // Called directly with a built event info rather than a real gesture.
    f.w().SpinBox1Gesture(f.w().SpinBox1, info, wasHandled);
    QCOMPARE(wasHandled, handled);
}

void TestTapasEditor::savingTheHeaderTwice()
{
    Fixture f;
    f.open();
    TMainForm &w = f.w();
    WindowDriver::click(w.SbChangeTapas);
    QTest::mouseClick(w.EdTapasName, Qt::LeftButton);
    QTest::keyClicks(w.EdTapasName, QStringLiteral("Yoga"));
    w.DEStartTapas->setDate(QDate(2024, 7, 1));
    w.DEEndTapas->setDate(QDate(2024, 7, 21));
    // Text3 saves the header panel.
    WindowDriver::click(w.Text3);

    // After the save the panel hides, but edit mode stays on and the filter stays disabled.
    QVERIFY(w.LayTapasInfo->isHidden());
    QVERIFY(w.SbChangeTapas->isChecked());
    QVERIFY(!w.LayFilter->isEnabled());
    const IniFile file = f.file();
    // A default of 0 makes a missing date show up as a mismatch.
    QCOMPARE(file.ReadDate(yogaHeader, QStringLiteral("StartDate"), 0), DateTimeValue::fromDate(QDate(2024, 7, 1)));
    QCOMPARE(file.ReadDate(yogaHeader, QStringLiteral("EndDate"), 0), DateTimeValue::fromDate(QDate(2024, 7, 21)));
    // Never entered: the placeholder is no description.
    QCOMPARE(file.ReadString(yogaHeader, QStringLiteral("Details"), QStringLiteral("-")), QString());

    // The panel comes back with edit mode switched off and on.
    WindowDriver::click(w.SbChangeTapas);
    WindowDriver::click(w.SbChangeTapas);
    QVERIFY(w.LayTapasInfo->isVisible());
    // Saves the same name a second time.
    WindowDriver::click(w.Text3);
    // Listed at once in both lists, and once.
    QCOMPARE(w.LbCurrentTapasList->count(), 1);
    QCOMPARE(w.LbCurrentTapasList->item(0)->text(), QStringLiteral("Yoga"));
    QCOMPARE(w.CbTapasList->count(), 1);
    QCOMPARE(w.CbTapasList->currentIndex(), 0);
    // Both lists share one record after the second save.
    QCOMPARE(TapasRecord(w.LbCurrentTapasList->item(0)), TapasRecord(w.CbTapasList, 0));

    // The next start lists the programme once.
    f.window.reset();
    f.open();
    QCOMPARE(f.w().CbTapasList->count(), 1);
    QCOMPARE(f.w().LbCurrentTapasList->count(), 1);
    QCOMPARE(TapasRecord(f.w().CbTapasList, 0)->EndDate, DateTimeValue::fromDate(QDate(2024, 7, 21)));
}

void TestTapasEditor::memoPlaceholderClearsOnFirstEntryOnly()
{
    Fixture f;
    f.writeFile(storedYoga);
    f.open();
    TMainForm &w = f.w();
    WindowDriver::click(w.SbChangeTapas);
    // The window must be active for the click to give Memo2 focus.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.Memo2->toPlainText(), placeholder);

    QTest::mouseClick(w.Memo2->viewport(), Qt::LeftButton);
    QVERIFY(w.Memo2->hasFocus());
    QVERIFY(w.Memo2->toPlainText().isEmpty());
    // The typing colour changes once the placeholder goes.
    QCOMPARE(w.Memo2->palette().color(QPalette::Text).rgba(), 0xFFFFFFFFu);

    QTest::keyClicks(w.Memo2, QStringLiteral("Scop: calm"));
    // Focus is moved away and back. The second entry keeps the typed text.
    w.SpbTapasDays->setFocus();
    QTest::mouseClick(w.Memo2->viewport(), Qt::LeftButton);
    QVERIFY(w.Memo2->hasFocus());
    QCOMPARE(w.Memo2->toPlainText(), QStringLiteral("Scop: calm"));

    WindowDriver::click(w.Text3);
    QCOMPARE(f.file().ReadString(yogaHeader, QStringLiteral("Details"), QString()), QStringLiteral("Scop: calm"));
}

void TestTapasEditor::chosenProgrammeReceivesTheNextSaves()
{
    Fixture f;
    // No [Current] section, so the programme is chosen through the popup list.
    f.writeFile("[TapasName___Yoga]\r\nStartDate=01.07.2024\r\nEndDate=11.07.2024\r\nDetails=Dimineața\r\n");
    f.open();
    TMainForm &w = f.w();
    // Recorded so the panel can be shown to change once the programme is chosen.
    const QDate shownStart = w.DEStartTapas->date();
    // The countdown is enabled to check that choosing a programme leaves it enabled.
    w.CronometerTimer->SetEnabled(true);

    // Opens the popup of stored programmes, as wide as the name field.
    w.SpeedButton15->click();
    QVERIFY(w.PopupTapasList->isVisible());
    QCOMPARE(w.PopupTapasList->width(), w.EdTapasName->width());
    clickRow(w.LbCurrentTapasList, 0);

    QVERIFY(!w.PopupTapasList->isVisible());
    QCOMPARE(w.EdTapasName->text(), QStringLiteral("Yoga"));
    QCOMPARE(w.RecCronometer->Fill(), 0xFFFFFFFFu);
    QVERIFY(w.CronometerTimer->Enabled());
    // The header panel shows the programme.
    QVERIFY(w.DEStartTapas->date() != shownStart);
    QCOMPARE(w.DEStartTapas->date(), QDate(2024, 7, 1));
    QCOMPARE(w.Memo2->toPlainText(), QStringLiteral("Dimineața"));

    WindowDriver::click(w.SbChangeTapas);
    clickRow(w.ListBox1, 2);
    typeValue(w.SpinBox1, 20);
    WindowDriver::click(w.SbSetEditorValue);
    w.DEStartTapas->setDate(QDate(2024, 8, 1));
    WindowDriver::click(w.Text3);

    const IniFile file = f.file();
    // Both the applied value and the moved start date are written under the chosen name.
    QCOMPARE(file.ReadInteger(valuesSection + "Yoga", w.ListBox1->item(2)->text(), -1), 20);
    QCOMPARE(file.ReadDate(headerSection + "Yoga", QStringLiteral("StartDate"), 0),
             DateTimeValue::fromDate(QDate(2024, 8, 1)));
    // No section is written with the bare prefix and an empty name.
    QVERIFY(!file.ReadSections().contains(headerSection));
    QVERIFY(!file.ReadSections().contains(valuesSection));
    QCOMPARE(w.LbCurrentTapasList->count(), 1);
    QCOMPARE(TapasRecord(w.CbTapasList, 0)->StartDate, DateTimeValue::fromDate(QDate(2024, 8, 1)));
}

void TestTapasEditor::datesAndDays_data()
{
    // The box is set first (which places the end date), then one control changes.
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("daysBefore");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QDate>("newDate");
    QTest::addColumn<int>("newDays");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("end");
    const QDate july1(2024, 7, 1);
    // Worked rows. An end of July 11 gives 10 days, and 5 days gives July 6. The 1500-day end is
    // pulled back to 1000 unless the box already holds 1000. Moving the start to July 5 leaves the
    // end and gives 6. Moving the start past the end leaves both the end and the count.
    QTest::newRow("end date ten days on") << july1 << 0 << "end" << QDate(2024, 7, 11) << 0 << 10 << QDate(2024, 7, 11);
    QTest::newRow("days set to 5") << july1 << 10 << "days" << QDate() << 5 << 5 << QDate(2024, 7, 6);
    QTest::newRow("end before start moves after it")
        << july1 << 5 << "end" << QDate(2024, 6, 20) << 0 << 11 << QDate(2024, 7, 12);
    QTest::newRow("end far on is pulled back to 1000")
        << july1 << 11 << "end" << july1.addDays(1500) << 0 << 1000 << july1.addDays(1000);
    QTest::newRow("already 1000: far end stays")
        << july1 << 1000 << "end" << july1.addDays(1500) << 0 << 1000 << july1.addDays(1500);
    QTest::newRow("start moved: end stays")
        << july1 << 10 << "start" << QDate(2024, 7, 5) << 0 << 6 << QDate(2024, 7, 11);
    QTest::newRow("start moved past end, same count: end stays before")
        << july1 << 10 << "start" << QDate(2024, 7, 21) << 0 << 10 << QDate(2024, 7, 11);
}

void TestTapasEditor::datesAndDays()
{
    QFETCH(QDate, start);
    QFETCH(int, daysBefore);
    QFETCH(QString, changed);
    QFETCH(QDate, newDate);
    QFETCH(int, newDays);
    QFETCH(int, days);
    QFETCH(QDate, end);
    Fixture f;
    f.open();
    TMainForm &w = f.w();
    WindowDriver::click(w.SbChangeTapas);
    w.DEStartTapas->setDate(start);
    // A change away and back, so that the end date follows the box even when
    // the box already holds the count.
    w.SpbTapasDays->setValue(daysBefore == 0 ? 1 : 0);
    w.SpbTapasDays->setValue(daysBefore);
    QCOMPARE(w.DEEndTapas->date(), start.addDays(daysBefore));

    QSignalSpy startChanges(w.DEStartTapas, &QDateEdit::dateChanged);
    QSignalSpy endChanges(w.DEEndTapas, &QDateEdit::dateChanged);
    QSignalSpy dayChanges(w.SpbTapasDays, &QSpinBox::valueChanged);
    if (changed == QLatin1String("days"))
        w.SpbTapasDays->setValue(newDays);
    else if (changed == QLatin1String("end"))
        w.DEEndTapas->setDate(newDate);
    else
        w.DEStartTapas->setDate(newDate);

    QCOMPARE(w.SpbTapasDays->value(), days);
    QCOMPARE(w.DEEndTapas->date(), end);
    // At most three signals in all, so the three controls do not keep updating each other.
    QVERIFY(startChanges.count() + endChanges.count() + dayChanges.count() <= 3);
}

void TestTapasEditor::filters_data()
{
    // Item 0 is neither in the programme nor practised today, 1 only in the
    // programme, 2 only practised today, 3 both.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QList<int>>("visibleRows");
    QTest::newRow("only the programme's") << QStringList{"tapas"} << QList<int>{1, 3};
    QTest::newRow("only the programme's, unticked: all") << QStringList{"tapas", "tapas"} << QList<int>{0, 1, 2, 3};
    QTest::newRow("practised today") << QStringList{"executed"} << QList<int>{2, 3};
    QTest::newRow("practised, unticked: all") << QStringList{"executed", "executed"} << QList<int>{0, 1, 2, 3};
    QTest::newRow("both ticked: the intersection") << QStringList{"tapas", "executed"} << QList<int>{3};
    QTest::newRow("both, then tapas ticked first: the same") << QStringList{"executed", "tapas"} << QList<int>{3};
    QTest::newRow("practised unticked while tapas ticked: the programme's")
        << QStringList{"tapas", "executed", "executed"} << QList<int>{1, 3};
    QTest::newRow("tapas unticked while practised ticked: practised")
        << QStringList{"executed", "tapas", "tapas"} << QList<int>{2, 3};
}

void TestTapasEditor::filters()
{
    QFETCH(QStringList, clicks);
    QFETCH(QList<int>, visibleRows);
    Fixture f;
    f.writeFile("[Current]\r\nTapas=Yoga\r\n"
                "[TapasName___Yoga]\r\nStartDate=01.07.2024\r\nEndDate=11.07.2024\r\n"
                "[TapasAsanas_Yoga]\r\nPADANGHUSTHASANA   =10\r\nSAHAJ AGNISARA DHAUTI =0\r\n");
    // Practice of other days and other programmes does not count.
    const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toUtf8();
    const QByteArray yesterday = QDate::currentDate().addDays(-1).toString(Qt::ISODate).toUtf8();
    QFile journal(f.dir.filePath(QStringLiteral("journal.csv")));
    QVERIFY(journal.open(QIODevice::WriteOnly));
    journal.write(today + "T06:00:00,Yoga,TALASANA,5,min\r\n" + today + "T06:10:00,Yoga,SAHAJ AGNISARA DHAUTI,1,min\r\n"
                  + yesterday + "T06:00:00,Yoga,GARUDASANA,5,min\r\n" + today
                  + "T06:00:00,Altul,TRIKONASANA,5,min\r\n");
    journal.close();
    f.open();
    TMainForm &w = f.w();

    for (const QString &box : clicks)
        clickCheckBox(box == QLatin1String("tapas") ? w.CbShowOnlyTapas : w.CheckBox2);
    for (int row = 0; row < 4; ++row)
        QVERIFY2(w.ListBox1->item(row)->isHidden() != visibleRows.contains(row), qPrintable(QString::number(row)));
    // Every other exercise is like item 0.
    const bool plainVisible = visibleRows.contains(0);
    for (int row = 4; row < w.ListBox1->count(); ++row)
        QCOMPARE(!w.ListBox1->item(row)->isHidden(), plainVisible);
}

void TestTapasEditor::filterChangeSwitchesTheCountdownOff()
{
    Fixture f;
    f.open();
    TMainForm &w = f.w();
    // Outside edit mode this chooses the session's exercise.
    clickRow(w.ListBox1, 14);
    w.CronometerTimer->SetEnabled(true);
    clickCheckBox(w.CheckBox2);
    QVERIFY(w.CheckBox2->isChecked());
    // Changing a filter switches the countdown off, clears the selection and drops the active
    // item.
    QVERIFY(!w.CronometerTimer->Enabled());
    QVERIFY(w.ListBox1->selectedItems().isEmpty());
    QCOMPARE(w.ActiveLBItem, nullptr);
}

void TestTapasEditor::refusedHeaderWriteStopsTheSave()
{
    Fixture f;
    // The window opens over the folder beneath the blocking file, so every write fails.
    f.open(f.unwritableFolder());
    TMainForm &w = f.w();
    WindowDriver::click(w.SbChangeTapas);
    QTest::mouseClick(w.EdTapasName, Qt::LeftButton);
    QTest::keyClicks(w.EdTapasName, QStringLiteral("Yoga"));
    WindowDriver::click(w.Text3);
    QMessageBox *box = errorDisplay(&w);
    QVERIFY(box);
    // The message begins with this text, followed by the place that could not be written.
    QVERIFY(box->text().startsWith(QStringLiteral("Nu se poate scrie în ")));
    // The panel stays open and nothing is listed.
    QVERIFY(w.LayTapasInfo->isVisible());
    QCOMPARE(w.LbCurrentTapasList->count(), 0);
}

void TestTapasEditor::refusedValueWriteKeepsTheItemChanged()
{
#ifdef Q_OS_UNIX
    Fixture f;
    f.writeFile(storedYoga);
    f.open();
    TMainForm &w = f.w();
    WindowDriver::click(w.SbChangeTapas);
    // From here every write past a few bytes is refused, for root as well.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Sixteen bytes is less than storedYoga, so any rewrite of the file is refused.
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    clickRow(w.ListBox1, 0);
    // Opening already tried to store the value.
    const bool refusedOnOpening = errorDisplay(&w) != nullptr;
    const bool editorShown = w.LayEditor->isVisible();
    typeValue(w.SpinBox1, 15);
    WindowDriver::click(w.SbSetEditorValue);
    const bool editorStillShown = w.LayEditor->isVisible();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    QVERIFY(refusedOnOpening);
    QVERIFY(editorShown);
    QListWidgetItem *item = w.ListBox1->item(0);
    // The item takes the value even though storing it failed.
    QCOMPARE(Tag(item), qint64(150));
    QCOMPARE(item->data(DetailTextRole).toString(), QStringLiteral("0 / 15 min"));
    QCOMPARE(item->data(AccessoryRole).toInt(), int(aMore));
    QVERIFY(editorStillShown);
    // The file keeps its prepared bytes.
    QCOMPARE(readBytes(f.dir.filePath(QStringLiteral("user.data"))), storedYoga);
#else
    QSKIP("needs a file size limit");
#endif
}

void TestTapasEditor::programmeNameLength_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");
    // 256 non-ASCII letters still count as 256 characters.
    QTest::newRow("256 characters") << QString(256, QChar(u'\u0103')) << true;
    QTest::newRow("257 characters") << QString(257, QLatin1Char('a')) << false;
    // One character outside the BMP, two UTF-16 units.
    QTest::newRow("256 with a lotus") << QString(255, QLatin1Char('a')) + QStringLiteral("\U0001FAB7") << true;
}

void TestTapasEditor::programmeNameLength()
{
    QFETCH(QString, name);
    QFETCH(bool, saved);
    Fixture f;
    f.open();
    TMainForm &w = f.w();
    WindowDriver::click(w.SbChangeTapas);
    w.EdTapasName->setFocus();
    // As an input method gives a typed text (key clicks carry only ASCII).
    QInputMethodEvent typed;
    typed.setCommitString(name);
    // The name is committed as an input method would, so non-ASCII text reaches the field.
    QApplication::sendEvent(w.EdTapasName, &typed);
    QCOMPARE(w.EdTapasName->text(), name);
    WindowDriver::click(w.Text3);
    QMessageBox *box = errorDisplay(&w);
    // An error box appears only for a refused name.
    QCOMPARE(box != nullptr, !saved);
    if (!saved) {
        QCOMPARE(box->text(), QStringLiteral("Numele programului poate avea cel mult 256 de caractere."));
        // A refused name writes no file at all.
        QVERIFY(!QFile::exists(f.dir.filePath(QStringLiteral("user.data"))));
        QCOMPARE(w.LbCurrentTapasList->count(), 0);
        // Choosing an exercise stores nothing under the name either.
        box->button(QMessageBox::Ok)->click();
        clickRow(w.ListBox1, 0);
        QVERIFY(!QFile::exists(f.dir.filePath(QStringLiteral("user.data"))));
        return;
    }
    // A header section is stored under the full name.
    QVERIFY(f.file().ReadSections().contains(headerSection + name));
    QCOMPARE(w.LbCurrentTapasList->count(), 1);
}

QTEST_MAIN(TestTapasEditor)
#include "tst_tapas_editor.moc"
