// Prints, one "x y" line each in the window's own coordinates, where a person
// clicks to make one counter step: a counter exercise in the list, "Desigur" on
// the reminder, and the counter's up arrow. It walks the same way through a
// window of its own, so the points follow the window description wherever it
// moves them; the packaging test clicks them on the installed program.

#include "app/Controls.h"
#include "app/MainPublic.h"

#include <QApplication>
#include <QListWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

QPoint centreIn(const QWidget *form, const QWidget *widget, const QRect &rect)
{
    return widget->mapTo(form, rect.center());
}

bool print(const QWidget *form, const QWidget *widget, const QRect &rect)
{
    if (!widget->isVisible() || !widget->rect().contains(rect.center()))
        return false;
    const QPoint point = centreIn(form, widget, rect);
    std::printf("%d %d\n", point.x(), point.y());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dataFolder;
    TMainForm form(dataFolder.path());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    const QList<QListWidgetItem *> items = form.ListBox1->findItems(QStringLiteral("NAULI-KRIYA"), Qt::MatchStartsWith);
    if (items.isEmpty())
        return 1;
    QWidget *list = form.ListBox1->viewport();
    const QRect itemRect = form.ListBox1->visualItemRect(items.first());
    if (!print(&form, list, itemRect))
        return 1;
    QTest::mouseClick(list, Qt::LeftButton, {}, itemRect.center());

    if (!QTest::qWaitFor([&] { return form.Text32->isVisible(); }) || !print(&form, form.Text32, form.Text32->rect()))
        return 1;
    QTest::mouseClick(form.Text32, Qt::LeftButton, {}, form.Text32->rect().center());

    if (!QTest::qWaitFor([&] { return form.SbIncCounter->isVisible(); })
        || !print(&form, form.SbIncCounter, form.SbIncCounter->rect()))
        return 1;
    return 0;
}
