// The floor the start-up benchmark compares Dhivoro with: a bare Qt Widgets
// window of the same size holding 57 labels (so it pays for fonts and text
// layout as a real window does), shown until its first frame is painted.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(386, 748);
    window.setWindowTitle(QStringLiteral("Dhivoro"));
    constexpr int labels = 57;
    constexpr int columns = 3;
    for (int i = 0; i < labels; ++i) {
        auto *label = new QLabel(QStringLiteral("Eticheta %1").arg(i + 1), &window);
        label->setGeometry(8 + (i % columns) * 126, 8 + (i / columns) * 38, 120, 30);
    }
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}
