/*
 * Keeps renderings in files laid out as follows: the magic text, then four quint32 fields (key
 * size, width, height, format), then the key bytes, then the pixel rows. Store writes through
 * QSaveFile in that order. Load checks every field and the exact file length before reading any
 * pixels. Both sides set the same QDataStream version, so the header integers are encoded
 * identically.
 */
#include "app/RenderedPictures.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Bumped whenever the layout below changes.
const QByteArray magic = QByteArrayLiteral("Dhivoro rendered picture 2\n");
// A key is a few hashes and numbers; anything longer is not one of ours.
constexpr quint32 longestKey = 4096;

// The four quint32 fields take 16 bytes. With a 40-byte key, the header is the magic length plus
// 56.
qint64 headerSize(const QByteArray &key)
{
    return magic.size() + qint64(sizeof(quint32)) * 4 + key.size();
}

// An opaque rendering is kept without alpha, so that it is copied to the
// screen rather than blended, and nobody searches it for translucent pixels.
bool opaque(const QImage &image)
{
    // Reads each pixel as a QRgb, so it expects a 32-bit format; it returns at the first pixel
    // whose alpha is not 255.
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

QString RenderedPictureFile(const QString &pictureName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(QStringLiteral("pictures/%1.rgba").arg(pictureName));
}

QImage LoadRenderedPicture(const QString &file, const QByteArray &key, QSize pixels)
{
    QFile in(file);
    // An empty size or an oversized key fails before the file is opened.
    if (pixels.isEmpty() || key.size() > qsizetype(longestKey) || !in.open(QIODevice::ReadOnly))
        return QImage();
    QDataStream header(&in);
    header.setVersion(QDataStream::Qt_6_0);
    QByteArray readMagic(magic.size(), Qt::Uninitialized);
    quint32 keySize = 0, width = 0, height = 0, format = 0;
    if (header.readRawData(readMagic.data(), int(readMagic.size())) != magic.size() || readMagic != magic)
        return QImage();
    header >> keySize >> width >> height >> format;
    // Only the two formats that Store writes are accepted, and the size must match exactly what
    // the caller asks for.
    if (header.status() != QDataStream::Ok || keySize != quint32(key.size()) || width != quint32(pixels.width())
        || height != quint32(pixels.height())
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied))
        return QImage();
    QByteArray readKey(key.size(), Qt::Uninitialized);
    if (header.readRawData(readKey.data(), int(readKey.size())) != key.size() || readKey != key)
        return QImage();
    QImage image(pixels, QImage::Format(format));
    // The file length must be exact. For a 100×50 picture, that means the header plus 20000 pixel
    // bytes, so a truncated or extended file is rejected.
    if (image.isNull() || in.size() != headerSize(key) + image.sizeInBytes())
        return QImage();
    // Rows of 32-bit pixels have no padding, so the image is one block.
    if (in.read(reinterpret_cast<char *>(image.bits()), image.sizeInBytes()) != image.sizeInBytes())
        return QImage();
    return image;
}

bool StoreRenderedPicture(const QString &file, const QByteArray &key, const QImage &image)
{
    if (file.isEmpty() || image.isNull() || key.size() > qsizetype(longestKey)
        || !QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    // Converting to premultiplied first gives a single format for the alpha scan; an opaque result
    // is then stored as RGB32.
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (opaque(pixels))
        pixels = std::move(pixels).convertToFormat(QImage::Format_RGB32);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QDataStream header(&out);
    header.setVersion(QDataStream::Qt_6_0);
    header.writeRawData(magic.constData(), int(magic.size()));
    header << quint32(key.size()) << quint32(pixels.width()) << quint32(pixels.height()) << quint32(pixels.format());
    header.writeRawData(key.constData(), int(key.size()));
    // Each row is written as width × 4 bytes, the same layout Load reads back as one block.
    for (int y = 0; y < pixels.height(); ++y)
        out.write(reinterpret_cast<const char *>(pixels.constScanLine(y)), qint64(pixels.width()) * 4);
    // If the header stream failed, commit() is never called, and QSaveFile leaves the earlier file
    // in place.
    return header.status() == QDataStream::Ok && out.commit();
}
