#pragma once

#include "astro/RememberedPlace.h"
#include "reminder/ReminderSettings.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

// The page of the daily reminder's settings, laid over the whole window while
// it is open: the controls beneath take neither clicks nor the focus. It only
// shows and edits settings; what saving them does is the window's business.
class ReminderSettingsPage : public QWidget
{
    Q_OBJECT

public:
    ReminderSettingsPage(const ReminderSettings &initial, const RememberedPlace &place, QWidget *window);
    ~ReminderSettingsPage() override;

    ReminderSettings settings() const;
    // Hides the page and gives the window back its controls; the page goes
    // when the event loop next runs.
    void close();
    // Shows a failure of the last save.
    void showError(const QString &message);

signals:
    void saveRequested(const ReminderSettings &settings);
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateControls();
    void release();

    RememberedPlace m_place;
    int m_backKeyDown = 0; // a back key pressed on the page, closing it when let go
    QCheckBox *m_enabled;
    QRadioButton *m_atSunrise;
    QRadioButton *m_atClock;
    QSpinBox *m_minutes;
    QTimeEdit *m_clock;
    QLabel *m_preview;
    QLabel *m_error;
    QPushButton *m_save;
    QPushButton *m_cancel;
    // The window's controls this page took out of reach, and the focus it had.
    QList<QPointer<QWidget>> m_disabled;
    QPointer<QWidget> m_previousFocus;
};
