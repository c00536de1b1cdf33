#include "app/Controls.h"
#include "app/RenderedPictures.h"

#include "TestFiles.h"

#include <QImage>
#include <QPainter>
#include <QFileInfo>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString flame = QStringLiteral(":/pictures/flame.svg");
const QString calendar = QStringLiteral(":/pictures/calendar.svg");

// What the box paints, on a transparent ground.
QImage painted(PictureBox &box)
{
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    box.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The whole picture rendered into its place, centred and fitted or covering,
// as the box must show it however it gets there.
QImage expected(const QString &file, QSize box, PictureBox::Fit fit)
{
    QSvgRenderer renderer(file);
    QSizeF size = renderer.defaultSize();
    size.scale(QSizeF(box), fit == PictureBox::Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    QImage image(box, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter,
                    QRectF(QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size));
    return image;
}

// The largest difference of any channel, alpha included, over all pixels.
int difference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

} // namespace

// A picture box shows its vector picture as a plain render of the whole
// picture would, though it renders only the part it shows and keeps it.
class TestPictureBox : public QObject
{
    Q_OBJECT

private slots:
    void showsThePictureFittedOrCovering_data();
    void showsThePictureFittedOrCovering();
    void theNextStartShowsTheKeptRendering();
    void aResizedBoxKeepsItsFirstRendering_data();
    void aResizedBoxKeepsItsFirstRendering();
};

void TestPictureBox::showsThePictureFittedOrCovering_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<PictureBox::Fit>("fit");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("resized");
    QTest::addRow("flame covering the start screen")
        << flame << PictureBox::Fit::Cover << QSize(386, 748) << QSize(386, 500);
    QTest::addRow("flame covering a wide box") << flame << PictureBox::Fit::Cover << QSize(600, 200) << QSize(300, 300);
    QTest::addRow("calendar fitting a wide box")
        << calendar << PictureBox::Fit::KeepAspect << QSize(120, 40) << QSize(40, 90);
    QTest::addRow("calendar fitting a tall box")
        << calendar << PictureBox::Fit::KeepAspect << QSize(41, 90) << QSize(54, 54);
}

void TestPictureBox::showsThePictureFittedOrCovering()
{
    QFETCH(QString, file);
    QFETCH(PictureBox::Fit, fit);
    QFETCH(QSize, size);
    QFETCH(QSize, resized);
    PictureBox box(nullptr, fit);
    box.resize(size);
    box.SetPictureFile(file);
    QVERIFY(difference(painted(box), expected(file, size, fit)) <= 2);

    // A new size is a new render, not the old one moved.
    box.resize(resized);
    QVERIFY(difference(painted(box), expected(file, resized, fit)) <= 2);
}

void TestPictureBox::theNextStartShowsTheKeptRendering()
{
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    const QString kept = RenderedPictureFile(QStringLiteral("flame"));
    const QSize size(386, 748);
    const QImage flameShown = expected(flame, size, PictureBox::Fit::Cover);
    const auto showFlame = [&] {
        PictureBox box(nullptr, PictureBox::Fit::Cover);
        box.resize(size);
        box.SetPictureFile(flame, PictureBox::Keep::AcrossStarts);
        const QImage image = painted(box);
        // The rendering is kept once the frame is painted.
        QTest::qWait(0);
        return image;
    };

    QVERIFY(difference(showFlame(), flameShown) <= 2);
    QVERIFY(QFileInfo::exists(kept));
    const QByteArray sound = readBytes(kept);

    // The kept pixels are what the next start shows, not a new rendering:
    // paint them over in green and green is shown.
    const qsizetype pixelBytes = qsizetype(size.width()) * size.height() * 4;
    QByteArray green = sound;
    for (qsizetype i = green.size() - pixelBytes; i < green.size(); i += 4)
        green.replace(i, 4, QByteArray::fromRawData("\x00\xff\x00\xff", 4));
    writeBytes(kept, green);
    QCOMPARE(showFlame().pixel(193, 374), qRgb(0, 255, 0));

    // A damaged one is rendered anew, and replaced.
    writeBytes(kept, sound.left(sound.size() - 1));
    QVERIFY(difference(showFlame(), flameShown) <= 2);
    QCOMPARE(readBytes(kept), sound);
}

void TestPictureBox::aResizedBoxKeepsItsFirstRendering_data()
{
    QTest::addColumn<bool>("keptBefore");
    QTest::addRow("rendered at this start") << false;
    QTest::addRow("read back from an earlier start") << true;
}

void TestPictureBox::aResizedBoxKeepsItsFirstRendering()
{
    QFETCH(bool, keptBefore);
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    const QString kept = RenderedPictureFile(QStringLiteral("flame"));
    const auto showFlame = [](PictureBox &box) {
        box.SetPictureFile(flame, PictureBox::Keep::AcrossStarts);
        box.resize(386, 748);
        painted(box);
        QTest::qWait(0);
    };
    if (keptBefore) {
        PictureBox earlier(nullptr, PictureBox::Fit::Cover);
        showFlame(earlier);
    }
    PictureBox box(nullptr, PictureBox::Fit::Cover);
    showFlame(box);
    const QByteArray first = readBytes(kept);
    QVERIFY(!first.isEmpty());
    // Dragged smaller step by step: each size is shown, none is written.
    for (int height = 740; height >= 500; height -= 40) {
        box.resize(386, height);
        QVERIFY(difference(painted(box), expected(flame, box.size(), PictureBox::Fit::Cover)) <= 2);
        QTest::qWait(0);
    }
    QCOMPARE(readBytes(kept), first);
}

QTEST_MAIN(TestPictureBox)
#include "tst_picture_box.moc"
