#pragma once

// Renderings of large pictures kept between starts in the user's cache folder:
// the next start reads the pixels back, which costs a fraction of rendering a
// picture the size of the window. A kept rendering is used only for exactly
// what it was made of (its key) and its size; anything else is rendered anew.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Where the rendering of the named picture is kept; empty when the user has
// no cache folder.
QString RenderedPictureFile(const QString &pictureName);

// The rendering kept in file for key at size pixels: premultiplied, or without
// alpha when it is opaque. A null image when there is none, or it was made for
// something else, or the file is short, long or unreadable.
QImage LoadRenderedPicture(const QString &file, const QByteArray &key, QSize pixels);

// Keeps image as the rendering for key, replacing what file held; the file is
// replaced whole or not at all. False when it could not be written.
bool StoreRenderedPicture(const QString &file, const QByteArray &key, const QImage &image);
