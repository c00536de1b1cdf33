#include "session/InvertEffect.h"

#include <QPainter>

InvertEffect::InvertEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

void InvertEffect::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull())
        return;
    QImage inverted = source.toImage();
    inverted.invertPixels();
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, inverted);
    painter->restore();
}
