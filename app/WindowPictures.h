#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class ImageList;

namespace window {

// A drawing of the window, by file name without extension ("flame").
QIcon pictureIcon(const QString &name);
QString pictureFile(const QString &name);

// ImageList1: the nine line icons, numbered as the window refers to them.
void fillIconList(ImageList &list);
// ImgListAsanas: thirteen small figures in asana poses.
void fillAsanaPictograms(ImageList &list);

} // namespace window
