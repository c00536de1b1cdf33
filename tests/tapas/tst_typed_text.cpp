/*
 * A GUI test drives the main window with simulated keys and the clipboard to check that a
 * programme description keeps no-break spaces, tabs, empty lines and a final line break as
 * entered. Each row types into the description box and may paste more, then compares what
 * TypedText reads back. It then leaves the box and checks the stored Details value under the Yoga
 * section. After a restart it also checks the Description of the single listed programme record.
 */
#include "WindowDriver.h"

#include "app/Controls.h"
#include "app/MainPublic.h"
#include "app/RegionalSettings.h"
#include "tapas/TapasItemObj.h"
#include "tapas/TapasRecord.h"
#include "tapas/TypedText.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {

// This is the section where the store is expected to keep the programme the test names Yoga.
const QString headerSection = QStringLiteral("TapasName___Yoga");

// Types text into the focused widget as a keyboard does, a line feed being
// the Enter key.
void typeIntoFocus(const QString &text)
{
    // Return is pressed only between the pieces, so an empty line becomes two Returns in a row and
    // a trailing line feed ends with Return followed by an empty piece.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            WindowDriver::press(Qt::Key_Return);
        WindowDriver::type(lines[i]);
    }
}

} // namespace

class TestTypedText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void descriptionIsStoredAsTyped_data();
    void descriptionIsStoredAsTyped();
};

void TestTypedText::initTestCase()
{
    // Romanian regional settings are set once, before any row opens a window.
    RegionalSettings::setCurrent(RegionalSettings(QLocale(QLocale::Romanian, QLocale::Romania)));
}

void TestTypedText::descriptionIsStoredAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("stored");
    QTest::newRow("no-break spaces") << QStringLiteral("Scop:\u00A0calm\u00A0") << QString()
                                     << QStringLiteral("Scop:\u00A0calm\u00A0");
    QTest::newRow("lines, an empty one among them") << QStringLiteral("Ziua 1\nZiua 2\n\nZiua\u00A03") << QString()
                                                    << QStringLiteral("Ziua 1\nZiua 2\n\nZiua\u00A03");
    // A pasted CRLF is expected back as one line feed, while tabs and no-break spaces stay.
    QTest::newRow("tabs and Windows line ends pasted")
        << QStringLiteral("Plan: ") << QStringLiteral("a\tb\r\nc\u00A0\td\t")
        << QStringLiteral("Plan: a\tb\nc\u00A0\td\t");
    QTest::newRow("ends in a line break") << QStringLiteral("calm\n") << QString() << QStringLiteral("calm\n");
}

void TestTypedText::descriptionIsStoredAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, stored);
    WindowDriver window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form()));

    WindowDriver::click(window->SbChangeTapas);
    QTest::mouseClick(window->EdTapasName, Qt::LeftButton);
    QTest::keyClicks(window->EdTapasName, QStringLiteral("Yoga"));
    QTest::mouseClick(window->Memo2->viewport(), Qt::LeftButton);
    // typeIntoFocus types wherever focus is, so the test first confirms that the description box
    // has it.
    QCOMPARE(QApplication::focusWidget(), window->Memo2);
    typeIntoFocus(typed);
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        WindowDriver::press(Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(TypedText(*window->Memo2), stored);
    // Clicking another control moves focus off the box, and the store is checked only after that.
    WindowDriver::click(window->Text3);

    QCOMPARE(window.stored(headerSection, QStringLiteral("Details"), QString()), stored);
    // The next start loads it unchanged into the programme's record.
    window.restart();
    QCOMPARE(window->CbTapasList->count(), 1);
    QCOMPARE(TapasRecord(window->CbTapasList, 0)->Description, stored);
}

QTEST_MAIN(TestTypedText)
#include "tst_typed_text.moc"
