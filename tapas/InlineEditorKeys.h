#pragma once

#include <QObject>

class TMainForm;

// The planned-value editor's keys: Enter in it applies the value as "Aplică"
// does, Escape closes it unapplied wherever the focus is in the window. Either
// way the list keeps the keyboard. Installed on the application for as long as
// the window lives.
class InlineEditorKeys : public QObject
{
public:
    explicit InlineEditorKeys(TMainForm *form);
    ~InlineEditorKeys() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TMainForm *m_form;
};
