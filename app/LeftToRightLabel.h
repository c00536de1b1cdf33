#pragma once

#include "app/Controls.h"

// A text of several lines that are left-aligned and laid out left to right,
// whatever script or direction marks a line holds: each line is shown as a
// directional isolate, so a right-to-left or overriding line keeps its own
// order without turning the others. text() stays the text given.
class LeftToRightLabel : public TextLabel
{
    Q_OBJECT
public:
    explicit LeftToRightLabel(const QString &text, QWidget *parent = nullptr);

    // The text as drawn: every line wrapped in a first-strong isolate.
    static QString IsolatedLines(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
};
