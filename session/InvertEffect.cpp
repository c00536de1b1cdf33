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
    // White minus each colour, computed in place where the source lands: no
    // copy of the source per frame. Source and inversion share one clip, so a
    // part left unpainted is never inverted twice.
    const QRectF area(offset, source.deviceIndependentSize());
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(offset, source);
    painter->setCompositionMode(QPainter::CompositionMode_Difference);
    painter->fillRect(area, Qt::white);
    painter->restore();
}
