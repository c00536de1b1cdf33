#pragma once

#include <QObject>

class QDialog;
class QKeyEvent;
class QWidget;
class TMainForm;

// Whether a key sent to widget is meant for window itself: the widget is in it,
// and no menu, drop-down or message box is open to keep the key.
bool KeyIsForWindow(const QWidget *widget, const QWidget *window);

// Delivers the back key to the window's key-release handler wherever the focus
// is: Qt's editors keep key releases, so a filter on the window would never see
// a back key pressed in an edit, a spin box or a date editor. Installed on the
// application for as long as the window lives; other keys pass untouched.
//
// The back key is the phone's hardware key and, on a desktop keyboard, Escape
// and Alt+Left. Escape belongs first to whatever is open: a menu, a drop-down,
// a message box or the planned-value editor closes on it and the window's page
// stays; only a press that reached the window itself acts, on its release.
class BackKeyFilter : public QObject
{
public:
    explicit BackKeyFilter(TMainForm *form);
    ~BackKeyFilter() override;

    // Escape or Alt+Left: the desktop keyboard's back key.
    static bool isDesktopBackKey(const QKeyEvent *key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool belongsToForm(const QWidget *widget) const;
    bool takesDesktopBackKey(const QWidget *widget) const;
    // Runs the window's handler as for the hardware key; false when it leaves the key unhandled.
    bool goBack(QKeyEvent *key);

    TMainForm *m_form;
    int m_desktopKeyDown = 0; // the desktop back key pressed in the window, until released
};
