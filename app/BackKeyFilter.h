#pragma once

#include <QObject>

class QDialog;
class QWidget;
class TMainForm;

// Delivers the hardware back key to the window's key-release handler wherever
// the focus is: Qt's editors keep key releases, so a filter on the window would
// never see a back key pressed in an edit, a spin box or a date editor. Installed
// on the application for as long as the window lives; other keys pass untouched.
class BackKeyFilter : public QObject
{
public:
    explicit BackKeyFilter(TMainForm *form);
    ~BackKeyFilter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool belongsToForm(const QWidget *widget) const;

    TMainForm *m_form;
};
