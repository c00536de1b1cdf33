/*
 * Checks StoreRenderedPicture and LoadRenderedPicture, which keep a rendered QImage in a file
 * under a key and give it back only when the same key and size are asked for. Each test starts
 * from the fresh temporary folder that init makes and stores a generated gradient. It then either
 * loads the picture back and compares pixels, or alters the file's bytes or the request and
 * expects a null image. Storing reports false when the file cannot be written.
 */
#include "app/RenderedPictures.h"

#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Store and load both take this key; the rows below vary it to show that any difference refuses
// the stored file.
const QByteArray key = QByteArrayLiteral("3f2a picture 0 0 386 748 1 6.4.2 le");

QImage gradient(QSize size, bool translucent)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Alpha ramps from 0 in the left column to 255 in the right one, and qMax keeps the
            // divisor at least 1 so a one-pixel-wide image does not divide by zero. Example: at
            // width 120, x=119 gives 119*255/119 = 255.
            const int alpha = translucent ? (x * 255) / qMax(1, size.width() - 1) : 255;
            // The premultiplied format needs premultiplied pixel values, hence qPremultiply. The
            // colour channels vary with position, so a shifted or swapped pixel changes the
            // result.
            image.setPixel(x, y, qPremultiply(qRgba(x % 256, y % 256, (x + y) % 256, alpha)));
        }
    return image;
}

bool samePixels(const QImage &a, const QImage &b)
{
    // QImage equality also requires the same format, and opaque pictures load back as RGB32, so
    // both sides are converted before comparing.
    return a.convertToFormat(QImage::Format_ARGB32_Premultiplied)
           == b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// A rendering kept between starts comes back exactly, and only for what it was
// made of; a damaged or foreign file is never shown.
class TestRenderedPictures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void comesBackExactly_data();
    void comesBackExactly();
    void anythingElseIsRenderedAnew_data();
    void anythingElseIsRenderedAnew();
    void aFolderThatCannotBeMadeKeepsNothing();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_file;
};

void TestRenderedPictures::init()
{
    // init runs before each test row, so every row writes into an empty folder of its own.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // The cache/pictures folders do not exist yet, so storing must create them.
    m_file = m_folder->filePath(QStringLiteral("cache/pictures/flame.rgba"));
}

void TestRenderedPictures::comesBackExactly_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("translucent");
    QTest::addColumn<QImage::Format>("format");
    // Opaque pixels come back without alpha, to be copied rather than blended.
    QTest::addRow("opaque, window-sized") << QSize(386, 748) << false << QImage::Format_RGB32;
    QTest::addRow("translucent") << QSize(120, 40) << true << QImage::Format_ARGB32_Premultiplied;
    QTest::addRow("one pixel") << QSize(1, 1) << false << QImage::Format_RGB32;
}

void TestRenderedPictures::comesBackExactly()
{
    QFETCH(QSize, size);
    QFETCH(bool, translucent);
    QFETCH(QImage::Format, format);
    // Whatever was kept before is replaced whole.
    QVERIFY(StoreRenderedPicture(m_file, key, gradient(QSize(7, 3), true)));
    const QImage image = gradient(size, translucent);
    QVERIFY(StoreRenderedPicture(m_file, key, image));
    const QImage loaded = LoadRenderedPicture(m_file, key, size);
    QCOMPARE(loaded.format(), format);
    QVERIFY(samePixels(loaded, image));
}

void TestRenderedPictures::anythingElseIsRenderedAnew_data()
{
    QTest::addColumn<QByteArray>("askedKey");
    QTest::addColumn<QSize>("askedSize");
    // How the file is changed after a sound store, or what replaces it.
    QTest::addColumn<int>("cut");
    QTest::addColumn<QByteArray>("appended");
    QTest::addColumn<QByteArray>("replacement");
    const QSize size(40, 30);
    QTest::addRow("another key") << QByteArray(key + "x") << size << 0 << QByteArray() << QByteArray();
    QTest::addRow("another picture, same length")
        << QByteArray(key).replace("3f2a", "3f2b") << size << 0 << QByteArray() << QByteArray();
    // 30×40 holds the same 1200 pixels as 40×30, so the byte count matches and only the asked
    // dimensions differ.
    QTest::addRow("another size") << key << QSize(30, 40) << 0 << QByteArray() << QByteArray();
    QTest::addRow("cut short by a full disk") << key << size << 1 << QByteArray() << QByteArray();
    // Chops 4800 bytes, the pixels of a 40×30 picture at four bytes each.
    QTest::addRow("header only") << key << size << 40 * 30 * 4 << QByteArray() << QByteArray();
    QTest::addRow("a byte too long") << key << size << 0 << QByteArrayLiteral("!") << QByteArray();
    QTest::addRow("empty file") << key << size << 0 << QByteArray() << QByteArrayLiteral("");
    QTest::addRow("someone else's file") << key << size << 0 << QByteArray()
                                         << QByteArray(6000, 'a').prepend("Dhivoro rendered picture 2\n");
    QTest::addRow("an older layout") << key << size << 0 << QByteArray()
                                     << QByteArrayLiteral("Dhivoro rendered picture 1\n");
}

void TestRenderedPictures::anythingElseIsRenderedAnew()
{
    QFETCH(QByteArray, askedKey);
    QFETCH(QSize, askedSize);
    QFETCH(int, cut);
    QFETCH(QByteArray, appended);
    QFETCH(QByteArray, replacement);
    QVERIFY(StoreRenderedPicture(m_file, key, gradient(QSize(40, 30), false)));
    QByteArray bytes = readBytes(m_file);
    bytes.chop(cut);
    bytes += appended;
    // A null replacement means the altered bytes are written. The empty-file row's literal is
    // empty but not null, so that row writes a zero-byte file instead.
    writeBytes(m_file, replacement.isNull() ? bytes : replacement);
    QVERIFY(LoadRenderedPicture(m_file, askedKey, askedSize).isNull());
}

void TestRenderedPictures::aFolderThatCannotBeMadeKeepsNothing()
{
    // A file stands where the folder should be.
    writeBytes(m_folder->filePath(QStringLiteral("cache")), "not a folder");
    QVERIFY(!StoreRenderedPicture(m_file, key, gradient(QSize(4, 4), false)));
    QVERIFY(LoadRenderedPicture(m_file, key, QSize(4, 4)).isNull());
    // An empty path must also make storing fail.
    QVERIFY(!StoreRenderedPicture(QString(), key, gradient(QSize(4, 4), false)));
}

QTEST_MAIN(TestRenderedPictures)
#include "tst_rendered_pictures.moc"
