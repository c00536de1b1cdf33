#pragma once

#include <QSize>
#include <QSizeF>

// The size at which a photograph of photoPixels covers a backdrop of backdropSize
// with its proportions kept: it takes the backdrop's height and overflows to the
// right, or takes the backdrop's width and overflows at the bottom. Worked out in
// single precision, as the photograph element's geometry is.
QSizeF CoverSize(QSize photoPixels, QSizeF backdropSize);

// The pixel size to decode a photograph of photoPixels at, so that it is drawn at
// up to drawnSize without upscaling: drawnSize rounded up, never above the
// photograph's own size (proportions kept).
QSize DecodeSize(QSize photoPixels, QSizeF drawnSize);
