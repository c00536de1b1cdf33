/*
 * Checks what ExerciseItemDelegate paints for one list item: the mark, the detail text, and the
 * item's own text. drawItem paints a single item into an image, and the test counts pixels by
 * colour in fixed column bands. The mark is looked for in the last 30 columns, the detail in the
 * 90 before them, and the name at the left. Each data row says whether the mark and the detail
 * must appear for a given detail text and accessory value.
 */
#include "app/ExerciseItem.h"
#include "tapas/ExerciseItemDelegate.h"

#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTest>

namespace {

// Image size in pixels; the column bands in the test are measured from itemWidth.
constexpr int itemWidth = 360;
constexpr int itemHeight = 40;

// One item of a list with light text, drawn on black.
QImage drawItem(const QString &detail, TAccessory mark)
{
    QListWidget list;
    QPalette palette = list.palette();
    // White text on a black base, so any light pixel in the image was painted by the delegate.
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Base, Qt::black);
    list.setPalette(palette);
    auto *item = new QListWidgetItem(QStringLiteral("UTTYTHA ARDHA DHANURASANA "), &list);
    item->setData(DetailTextRole, detail);
    item->setData(AccessoryRole, int(mark));
    ExerciseItemDelegate delegate;
    QImage image(itemWidth, itemHeight, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(&list);
    // The option spans the whole image, so the item fills the picture exactly.
    option.rect = image.rect();
    option.widget = &list;
    delegate.paint(&painter, option, list.model()->index(0, 0));
    return image;
}

// Pixels in columns [from, to) that match the test.
template<typename Test>
int countPixels(const QImage &image, int from, int to, Test test)
{
    int n = 0;
    // Every row is scanned, but only columns from `from` up to, not including, `to`.
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < to; ++x)
            n += test(QColor(image.pixel(x, y))) ? 1 : 0;
    return n;
}

bool isOrange(const QColor &c)
{
    return c.red() > 150 && c.green() < 140 && c.blue() < 110;
}
bool isLight(const QColor &c)
{
    // All three channels must pass 120, so orange, whose blue stays under 110, never counts as
    // light, and the two bands are told apart by colour.
    return c.red() > 120 && c.green() > 120 && c.blue() > 120;
}

} // namespace

class TestExerciseItemDelegate : public QObject
{
    Q_OBJECT
private slots:
    void drawsDetailAndMark_data();
    void drawsDetailAndMark();
};

void TestExerciseItemDelegate::drawsDetailAndMark_data()
{
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("mark");
    QTest::addColumn<bool>("markShown");
    QTest::addColumn<bool>("detailShown");
    // With aNone and no detail nothing extra is drawn; aMore alone gives the mark; aMore with a
    // detail gives both.
    QTest::newRow("unset") << QString() << int(aNone) << false << false;
    QTest::newRow("applied 0: mark alone") << QString() << int(aMore) << true << false;
    QTest::newRow("applied 15: detail beside the mark") << QStringLiteral("0 / 15 min") << int(aMore) << true << true;
}

void TestExerciseItemDelegate::drawsDetailAndMark()
{
    QFETCH(QString, detail);
    QFETCH(int, mark);
    QFETCH(bool, markShown);
    QFETCH(bool, detailShown);
    const QImage image = drawItem(detail, TAccessory(mark));
    // The mark sits in the last 30 pixels, the detail in the 90 before them.
    QCOMPARE(countPixels(image, itemWidth - 30, itemWidth, isOrange) > 10, markShown);
    QCOMPARE(countPixels(image, itemWidth - 120, itemWidth - 30, isLight) > 20, detailShown);
    // The item's own text stays readable at the left.
    QVERIFY(countPixels(image, 0, 120, isLight) > 50);
}

QTEST_MAIN(TestExerciseItemDelegate)
#include "tst_exercise_item_delegate.moc"
