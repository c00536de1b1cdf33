#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

// A photograph decoded for the backdrop it is to cover: at the size it is drawn
// at the end of its growth (never above its own pixels), with the size that
// covers the backdrop. Safe on any thread.
struct DecodedPhoto
{
    QImage image; // null when the data cannot be decoded
    QSizeF cover;
};

DecodedPhoto DecodePhoto(const QString &path, QSizeF backdropSize, qreal devicePixelRatio);
