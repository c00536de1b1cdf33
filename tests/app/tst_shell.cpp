// The application shell: start-up page, navigation, the hardware back key, the
// exit question, message boxes and the general error display.

#include "WindowDriver.h"

#include "app/AppError.h"
#include "app/Controls.h"
#include "app/ErrorDisplay.h"
#include "app/MainPublic.h"
#include "app/RomanianQtTexts.h"
#include "app/ScreenStack.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Builds an error whose underlying error is `inner` (none when null).
QString displayTextOf(const QString &outer, const char *inner)
{
    try {
        if (!inner)
            throw AppError(outer);
        // std::throw_with_nested makes the outer AppError carry the inner one as a
        // std::nested_exception, so ErrorDisplayText receives a chain of two errors; a null inner
        // gives it a single, unnested error.
        try {
            throw AppError(QString::fromUtf8(inner));
        } catch (...) {
            std::throw_with_nested(AppError(outer));
        }
    } catch (const std::exception &error) {
        return ErrorDisplayText(error);
    }
    return {};
}

QList<QMessageBox *> openBoxes(const QWidget &window)
{
    QList<QMessageBox *> boxes;
    // findChildren returns hidden boxes as well, so only visible ones count as open.
    for (QMessageBox *box : window.findChildren<QMessageBox *>())
        if (box->isVisible())
            boxes.append(box);
    return boxes;
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT

private:
    // Owns the window under test and is recreated for every test row in init.
    std::unique_ptr<WindowDriver> m_driver;
    // Points into the driver's form, so cleanup clears it before destroying the driver.
    TMainForm *m_window = nullptr;
    // Kept as a member because installTranslator does not take ownership, so the translator must
    // outlive every test that shows Qt's own texts.
    RomanianQtTexts m_qtTexts;

    // Looks a page up by object name. A misspelt name gives null, and the comparisons that use it
    // then fail instead of matching.
    QWidget *page(const QString &name) const { return m_window->findChild<QWidget *>(name); }

private slots:
    void initTestCase()
    {
        UseOfflineWindowSettings();
        // As the program does at start.
        QCoreApplication::installTranslator(&m_qtTexts);
    }

    void init()
    {
        // A fresh window for every row, so tab changes and open message boxes never carry over
        // from one test to the next.
        m_driver = std::make_unique<WindowDriver>();
        m_window = &m_driver->form();
    }

    void cleanup()
    {
        m_window = nullptr;
        m_driver.reset();
    }

    void startsOnStartScreenWithItsLooks()
    {
        QCOMPARE(m_window->TabControl1->currentWidget(), m_window->StartScreenTab);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Dhivoro"));
        QCOMPARE(m_window->size(), QSize(386, 748));
        // isVisible is false for anything not on screen, while isHidden is true only for a widget
        // that was itself hidden. Memo1 and LayExtraGeoInfo are therefore checked to be hidden
        // outright, not merely off the current page.
        QVERIFY(!m_window->LayTapasInfo->isVisible());
        QVERIFY(!m_window->LayEditor->isVisible());
        QVERIFY(!m_window->LayNoRadioNotification->isVisible());
        QVERIFY(m_window->Memo1->isHidden());
        QVERIFY(m_window->LayExtraGeoInfo->isHidden());
        // Start-up had nothing to write: opening the user data file touches no disk.
        QVERIFY(!QFile::exists(m_driver->path(QStringLiteral("user.data"))));
    }

    void navigation_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("to");
        QTest::newRow("sunrise title to astro") << "StartScreenTab"
                                                << "LbSunriseTime"
                                                << "AstroTab";
        QTest::newRow("start information to help") << "StartScreenTab"
                                                   << "SpeedButton2"
                                                   << "HelpTab";
        QTest::newRow("astro information to help") << "AstroTab"
                                                   << "SpeedButton18"
                                                   << "HelpTab";
        QTest::newRow("astro back to start") << "AstroTab"
                                             << "SpeedButton11"
                                             << "StartScreenTab";
        QTest::newRow("help back to start") << "HelpTab"
                                            << "SpeedButton14"
                                            << "StartScreenTab";
    }

    void navigation()
    {
        QFETCH(QString, from);
        QFETCH(QString, control);
        QFETCH(QString, to);
        // The starting page is set directly, so each row tests only its one click.
        m_window->TabControl1->setCurrentWidget(page(from));
        auto *button = m_window->findChild<QAbstractButton *>(control);
        // Fails with a clear message if a control was renamed, rather than clicking a null
        // pointer.
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(m_window->TabControl1->currentWidget(), page(to));
    }

    void helpBackLeadsToStartEvenFromAstro()
    {
        m_window->TabControl1->setCurrentWidget(m_window->AstroTab);
        QTest::mouseClick(m_window->SpeedButton18, Qt::LeftButton);
        // Help opened from astro must still lead back to the start page, not to astro.
        QTest::mouseClick(m_window->SpeedButton14, Qt::LeftButton);
        QCOMPARE(m_window->TabControl1->currentWidget(), m_window->StartScreenTab);
    }

    void keyRelease_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("back on help") << "HelpTab" << int(Qt::Key_Back) << "StartScreenTab";
        QTest::newRow("back on astro") << "AstroTab" << int(Qt::Key_Back) << "StartScreenTab";
        QTest::newRow("back on session") << "AsanaCounterTab" << int(Qt::Key_Back) << "StartScreenTab";
        // Only the release is sent. For Escape, a release whose press the window never saw must
        // not navigate, while the back key acts on its release alone.
        QTest::newRow("escape released, its press never seen, on help")
            << "HelpTab" << int(Qt::Key_Escape) << "HelpTab";
        QTest::newRow("backspace on astro") << "AstroTab" << int(Qt::Key_Backspace) << "AstroTab";
        QTest::newRow("escape released, its press never seen, on start")
            << "StartScreenTab" << int(Qt::Key_Escape) << "StartScreenTab";
    }

    void keyRelease()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        m_window->TabControl1->setCurrentWidget(page(from));
        QTest::keyRelease(m_window, Qt::Key(key));
        QCOMPARE(m_window->TabControl1->currentWidget(), page(to));
        // No exit question may appear on these pages, nor for Escape on the start page.
        QVERIFY(openBoxes(*m_window).isEmpty());
    }

    void backKeyMarksItselfHandled()
    {
        quint16 key = 137;
        QChar keyChar;
        m_window->TabControl1->setCurrentWidget(m_window->HelpTab);
        // FormKeyUp takes the key by reference and sets it to 0 when it handles it. The expected
        // values show that 137 is handled on the help page and that the Escape code is left as it
        // was.
        m_window->FormKeyUp(key, keyChar, Qt::NoModifier);
        QCOMPARE(key, quint16(0));
        key = Qt::Key_Escape & 0xFFFF;
        m_window->FormKeyUp(key, keyChar, Qt::NoModifier);
        QCOMPARE(key, quint16(Qt::Key_Escape & 0xFFFF));
    }

    void backKeyOnStartScreenAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("OK ends the program") << int(QMessageBox::Ok) << false;
        QTest::newRow("Cancel keeps it running") << int(QMessageBox::Cancel) << true;
    }

    void backKeyOnStartScreenAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, stillOpen);
        // No page is set, so the window is still on the start page from init, where the back key
        // asks before ending the program.
        QTest::keyRelease(m_window, Qt::Key_Back);
        const auto boxes = openBoxes(*m_window);
        QCOMPARE(boxes.size(), 1);
        QMessageBox *box = boxes.first();
        QCOMPARE(box->text(), QStringLiteral("Doriți să ieșiți din aplicație?"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
        // OK is the default button, so Enter would end the program.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
        // The question does not block: the window is live underneath.
        QVERIFY(m_window->isVisible());
        // The answer is handled through the event loop after the click, hence the QTRY wait for
        // the window's visibility.
        box->button(QMessageBox::StandardButton(answer))->click();
        QTRY_COMPARE(m_window->isVisible(), stillOpen);
        // Either answer leaves the start page current.
        QCOMPARE(m_window->TabControl1->currentWidget(), m_window->StartScreenTab);
    }

    void messageDialogResults_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("click");
        QTest::addColumn<int>("result");
        QTest::newRow("OK alone") << 4 << int(QMessageBox::Ok) << 1;
        QTest::newRow("OK of OK/Cancel") << 12 << int(QMessageBox::Ok) << 1;
        QTest::newRow("Cancel of OK/Cancel") << 12 << int(QMessageBox::Cancel) << 2;
        QTest::newRow("Yes of Yes/No") << 3 << int(QMessageBox::Yes) << 6;
        QTest::newRow("No of Yes/No") << 3 << int(QMessageBox::No) << 7;
    }

    void messageDialogResults()
    {
        QFETCH(int, buttons);
        QFETCH(int, click);
        QFETCH(int, result);
        // -1 is not among the expected results, so it shows that no answer has been delivered yet.
        TModalResult received = -1;
        // The last argument is a callback that is run with the result once a button is clicked;
        // mbOK and 0 are the same in every row.
        m_window->ShowMessageDialog(QStringLiteral("Întrebare"), mtConfirmation, TMsgDlgButtons(buttons), mbOK, 0,
                                    [&](TModalResult r) { received = r; });
        // Returns at once, before any answer.
        QCOMPARE(received, -1);
        const auto boxes = openBoxes(*m_window);
        QCOMPARE(boxes.size(), 1);
        boxes.first()->button(QMessageBox::StandardButton(click))->click();
        // QTRY is used because the callback runs from the event loop after the click.
        QTRY_COMPARE(received, result);
    }

    void qtOwnTextsAreRomanian_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("OK/Cancel") << 12 << QStringList{"OK", QStringLiteral("Anulează")};
        QTest::newRow("Yes/No") << 3 << QStringList{"&Da", "&Nu"};
    }

    void qtOwnTextsAreRomanian()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, texts);
        m_window->ShowMessageDialog(QStringLiteral("Întrebare"), mtConfirmation, TMsgDlgButtons(buttons), mbOK, 0,
                                    nullptr);
        const auto boxes = openBoxes(*m_window);
        QCOMPARE(boxes.size(), 1);
        QStringList shown;
        for (QAbstractButton *button : boxes.first()->buttons())
            shown.append(button->text());
        // Both lists are sorted because the order of a message box's buttons depends on the
        // platform style.
        shown.sort();
        texts.sort();
        QCOMPARE(shown, texts);

        // The menu an edit opens on a right click.
        std::unique_ptr<QMenu> menu(m_window->EdSearchForCity->createStandardContextMenu());
        QStringList items;
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                items.append(action->text().section(QLatin1Char('\t'), 0, 0));
        QCOMPARE(items, (QStringList{"&Anulează", "&Refă", "&Taie", "&Copiază", "&Lipește", QStringLiteral("Șterge"),
                                     QStringLiteral("Selectează tot")}));
    }

    void errorText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter gets a full stop")
            << "Nu se poate scrie în /data/user.data" << QString() << "Nu se poate scrie în /data/user.data.";
        QTest::newRow("full stop kept") << "Invalid floating point operation." << QString()
                                        << "Invalid floating point operation.";
        QTest::newRow("exclamation kept") << "Serviciu indisponibil!" << QString() << "Serviciu indisponibil!";
        QTest::newRow("parenthesis kept") << "Range (0-100)" << QString() << "Range (0-100)";
        QTest::newRow("comma is below the full stop") << "a," << QString() << "a,";
        // The rows expect a full stop to be added only when the last character's code is above
        // that of the full stop. So ',' (0x2C), ')' (0x29) and '!' (0x21) stay as they are, while
        // '/' (0x2F) and letters get one.
        QTest::newRow("slash is above it") << "a/" << QString() << "a/.";
        QTest::newRow("apostrophe kept") << "'' nu este un număr întreg valid" << QString()
                                         << "'' nu este un număr întreg valid.";
        QTest::newRow("Romanian letter") << "Eroare de scriere în fișier" << QString()
                                         << "Eroare de scriere în fișier.";
        // With a nested error, only the innermost message is shown, under the same full-stop rule;
        // an empty inner message falls back to the outer one.
        QTest::newRow("innermost message wins") << "outer"
                                                << "inner cause"
                                                << "inner cause.";
        QTest::newRow("empty inner falls back") << "outer"
                                                << ""
                                                << "outer.";
    }

    void errorText()
    {
        QFETCH(QString, message);
        QFETCH(QString, inner);
        QFETCH(QString, shown);
        // Kept in a named QByteArray so that the pointer passed on stays valid during the call. A
        // null QString stands for no inner error, while the empty-string row still nests one.
        const QByteArray innerUtf8 = inner.toUtf8();
        QCOMPARE(displayTextOf(message, inner.isNull() ? nullptr : innerUtf8.constData()), shown);
    }

    void escapingErrorIsShownOnceAndTheProgramGoesOn()
    {
        const auto fail = [] { throw AppError(QStringLiteral("Nu se poate scrie în /x/user.data")); };
        // RunGuarded catches what the function throws and shows it. The same error raised twice
        // while its box is open gives one box, not two.
        m_window->RunGuarded(fail);
        m_window->RunGuarded(fail);
        auto boxes = openBoxes(*m_window);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first()->text(), QStringLiteral("Nu se poate scrie în /x/user.data."));
        QCOMPARE(boxes.first()->icon(), QMessageBox::Critical);
        QCOMPARE(boxes.first()->standardButtons(), QMessageBox::Ok);

        // Another error stacks; the same one does again once its box is closed.
        m_window->RunGuarded([] { throw std::runtime_error("other"); });
        QCOMPARE(openBoxes(*m_window).size(), 2);
        // Closing the first box lets the same error open a box again, seen as the count going back
        // to 2.
        boxes.first()->button(QMessageBox::Ok)->click();
        QTRY_COMPARE(openBoxes(*m_window).size(), 1);
        m_window->RunGuarded(fail);
        QCOMPARE(openBoxes(*m_window).size(), 2);

        // The window still answers.
        QTest::mouseClick(m_window->SpeedButton2, Qt::LeftButton);
        QCOMPARE(m_window->TabControl1->currentWidget(), m_window->HelpTab);
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
