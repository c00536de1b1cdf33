/*
 * Scales a photograph so that it covers a backdrop, and picks the pixel size to decode the
 * photograph at.
 */
#include "session/CoverSize.h"

#include <cmath>

QSizeF CoverSize(QSize photoPixels, QSizeF backdropSize)
{
    const float backdropWidth = float(backdropSize.width());
    const float backdropHeight = float(backdropSize.height());
    const float photoAspect = float(photoPixels.height()) / float(photoPixels.width());
    const float backdropAspect = backdropHeight / backdropWidth;
    // A backdrop relatively taller than the photo takes its height: a 400x300 photo on a 100x100
    // backdrop gives 133.3x100.
    if (backdropAspect >= photoAspect)
        return QSizeF(backdropHeight / photoAspect, backdropHeight);
    return QSizeF(backdropWidth, backdropWidth * photoAspect);
}

QSize DecodeSize(QSize photoPixels, QSizeF drawnSize)
{
    // If either drawn side reaches the photo's own, the photo is decoded at full size.
    if (drawnSize.width() >= photoPixels.width() || drawnSize.height() >= photoPixels.height())
        return photoPixels;
    return QSize(int(std::ceil(drawnSize.width())), int(std::ceil(drawnSize.height())));
}
