/*
 * Three Qt button subclasses share one scheme. A Preferred size policy and a minimum width hint
 * capped at 40 pixels let a row squeeze them. Each paintEvent draws the style's button with the
 * caption removed, then draws the caption over it with word wrap. The tool button aligns its lines
 * by the alignment given at construction; the push button centres them; the check box puts them
 * left of the style's contents rectangle beside its indicator.
 */
#include "app/WordWrapButtons.h"

#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

// Gap between the caption and the button's edges: 3 pixels at the sides of the tool button and the
// check box's caption, 6 at the push button's sides.
constexpr int captionPadding = 3;

// Wide enough for a short word; the layout gives the rest.
QSize narrowHint(const QSize &hint)
{
    // A hint of 120 by 30 becomes 40 by 30; one of 25 by 30 stays as it is.
    return QSize(qMin(hint.width(), 40), hint.height());
}

// Qt's buttons keep their one-line size; these take the room their row gives.
void letShrink(QWidget *button)
{
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

} // namespace

WrapToolButton::WrapToolButton(QWidget *parent, Qt::Alignment alignment)
    : QToolButton(parent)
    , m_alignment(alignment)
{
    // Flat until hovered; the wrapped caption is drawn over whatever the style paints.
    setAutoRaise(true);
    letShrink(this);
}

WrapPushButton::WrapPushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    letShrink(this);
}

WrapCheckBox::WrapCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
    letShrink(this);
}

QSize WrapToolButton::minimumSizeHint() const
{
    return narrowHint(QToolButton::minimumSizeHint());
}

void WrapToolButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    // The Disabled colour group while the button is disabled, so the wrapped caption dims as the
    // style's own text would.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(captionPadding, 0, -captionPadding, 0), int(m_alignment | Qt::TextWordWrap),
                     caption);
}

QSize WrapPushButton::minimumSizeHint() const
{
    return narrowHint(QPushButton::minimumSizeHint());
}

void WrapPushButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // Inset 6 pixels at the sides and 3 at the top and bottom, inside the push button's frame.
    painter.drawText(rect().adjusted(captionPadding * 2, captionPadding, -captionPadding * 2, -captionPadding),
                     int(Qt::AlignCenter | Qt::TextWordWrap), caption);
}

QSize WrapCheckBox::minimumSizeHint() const
{
    return narrowHint(QCheckBox::minimumSizeHint());
}

void WrapCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    // The caption is put back before subElementRect, so the style measures the contents rectangle
    // with the text present.
    option.text = caption;
    const QRect captionRect = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    // WindowText rather than ButtonText: a check box's caption sits on the window background, not
    // on a button face.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect.adjusted(captionPadding, 0, 0, 0),
                     int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), caption);
}
