#pragma once

#include <QStackedWidget>

// The window's screens, one shown at a time. Its size follows the screen on
// view alone: a stack asks every page for its size and its height for a width
// (and so measures every text of every screen) whenever any page changes,
// though only the current one is laid out and drawn.
class ScreenStack : public QStackedWidget
{
    Q_OBJECT
public:
    using QStackedWidget::QStackedWidget;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
};
