/*
 * Answers every size query from the current page alone, and falls back to QStackedWidget's own
 * answer when the stack has no page.
 */
#include "app/ScreenStack.h"

QSize ScreenStack::sizeHint() const
{
    const QWidget *page = currentWidget();
    return page ? page->sizeHint() : QStackedWidget::sizeHint();
}

QSize ScreenStack::minimumSizeHint() const
{
    const QWidget *page = currentWidget();
    return page ? page->minimumSizeHint() : QStackedWidget::minimumSizeHint();
}

bool ScreenStack::hasHeightForWidth() const
{
    const QWidget *page = currentWidget();
    return page ? page->hasHeightForWidth() : QStackedWidget::hasHeightForWidth();
}

int ScreenStack::heightForWidth(int width) const
{
    const QWidget *page = currentWidget();
    return page ? page->heightForWidth(width) : QStackedWidget::heightForWidth(width);
}
