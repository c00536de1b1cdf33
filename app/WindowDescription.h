#pragma once

// Pieces the window description is built from; used only by the
// WindowDescription*.cpp files.

#include <QBoxLayout>
#include <QGridLayout>
#include <QLatin1String>
#include <QString>
#include <QWidget>

#include <utility>

class TextLabel;

class QDateEdit;
class QIcon;
class QToolButton;
class TMainForm;

namespace window {

// Creates a control of the given kind into its member, named after it.
template<typename Kind, typename Member, typename... Args>
Kind *createAs(Member *&member, const char *name, Args &&...args)
{
    auto *control = new Kind(std::forward<Args>(args)...);
    control->setObjectName(QLatin1String(name));
    member = control;
    return control;
}

template<typename Member, typename... Args>
Member *create(Member *&member, const char *name, Args &&...args)
{
    return createAs<Member>(member, name, std::forward<Args>(args)...);
}

// Font sizes of the description are taken as pixel sizes; controls without one
// keep the framework's default.
constexpr int defaultFontSize = 12;
// Size, weight and width are set in one step: an editor lays its text out
// again, loading the font, at every change of its font. Condensed suits
// controls too narrow for the fallback font's normal width.
void setFontSize(QWidget *control, int size, bool bold = false, bool condensed = false);
void setFontFamily(QWidget *control, const QString &family);
// Colour of the control's text, 0xAARRGGBB.
void setTextColor(QWidget *control, quint32 argb);
// A narrower picker button and frame, for editors too narrow for a whole date
// beside the style's own.
void setCompactPicker(QDateEdit *editor);

// A flat icon-only button that takes no focus, with its name for screen readers.
QToolButton *iconButton(QToolButton *&member, const char *name, QWidget *parent, const QIcon &icon,
                        const char *accessibleName, int iconSize);

// The title of a screen's top bar, centred in the width the bars give it,
// after the bar's buttons.
TextLabel *barTitle(TextLabel *&member, const char *name, const QString &text, QWidget *bar, QHBoxLayout *barLayout);

QVBoxLayout *vbox(QWidget *parent, int left = 0, int top = 0, int right = 0, int bottom = 0);
QHBoxLayout *hbox(QWidget *parent, int left = 0, int top = 0, int right = 0, int bottom = 0);
// A one-cell grid: controls added to it cover the parent and lie on top of one
// another in the order of creation.
QGridLayout *layers(QWidget *parent);
// Docks a control into a column with the room kept above and below it; while
// the control is hidden it takes no room, that room included.
void addDocked(QBoxLayout *column, QWidget *control, int above, int below, int stretch = 0);

// The screens, in the order the window is built.
void buildStartScreen(TMainForm &form);
void buildPlannedValueEditor(TMainForm &form);
void buildSessionScreen(TMainForm &form);
void buildAstroScreen(TMainForm &form);
void buildHelpScreen(TMainForm &form);
void buildReminderOverlay(TMainForm &form);
// The menu of the start screen's title bar.
void buildStartMenu(TMainForm &form);
void buildProgressScreen(TMainForm &form);

} // namespace window
