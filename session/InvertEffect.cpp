/*
 * Switches a backdrop's fill and a photograph to their negatives when the effect is enabled; the
 * effect draws its source unchanged.
 */
#include "session/InvertEffect.h"

#include "app/Controls.h"
#include "session/PhotoImage.h"

InvertEffect::InvertEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

void InvertEffect::Cover(RoundRect *backdrop, PhotoImage *photo)
{
    const quint32 normal = backdrop->Fill();
    // Alpha is kept and the colour bits flipped: 0xFF000000 becomes 0xFFFFFFFF.
    const quint32 negative = (normal & 0xFF000000) | (~normal & 0x00FFFFFF);
    connect(this, &QGraphicsEffect::enabledChanged, backdrop, [=](bool inverted) {
        backdrop->SetFill(inverted ? negative : normal);
        photo->SetInverted(inverted);
    });
}

void InvertEffect::draw(QPainter *painter)
{
    drawSource(painter);
}
