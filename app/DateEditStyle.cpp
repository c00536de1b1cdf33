#include "app/DateEditStyle.h"

#include <QApplication>
#include <QStyleOptionComplex>

namespace {

// Room for the picker's arrow and its separator line.
constexpr int pickerButtonWidth = 13;
constexpr int frameWidth = 2;

} // namespace

DateEditStyle::DateEditStyle(QObject *parent)
    : QProxyStyle(QApplication::style()->name())
{
    setParent(parent);
}

QRect DateEditStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                    const QWidget *widget) const
{
    // A date editor with its picker draws itself as an editable combo box.
    if (control != CC_ComboBox || (subControl != SC_ComboBoxArrow && subControl != SC_ComboBoxEditField))
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const QRect whole = option->rect;
    QRect part;
    if (subControl == SC_ComboBoxArrow)
        part = QRect(whole.right() - pickerButtonWidth + 1, whole.top(), pickerButtonWidth, whole.height());
    else
        part = QRect(whole.left() + frameWidth, whole.top() + frameWidth,
                     whole.width() - pickerButtonWidth - 2 * frameWidth, whole.height() - 2 * frameWidth);
    return visualRect(option->direction, whole, part);
}
