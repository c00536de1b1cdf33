/*
 * Checks the repetition counter of an exercise screen through WindowDriver, each test on its own
 * empty temporary data folder. The arrows step the count, and the side label follows whether the
 * count is odd or even. A double click or a long-tap gesture on Text4 zeroes the shown count while
 * the stored one keeps its value. The count read from user.data at start-up is what the next step
 * starts from. Every check reads the counter three ways: the label's Tag, its text and the value
 * stored under Current, Contor.
 */
#include "tests/TestFiles.h"
#include "WindowDriver.h"

#include "app/Controls.h"
#include "app/IntervalTimer.h"

#include <QListWidget>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include "app/Tag.h"

#include <QFile>
#include <QGestureRecognizer>
#include <QTapAndHoldGesture>
#include <QTemporaryDir>

// Counting repetitions with the arrows, resetting, and the stored count.
class TestRepetitionCounter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void steps_data();
    void steps();
    void resets_data();
    void resets();
    void heldPressResetsThroughTheLongTap();
    void resetIsNotStoredAcrossRestart();
    void storedCountAtStartUp_data();
    void storedCountAtStartUp();

private:
    // Every test that presses an arrow opens this exercise first; storedCountAtStartUp checks the
    // start-up text before it calls this.
    void openCounter(WindowDriver &window) { window.openExercise(QStringLiteral("NAULI-KRIYA")); }
    void writeDataFile(const QByteArray &contents);

    // Made anew in init and dropped in cleanup, which QtTest runs around each test function and
    // each data row, so no row sees a count stored by another.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRepetitionCounter::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestRepetitionCounter::cleanup()
{
    m_dir.reset();
}

void TestRepetitionCounter::writeDataFile(const QByteArray &contents)
{
    // Puts the file in the folder later handed to WindowDriver, so a window built after this call
    // finds it at start-up; the bytes go in unchanged, CRLF line ends included.
    writeBytes(m_dir->filePath(QStringLiteral("user.data")), contents);
}

void TestRepetitionCounter::steps_data()
{
    QTest::addColumn<QString>("presses"); // '+' right arrow, '-' left arrow
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("side");

    QTest::newRow("left at zero stays zero") << "-" << 0 << "STÂNGA";
    QTest::newRow("right once is odd") << "+" << 1 << "DREAPTA";
    // Trace: 0 to 1 to 2; an even count shows the same side label as a count of zero.
    QTest::newRow("right twice is even") << "++" << 2 << "STÂNGA";
    // Trace: 1, 2, 3, then the left arrow brings it back to 2, an even count.
    QTest::newRow("back down") << "+++-" << 2 << "STÂNGA";
    // Trace: 1, then three left presses hold it at 0, then 1 again, odd, hence DREAPTA.
    QTest::newRow("never below zero") << "+---+" << 1 << "DREAPTA";
}

void TestRepetitionCounter::steps()
{
    QFETCH(QString, presses);
    QFETCH(int, count);
    QFETCH(QString, side);
    WindowDriver w(m_dir->path());
    openCounter(w);

    // Any character other than '+' presses the left arrow.
    for (QChar press : presses)
        WindowDriver::click(press == QLatin1Char('+') ? w->SbIncCounter : w->SbDecCounter);

    // The count is checked both as the label's Tag and as its shown text, and the two must agree
    // for every row.
    QCOMPARE(Tag(w->TxtCnt), count);
    QCOMPARE(w->TxtCnt->text(), QString::number(count));
    QCOMPARE(w->TxtSide->text(), side);
    // Every step is stored, a step that stays at zero too.
    QCOMPARE(w.stored(QStringLiteral("Current"), QStringLiteral("Contor")), QString::number(count));
}

void TestRepetitionCounter::resets_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("resets");

    QTest::newRow("single click") << "click" << false;
    QTest::newRow("double click") << "doubleClick" << true;
    // Gesture rows carry the identifier as text; resets() turns it into the number handed to
    // Text4Gesture.
    QTest::newRow("long tap gesture") << "264" << true;
    QTest::newRow("double tap gesture") << "265" << false;
    QTest::newRow("zoom gesture") << "259" << false;
}

void TestRepetitionCounter::resets()
{
    QFETCH(QString, action);
    QFETCH(bool, resets);
    WindowDriver w(m_dir->path());
    TMainForm &f = w.form();
    openCounter(w);
    // Three steps: count 3, odd, so DREAPTA shows and 3 is stored before any reset is tried.
    WindowDriver::clickTimes(f.SbIncCounter, 3);

    if (action == QLatin1String("click")) {
        WindowDriver::click(f.Text4);
    } else if (action == QLatin1String("doubleClick")) {
        QTest::mouseDClick(f.Text4, Qt::LeftButton, {}, f.Text4->rect().center());
    } else {
        // The double tap has no gesture of its own in Qt, so the handler is fed
        // the identifiers directly.
        TGestureEventInfo info;
        // Only rows other than click and doubleClick get here, each naming its identifier as
        // decimal text.
        info.GestureID = action.toInt();
        bool handled = false;
        f.Text4Gesture(f.Text4, info, handled);
        // The handler leaves handled false for every gesture row, the long tap that resets
        // included.
        QVERIFY(!handled);
    }

    QCOMPARE(Tag(f.TxtCnt), resets ? 0 : 3);
    QCOMPARE(f.TxtCnt->text(), resets ? QStringLiteral("0") : QStringLiteral("3"));
    // A reset leaves the side label and the stored count alone.
    QCOMPARE(f.TxtSide->text(), QStringLiteral("DREAPTA"));
    QCOMPARE(w.stored(QStringLiteral("Current"), QStringLiteral("Contor")), QStringLiteral("3"));

    WindowDriver::click(f.SbIncCounter);
    // The next step starts from the shown count: after a reset 0 becomes 1, odd, DREAPTA; without
    // one 3 becomes 4, even, STÂNGA.
    QCOMPARE(f.TxtSide->text(), resets ? QStringLiteral("DREAPTA") : QStringLiteral("STÂNGA"));
}

void TestRepetitionCounter::heldPressResetsThroughTheLongTap()
{
    WindowDriver w(m_dir->path());
    TMainForm &f = w.form();
    openCounter(w);
    WindowDriver::clickTimes(f.SbIncCounter, 2);

    // Qt's tap-and-hold recogniser finishes when its hold timer fires; with a
    // zero hold it fires at the next pass of the event loop, without waiting.
    const int hold = QTapAndHoldGesture::timeout();
    QTapAndHoldGesture::setTimeout(0);
    QTest::mousePress(f.Text4, Qt::LeftButton, {}, f.Text4->rect().center());
    QCoreApplication::processEvents();
    // Checked while the button is still down, so the reset comes when the gesture finishes, not on
    // release.
    QCOMPARE(Tag(f.TxtCnt), 0);
    QTest::mouseRelease(f.Text4, Qt::LeftButton, {}, f.Text4->rect().center());
    // The timeout is a static of QTapAndHoldGesture, shared by the whole process, so it is set
    // back before the test ends.
    QTapAndHoldGesture::setTimeout(hold);

    QCOMPARE(f.TxtCnt->text(), QStringLiteral("0"));
}

void TestRepetitionCounter::resetIsNotStoredAcrossRestart()
{
    {
        WindowDriver w(m_dir->path());
        openCounter(w);
        WindowDriver::clickTimes(w->SbIncCounter, 7);
        QTest::mouseDClick(w->Text4, Qt::LeftButton, {}, w->Text4->rect().center());
        QCOMPARE(w->TxtCnt->text(), QStringLiteral("0"));
    }
    // The first window is destroyed when its block ends, so this one starts on the same folder and
    // reads the stored 7, which the double click left untouched.
    WindowDriver restarted(m_dir->path());
    QCOMPARE(restarted->TxtCnt->text(), QStringLiteral("7"));
    QCOMPARE(Tag(restarted->TxtCnt), 7);
}

void TestRepetitionCounter::storedCountAtStartUp_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<char>("press");
    QTest::addColumn<qint64>("afterPress");

    // An empty row writes no file, so the window starts with nothing stored and shows 0.
    QTest::newRow("no file") << QByteArray() << "0" << '+' << 1LL;
    QTest::newRow("twelve then up") << QByteArray("12") << "12" << '+' << 13LL;
    QTest::newRow("twelve then down") << QByteArray("12") << "12" << '-' << 11LL;
    // A hand-written negative count shows as it is; the first step in either direction gives 0,
    // and 0 is stored.
    QTest::newRow("hand-edited negative then up") << QByteArray("-4") << "-4" << '+' << 0LL;
    QTest::newRow("hand-edited negative then down") << QByteArray("-4") << "-4" << '-' << 0LL;
    // The file holds 32 bits: the count stops at their top instead of wrapping.
    QTest::newRow("top of the range") << QByteArray("2147483647") << "2147483647" << '+' << 2147483647LL;
}

void TestRepetitionCounter::storedCountAtStartUp()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    QFETCH(char, press);
    QFETCH(qint64, afterPress);
    if (!stored.isEmpty())
        writeDataFile("[Current]\r\nContor=" + stored + "\r\n");

    WindowDriver w(m_dir->path());
    TMainForm &f = w.form();
    QCOMPARE(f.TxtCnt->text(), shown);
    // Before the first step the side label is the layout's, whatever the count.
    QCOMPARE(f.TxtSide->text(), QStringLiteral("STÂNGA"));

    openCounter(w);
    WindowDriver::click(press == '+' ? f.SbIncCounter : f.SbDecCounter);
    QCOMPARE(Tag(f.TxtCnt), afterPress);
    // The stored text is the new count as a decimal number, so the last row stores the unchanged
    // top value.
    QCOMPARE(w.stored(QStringLiteral("Current"), QStringLiteral("Contor")), QString::number(afterPress));
}

QTEST_MAIN(TestRepetitionCounter)
#include "tst_repetition_counter.moc"
