#pragma once

#include <QProxyStyle>

// The application's style for a date editor with a drop-down picker, with a
// narrower picker button and frame, so that a whole date fits the narrow
// editors of the window at a readable size.
class DateEditStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit DateEditStyle(QObject *parent);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget) const override;
};
