// The floor the start-up benchmark compares Dhivoro with: a bare Qt Widgets
// window of the same size, shown until its first frame is painted.
#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(386, 748);
    window.setWindowTitle(QStringLiteral("Dhivoro"));
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}
