// Draws the application icon from the window's flame picture: a square cut
// around the flame with rounded corners, as a scalable SVG and as the PNG sizes
// icon themes look for.
//
//   iconrender <flame.svg> <output folder> <icon name> <size>...
//
// Writes <folder>/scalable/<name>.svg and <folder>/<size>x<size>/<name>.png.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// The flame, its halo and the top of the candle, in the picture's units.
constexpr int cutLeft = 114, cutTop = 250, cutSide = 360;
// Corner radius as a share of the side.
constexpr double cornerShare = 0.18;

// The picture with its root element replaced by one that shows only the cut,
// its content clipped to the rounded square.
QByteArray iconSvg(const QByteArray &picture)
{
    static const QRegularExpression root(QStringLiteral("<svg\\b[^>]*>"));
    const QString text = QString::fromUtf8(picture);
    const QRegularExpressionMatch start = root.match(text);
    const qsizetype end = text.lastIndexOf(QLatin1String("</svg>"));
    if (!start.hasMatch() || end < start.capturedEnd())
        return {};
    const double radius = cutSide * cornerShare;
    const QString head =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%3\" height=\"%3\" viewBox=\"%1 %2 %3 %3\">\n"
                       "  <clipPath id=\"icon-corners\"><rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" "
                       "rx=\"%4\"/></clipPath>\n"
                       "  <g clip-path=\"url(#icon-corners)\">")
            .arg(cutLeft)
            .arg(cutTop)
            .arg(cutSide)
            .arg(radius);
    return (head + text.mid(start.capturedEnd(), end - start.capturedEnd()) + QStringLiteral("</g>\n</svg>\n"))
        .toUtf8();
}

// Qt's renderer ignores clip paths, so the corners are cut here.
QImage iconImage(QSvgRenderer &renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    QPainterPath corners;
    corners.addRoundedRect(QRectF(0, 0, size, size), size * cornerShare, size * cornerShare);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillPath(corners, Qt::black);
    return image;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
           && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: iconrender <flame.svg> <output folder> <icon name> <size>...\n");
        return 2;
    }
    QFile picture(args[1]);
    if (!picture.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "iconrender: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QByteArray svg = iconSvg(picture.readAll());
    QSvgRenderer renderer(svg);
    if (svg.isEmpty() || !renderer.isValid()) {
        std::fprintf(stderr, "iconrender: %s is not a picture it can cut\n", qPrintable(args[1]));
        return 1;
    }
    const QDir out(args[2]);
    const QString name = args[3];
    if (!write(out.filePath(QStringLiteral("scalable/%1.svg").arg(name)), svg)) {
        std::fprintf(stderr, "iconrender: cannot write the scalable icon\n");
        return 1;
    }
    for (const QString &sizeText : args.mid(4)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        const QString path = out.filePath(QStringLiteral("%1x%1/%2.png").arg(size).arg(name));
        if (!ok || size <= 0 || !QDir().mkpath(QFileInfo(path).absolutePath())
            || !iconImage(renderer, size).save(path, "PNG")) {
            std::fprintf(stderr, "iconrender: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
