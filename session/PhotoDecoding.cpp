#include "session/PhotoDecoding.h"

#include "session/CoverSize.h"

#include <QImageReader>

namespace {

// The scale animations end at this, so a photograph is never drawn larger.
constexpr float largestScale = 1.3f;

} // namespace

DecodedPhoto DecodePhoto(const QString &path, QSizeF backdropSize, qreal devicePixelRatio)
{
    QImageReader reader(path);
    const QSize pixels = reader.size();
    if (pixels.isEmpty())
        return {};
    const QSizeF cover = CoverSize(pixels, backdropSize);
    reader.setScaledSize(DecodeSize(pixels, cover * largestScale * devicePixelRatio));
    DecodedPhoto photo{reader.read(), cover};
    return photo;
}
