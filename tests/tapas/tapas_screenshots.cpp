// Pictures of the programme editor for the docs: edit mode with the planned-value
// editor open in an exercise, and an exercise carrying its planned value.
// Usage: tapas_screenshots OUTPUT_FOLDER (run on a real display, e.g. under Xvfb).
#include "app/MainPublic.h"
#include "app/RegionalSettings.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdio>

namespace {

void click(QWidget *widget, QPoint at)
{
    // The 50 ms wait gives the window time to react and repaint before the next step.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::qWait(50);
}

void chooseExercise(TMainForm &window, int row)
{
    // The row's own rectangle is clicked without scrolling, so the row must already be visible.
    click(window.ListBox1->viewport(), window.ListBox1->visualItemRect(window.ListBox1->item(row)).center());
}

void applyValue(TMainForm &window, int value)
{
    window.SpinBox1->setFocus();
    // Ctrl+A selects the text already in the box, so the digits typed next replace it instead of
    // being added to it.
    QTest::keyClick(window.SpinBox1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window.SpinBox1, QString::number(value));
    click(window.SbSetEditorValue, window.SbSetEditorValue->rect().center());
}

bool save(TMainForm &window, const QDir &folder, const QString &name)
{
    // The wait lets the last change paint before the window is grabbed.
    QTest::qWait(100);
    const QString path = folder.filePath(name);
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // QApplication is built first because it takes its own options out of argc and argv; the count
    // check then sees only this program's arguments.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tapas_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    // The Romanian formats decide how values appear in the pictures.
    RegionalSettings::setCurrent(RegionalSettings(QLocale(QLocale::Romanian, QLocale::Romania)));
    QTemporaryDir data;
    TMainForm window(data.path());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    click(window.SbChangeTapas, window.SbChangeTapas->rect().center());
    // The first picture holds row 1 with the value 15 applied and row 3 chosen.
    chooseExercise(window, 1);
    applyValue(window, 15);
    chooseExercise(window, 3);
    if (!save(window, folder, QStringLiteral("tapas_edit_mode.png")))
        return 1;

    // The second value, 30, goes to row 3, and a second click on SbChangeTapas precedes the last
    // picture.
    applyValue(window, 30);
    click(window.SbChangeTapas, window.SbChangeTapas->rect().center());
    return save(window, folder, QStringLiteral("tapas_planned_value.png")) ? 0 : 1;
}
