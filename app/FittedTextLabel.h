#pragma once

#include "app/Controls.h"

// A one-line text that always shows whole: when it grows wider than the label,
// it is drawn in a narrower face and then in smaller type, instead of being cut
// or widening the label. text() stays the text given.
class FittedTextLabel : public TextLabel
{
    Q_OBJECT
public:
    explicit FittedTextLabel(const QString &text, QWidget *parent = nullptr);

    // The font the text is drawn in at the label's present width.
    QFont DisplayFont() const;
    // The room the text is fitted into.
    QRect TextRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
