// The window as a screen reader sees it through QAccessible: the frame, the
// tree of each screen with a name and a press action for every control that
// takes input, decorations kept out, the planned-value editor in the tree while
// shown, and the press action doing what a click does.

#include "WindowDriver.h"
#include "app/Controls.h"
#include "app/ExerciseItem.h"
#include "app/IntervalTimer.h"
#include "app/MainPublic.h"
#include "app/ScreenStack.h"
#include "session/AlarmSound.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

struct Found
{
    QAccessibleInterface *iface;
    QString name;
};

// Every interface the tree holds under `root` that a screen reader is shown.
void walk(QAccessibleInterface *root, QList<QAccessibleInterface *> &found, int depth = 0)
{
    // The depth limit stops the walk on a tree that loops or runs very deep. An invisible
    // interface is dropped together with everything under it.
    if (!root || depth > 40 || root->state().invisible)
        return;
    found << root;
    for (int n = 0; n < root->childCount(); ++n)
        walk(root->child(n), found, depth + 1);
}

// A TextLabel counts only when it can be pressed; each other widget kind listed always counts.
bool takesInput(QObject *object)
{
    if (auto *text = qobject_cast<TextLabel *>(object))
        return text->IsPressable();
    return qobject_cast<QAbstractButton *>(object) || qobject_cast<QLineEdit *>(object)
           || qobject_cast<QAbstractSpinBox *>(object) || qobject_cast<QComboBox *>(object)
           || qobject_cast<QAbstractItemView *>(object) || qobject_cast<QPlainTextEdit *>(object);
}

// The controls held to the action check: pressable TextLabels and every QAbstractButton,
// checkboxes included.
bool isButton(QObject *object)
{
    auto *text = qobject_cast<TextLabel *>(object);
    return (text && text->IsPressable()) || qobject_cast<QAbstractButton *>(object);
}

// The names a screen reader is told have changed, by the object whose they are.
QList<QObject *> g_namesChanged;

// Installed as QAccessible's update handler, which takes a plain function, so it fills a global
// list. Every event other than NameChanged is ignored.
void recordNameChange(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::NameChanged)
        g_namesChanged << event->object();
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private:
    // A fresh driver for each test, made in init and dropped in cleanup, so no window state passes
    // from one test to the next.
    std::unique_ptr<WindowDriver> m_driver;
    // Points into the driver's form, and is cleared before the driver goes so it never outlives
    // the window.
    TMainForm *m_window = nullptr;

    // Starts from the window's interface, so controls under invisible parents are left out.
    QList<QAccessibleInterface *> tree() const
    {
        QList<QAccessibleInterface *> found;
        walk(QAccessible::queryAccessibleInterface(m_window), found);
        return found;
    }

    // The shown interface named `name`, reached through the tree.
    QAccessibleInterface *inTree(const QString &name) const
    {
        // The first match wins. Interfaces without a widget, or with a hidden widget, are passed
        // over even when the tree still holds them.
        for (QAccessibleInterface *iface : tree())
            if (iface->text(QAccessible::Name) == name && iface->object() && iface->object()->isWidgetType()
                && static_cast<QWidget *>(iface->object())->isVisible())
                return iface;
        return nullptr;
    }

    void tapItem(int row)
    {
        QListWidgetItem *item = m_window->ListBox1->item(row);
        // Scrolling first puts the row inside the viewport, so the click at its centre lands on
        // it.
        m_window->ListBox1->scrollToItem(item);
        QTest::mouseClick(m_window->ListBox1->viewport(), Qt::LeftButton, {},
                          m_window->ListBox1->visualItemRect(item).center());
    }

    // Brings the window from its opening state to the named screen. A name matched by no branch,
    // such as start, leaves it as it opened.
    void showScreen(const QString &screen)
    {
        if (screen == QLatin1String("reminder")) {
            tapItem(14);
        } else if (screen == QLatin1String("counter") || screen == QLatin1String("countdown")) {
            // The session screens differ only by the row tapped before Text32 is clicked: 9 for
            // the counter, 14 for the countdown.
            tapItem(screen == QLatin1String("counter") ? 9 : 14);
            QTest::mouseClick(m_window->Text32, Qt::LeftButton);
        } else if (screen == QLatin1String("editor")) {
            // Edit mode first, then a row, so the planned-value editor opens for that row.
            QTest::mouseClick(m_window->SbChangeTapas, Qt::LeftButton);
            tapItem(2);
        } else if (screen == QLatin1String("astro")) {
            m_window->TabControl1->setCurrentWidget(m_window->AstroTab);
            // SpeedButton9 and then Button5 fill the astro screen before it is inspected, as the
            // screenshot tool does.
            QTest::mouseClick(m_window->SpeedButton9, Qt::LeftButton);
            QTest::mouseClick(m_window->Button5, Qt::LeftButton);
        } else if (screen == QLatin1String("help")) {
            m_window->TabControl1->setCurrentWidget(m_window->HelpTab);
        }
    }

private slots:
    // Runs once before all tests, and the settings it applies stay in force for every window the
    // drivers make.
    void initTestCase() { UseOfflineWindowSettings(); }

    void init()
    {
        m_driver = std::make_unique<WindowDriver>();
        m_window = &m_driver->form();
    }

    void cleanup()
    {
        m_window = nullptr;
        m_driver.reset();
    }

    void windowIsAFrameNamedDhivoro()
    {
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Dhivoro"));
    }

    // Each row names a screen and the button names that must appear among its enabled, actionable
    // buttons. A missing name fails the row and reports that name.
    void everyControlHasANameAndAnAction_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("start screen") << "start" << QStringList{"Editare", "Răsărit", "Informații"};
        QTest::newRow("reminder") << "reminder" << QStringList{"Desigur"};
        QTest::newRow("programme editor") << "editor" << QStringList{"Salvează datele", "Aplică",     "Data început",
                                                                     "Data finalizare", "Total zile", "Alege tapasul"};
        QTest::newRow("session, counter")
            << "counter" << QStringList{"Scade", "Adaugă", "Resetează contorul", "Închei execuția"};
        QTest::newRow("session, countdown")
            << "countdown" << QStringList{"Plus o oră", "Minus o secundă", "START", "Închei execuția"};
        QTest::newRow("astro screen") << "astro"
                                      << QStringList{"Înapoi",
                                                     "Informații",
                                                     "Mai multe",
                                                     "Calculează la poziția geografică actuală",
                                                     "Calculează la această poziție geografică",
                                                     "Infomații Extinse"};
        QTest::newRow("help screen") << "help" << QStringList{"Înapoi"};
    }

    void everyControlHasANameAndAnAction()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, buttons);
        showScreen(screen);
        QStringList buttonNames;
        for (QAccessibleInterface *iface : tree()) {
            QObject *object = iface->object();
            // Only shown widgets are checked; interfaces without a QObject, or of non-widget
            // objects, are skipped.
            if (!object || !object->isWidgetType() || !static_cast<QWidget *>(object)->isVisible())
                continue;
            const QString name = iface->text(QAccessible::Name);
            if (takesInput(object))
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(object->objectName()));
            // Pictures that only decorate never reach a screen reader.
            QVERIFY2(iface->role() != QAccessible::Graphic, qPrintable(object->objectName()));
            // A disabled control takes no input and offers no action.
            if (!isButton(object) || !static_cast<QWidget *>(object)->isEnabled())
                continue;
            // Pressable controls must be announced as buttons or checkboxes, and must offer press
            // or toggle, the actions a screen reader triggers.
            QVERIFY2(iface->role() == QAccessible::Button || iface->role() == QAccessible::CheckBox,
                     qPrintable(object->objectName()));
            QAccessibleActionInterface *actions = iface->actionInterface();
            QVERIFY2(actions, qPrintable(object->objectName()));
            const QStringList names = actions->actionNames();
            QVERIFY2(names.contains(QAccessibleActionInterface::pressAction())
                         || names.contains(QAccessibleActionInterface::toggleAction()),
                     qPrintable(object->objectName()));
            // A name is collected only after every check on its control has passed.
            buttonNames << name;
        }
        // The listed names are a minimum, and other buttons on the screen are allowed.
        for (const QString &button : buttons)
            QVERIFY2(buttonNames.contains(button), qPrintable(button));
    }

    void namedInputs_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("exercise list") << "ListBox1"
                                       << "Lista de asane";
        QTest::newRow("filter date") << "DateEdit1"
                                     << "Data filtrului";
        QTest::newRow("astro date") << "DEDate"
                                    << "Data calculului";
        QTest::newRow("programme start") << "DEStartTapas"
                                         << "Data început";
        QTest::newRow("programme end") << "DEEndTapas"
                                       << "Data finalizare";
        QTest::newRow("search box") << "EdSearchForCity"
                                    << "Căutare localitate";
    }

    void namedInputs()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        // Found by object name anywhere under the window, whether or not it is on the current
        // screen.
        auto *widget = m_window->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    }

    void searchMagnifierIsNamed()
    {
        QList<QToolButton *> named;
        // The clear button is left out, so exactly one other tool button must sit in the search
        // box.
        for (QToolButton *button : m_window->EdSearchForCity->findChildren<QToolButton *>())
            if (button != m_window->ClearEditButton1)
                named << button;
        QCOMPARE(named.size(), 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(named.first())->text(QAccessible::Name),
                 QStringLiteral("Căutare"));
    }

    void decorationsAreHidden()
    {
        // Their interfaces report invisible, which is also what makes walk leave them out.
        for (QWidget *picture : std::initializer_list<QWidget *>{m_window->Image12, m_window->Image37})
            QVERIFY(QAccessible::queryAccessibleInterface(picture)->state().invisible);
    }

    void plannedValueEditorIsInTheTreeWhileShown()
    {
        // The editor is hidden before edit mode, so inTree must not find it yet.
        QVERIFY(!inTree(QStringLiteral("Aplică")));
        showScreen(QStringLiteral("editor"));
        QAccessibleInterface *apply = inTree(QStringLiteral("Aplică"));
        QVERIFY(apply);
        QAccessibleInterface *value = inTree(QStringLiteral("Valoare planificată"));
        QVERIFY(value);
        // Its way up leads to the window, as every control's does.
        QAccessibleInterface *up = apply;
        // At most 40 steps up, matching walk's depth limit; a null parent ends the climb and fails
        // the check.
        for (int n = 0; up && n < 40 && up->object() != m_window; ++n)
            up = up->parent();
        QVERIFY(up);
        QCOMPARE(up->object(), m_window);

        // Clicking SbSetEditorValue applies the value and closes the editor, which takes it out of
        // the tree again.
        QTest::mouseClick(m_window->SbSetEditorValue, Qt::LeftButton);
        QVERIFY(!inTree(QStringLiteral("Aplică")));
    }

    void pressActionsDoWhatAClickDoes()
    {
        // "Desigur": past the reminder, to the session screen.
        showScreen(QStringLiteral("reminder"));
        QAccessibleInterface *confirm = inTree(QStringLiteral("Desigur"));
        QVERIFY(confirm);
        // doAction is called on the interface, not the widget, so the test shows the accessible
        // action reaches the same handling as a click.
        confirm->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(m_window->LayNoRadioNotification->isHidden());
        QCOMPARE(m_window->TabControl1->currentWidget(), m_window->AsanaCounterTab);

        // "START": a duration set with the arrows, then started.
        inTree(QStringLiteral("Plus un minut"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // From the screen as reached, a single press shows exactly one minute.
        QCOMPARE(m_window->TxtCrono->text(), QStringLiteral("00:01:00"));
        inTree(QStringLiteral("START"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_window->TxtBtnStartStop->text(), QStringLiteral("PAUZĂ"));
        QVERIFY(m_window->CronometerTimer->isActive());
        // The button's name follows its text.
        QVERIFY(inTree(QStringLiteral("PAUZĂ")));

        // "Închei execuția": back to the start screen, everything stopped.
        inTree(QStringLiteral("Închei execuția"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_window->TabControl1->currentWidget(), m_window->StartScreenTab);
        QVERIFY(!m_window->CronometerTimer->isActive());

        // "Aplică": the value goes into the exercise.
        showScreen(QStringLiteral("editor"));
        QListWidgetItem *item = m_window->ListBox1->item(2);
        // The value is set directly on the spin box; only the apply goes through the accessible
        // action.
        m_window->SpinBox1->setValue(25);
        inTree(QStringLiteral("Aplică"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Nothing has been practised in this fresh window, so the detail text shows 0 of the 25
        // minutes just planned.
        QCOMPARE(item->data(DetailTextRole).toString(), QStringLiteral("0 / 25 min"));
        QVERIFY(m_window->LayEditor->isHidden());
    }

    void resetLabelPressResetsTheCount()
    {
        showScreen(QStringLiteral("counter"));
        QTest::mouseClick(m_window->SbIncCounter, Qt::LeftButton);
        QTest::mouseClick(m_window->SbIncCounter, Qt::LeftButton);
        QTest::mouseClick(m_window->SbIncCounter, Qt::LeftButton);
        // Three clicks from the counter screen as first reached give 3.
        QCOMPARE(m_window->TxtCnt->text(), QStringLiteral("3"));
        inTree(QStringLiteral("Resetează contorul"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_window->TxtCnt->text(), QStringLiteral("0"));
        // As after the gesture: the side label keeps its text.
        QCOMPARE(m_window->TxtSide->text(), QStringLiteral("DREAPTA"));
    }

    // Without a name of their own the count, the side and the remaining time
    // are read by their text, so each change of text must be announced.
    void changesAreAnnounced()
    {
        // As a screen reader attached through the platform would make it.
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        // QAccessible sends update events only while accessibility is active, so the platform's
        // accessibility is switched on before the handler can record anything.
        QVERIFY(platform);
        platform->setActive(true);
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordNameChange);
        // The guard restores the previous handler and deactivates the platform even when a failed
        // check returns early from the test.
        const auto restore = qScopeGuard([platform, previous] {
            QAccessible::installUpdateHandler(previous);
            platform->setActive(false);
        });

        showScreen(QStringLiteral("counter"));
        // The list is cleared after the screen is reached, so only the click's own announcements
        // are checked.
        g_namesChanged.clear();
        QTest::mouseClick(m_window->SbIncCounter, Qt::LeftButton);
        // One increment changes both the count and the side label, and each change must be
        // announced.
        QVERIFY(g_namesChanged.contains(m_window->TxtCnt));
        QVERIFY(g_namesChanged.contains(m_window->TxtSide));
        QVERIFY(QAccessible::queryAccessibleInterface(m_window->TxtCnt)->text(QAccessible::Name)
                == QStringLiteral("1"));
        QTest::mouseClick(m_window->Text96, Qt::LeftButton);

        showScreen(QStringLiteral("countdown"));
        g_namesChanged.clear();
        QTest::mouseClick(m_window->SpeedButton3, Qt::LeftButton);
        QVERIFY(g_namesChanged.contains(m_window->TxtCrono));
        g_namesChanged.clear();
        QTest::mouseClick(m_window->TxtBtnStartStop, Qt::LeftButton);
        // Waits up to three seconds, processing events, for the timer's first tick to rewrite the
        // remaining time.
        QTRY_VERIFY_WITH_TIMEOUT(g_namesChanged.contains(m_window->TxtCrono), 3000);
        // That tick took one second off the minute set, leaving 00:00:59.
        QCOMPARE(QAccessible::queryAccessibleInterface(m_window->TxtCrono)->text(QAccessible::Name),
                 QStringLiteral("00:00:59"));
    }
};

// Runs the private slots in declaration order, with init before and cleanup after each test
// function. Each _data function feeds the test of the same name.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
