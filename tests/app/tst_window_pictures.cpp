/*
 * Checks that window::pictureIcon gives icons identical to a QIcon loaded straight from
 * window::pictureFile for the same name. It compares their actual sizes, their rendered pixmaps
 * and their painting at chosen sizes, device pixel ratios and modes. A second test checks that
 * window::fillAsanaPictograms fills an ImageList whose icons scale their pixel size with the
 * density while keeping 32 logical pixels.
 */
#include "app/Controls.h"
#include "app/WindowPictures.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

// The window's icons are made when first drawn; drawn, they are the icons
// their drawings give, at every size, pixel ratio and state.
class TestWindowPictures : public QObject
{
    Q_OBJECT

private slots:
    void iconsLookAsTheirDrawings_data();
    void iconsLookAsTheirDrawings();
    void pictogramsKeepTheirSizeAtEveryDensity_data();
    void pictogramsKeepTheirSizeAtEveryDensity();
};

void TestWindowPictures::iconsLookAsTheirDrawings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");
    // The rows mix whole and fractional ratios with the Disabled mode, whose greyed look must come
    // out the same as the drawing's.
    QTest::addRow("menu, title bar") << QStringLiteral("menu") << 26 << 1.0 << QIcon::Normal;
    QTest::addRow("back arrow, double density") << QStringLiteral("arrow-left") << 28 << 2.0 << QIcon::Normal;
    QTest::addRow("information, fractional density") << QStringLiteral("information") << 28 << 1.25 << QIcon::Normal;
    QTest::addRow("search, disabled") << QStringLiteral("search") << 24 << 1.0 << QIcon::Disabled;
    QTest::addRow("calendar, disabled, double density") << QStringLiteral("calendar") << 20 << 2.0 << QIcon::Disabled;
}

void TestWindowPictures::iconsLookAsTheirDrawings()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    QFETCH(QIcon::Mode, mode);
    const QIcon icon = window::pictureIcon(name);
    const QIcon drawing(window::pictureFile(name));
    QVERIFY(!icon.isNull());
    // actualSize is compared first, so a size mismatch is reported before the pixel comparison.
    QCOMPARE(icon.actualSize(QSize(size, size), mode), drawing.actualSize(QSize(size, size), mode));
    const QPixmap shown = icon.pixmap(QSize(size, size), ratio, mode);
    const QPixmap expected = drawing.pixmap(QSize(size, size), ratio, mode);
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown.devicePixelRatio(), expected.devicePixelRatio());
    QCOMPARE(shown.toImage(), expected.toImage());

    // Painted into a button's rectangle.
    QImage painted(size * 2, size * 2, QImage::Format_ARGB32_Premultiplied), wanted = painted;
    painted.fill(Qt::transparent);
    wanted.fill(Qt::transparent);
    QPainter onPainted(&painted), onWanted(&wanted);
    icon.paint(&onPainted, QRect(3, 5, size, size), Qt::AlignCenter, mode);
    drawing.paint(&onWanted, QRect(3, 5, size, size), Qt::AlignCenter, mode);
    // Painting is ended before the images are compared, so no painter is still writing to them.
    onPainted.end();
    onWanted.end();
    QCOMPARE(painted, wanted);
}

void TestWindowPictures::pictogramsKeepTheirSizeAtEveryDensity_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::addRow("single density") << 1.0 << QSize(32, 32);
    QTest::addRow("one and a half") << 1.5 << QSize(48, 48);
    QTest::addRow("double density") << 2.0 << QSize(64, 64);
}

void TestWindowPictures::pictogramsKeepTheirSizeAtEveryDensity()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    ImageList pictograms;
    window::fillAsanaPictograms(pictograms);
    QCOMPARE(pictograms.Count(), 13);
    for (int i = 0; i < pictograms.Count(); ++i) {
        // Each icon is asked for 32×32 logical pixels. At ratio 1.5 that must give a 48×48 pixmap
        // whose device-independent size is still 32×32.
        const QPixmap pixmap = pictograms.Icon(i).pixmap(QSize(32, 32), ratio);
        QCOMPARE(pixmap.size(), pixels);
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(32, 32));
    }
}

QTEST_MAIN(TestWindowPictures)
#include "tst_window_pictures.moc"
