/*
 * Paints one exercise row in three passes. First the style draws the row with its text removed.
 * Then the pieces on the right are laid out from the right edge inward, the chevron and then the
 * detail. The main text, elided, gets whatever width is left. The accessory and detail come from
 * the item's AccessoryRole and DetailTextRole data.
 */
#include "tapas/ExerciseItemDelegate.h"

#include "app/ExerciseItem.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int sidePadding = 10;
constexpr int gap = 8;
// This is the width of the box the chevron is centred in. The chevron itself is half this wide and
// this tall.
constexpr int markWidth = 10;
const QColor markColour = QColor::fromRgba(0xFFEB522F);

// A chevron pointing right, centred in box.
void drawMoreMark(QPainter *painter, const QRect &box)
{
    // With markWidth 10, half is 5: the tip sits 2.5 right of centre, and the two ends sit 2.5
    // left of it and 5 above and below, which gives a 5-by-10 chevron.
    const QPointF centre = QRectF(box).center();
    const qreal half = markWidth / 2.0;
    QPainterPath chevron;
    chevron.moveTo(centre.x() - half / 2, centre.y() - half);
    chevron.lineTo(centre.x() + half / 2, centre.y());
    chevron.lineTo(centre.x() - half / 2, centre.y() + half);
    // NoBrush keeps the open path from being filled as if it were closed.
    QPen pen(markColour, 2.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(chevron);
}
} // namespace

void ExerciseItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The option is copied so that initStyleOption can fill in the index's text, font and state
    // without altering the caller's option.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The text is kept aside and cleared, so the style paints none and it is not drawn twice.
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // Background, selection and focus as the style draws them; the texts follow.
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    // Only the sides are inset, so the full row height stays available for vertical centring.
    const QRect content = opt.rect.adjusted(sidePadding, 0, -sidePadding, 0);
    const bool more = index.data(AccessoryRole).toInt() == aMore;
    const QString detail = index.data(DetailTextRole).toString();
    const QFontMetrics metrics(opt.font);

    // QRect::right() is left plus width minus one, so the +1 makes right an exclusive edge. For
    // example, content spanning 10..289 gives right 290; the mark then takes 280..289, and right
    // drops by 18 to 272.
    int right = content.right() + 1;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (more) {
        drawMoreMark(painter, QRect(right - markWidth, content.top(), markWidth, content.height()));
        right -= markWidth + gap;
    }
    // The list's own colours, so the window's look decides; the detail is quieter.
    const QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QColor textColour =
        opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    QColor detailColour = textColour;
    detailColour.setAlphaF(0.7f);
    if (!detail.isEmpty()) {
        // The detail is never elided: it always gets its full advance, and the main text gives up
        // the room.
        const int detailWidth = metrics.horizontalAdvance(detail);
        painter->setPen(detailColour);
        painter->setFont(opt.font);
        painter->drawText(QRect(right - detailWidth, content.top(), detailWidth, content.height()),
                          Qt::AlignRight | Qt::AlignVCenter, detail);
        right -= detailWidth + gap;
    }
    // qMax keeps the width from going negative when the mark and the detail fill the row; the main
    // text then gets a zero-width rectangle.
    const QRect textRect(content.left(), content.top(), qMax(0, right - content.left()), content.height());
    painter->setPen(textColour);
    painter->setFont(opt.font);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(text, Qt::ElideRight, textRect.width()));
    // Restoring undoes the antialiasing, pen, brush and font changes, including those made in
    // drawMoreMark.
    painter->restore();
}
