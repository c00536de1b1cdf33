#pragma once

#include "app/MainPublic.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QAction;
class QListWidgetItem;
class QMessageBox;
class QTimer;

// Regional formats fixed to en_US and a geocoding service where nothing
// listens, so a window's start-up place search fails at once.
void UseOfflineWindowSettings();

// The main window over a data folder of its own, driven as a person drives it:
// clicks at a control's position, keys to the widget that has the focus,
// controls found by their object names. The alarm sound is counted, not played.
class WindowDriver
{
public:
    // A window over a new temporary folder; userData, when given, is written
    // there as user.data before the window starts.
    explicit WindowDriver(const QByteArray &userData = QByteArray());
    // A window over a folder the test owns.
    explicit WindowDriver(const QString &dataFolder);
    ~WindowDriver();

    WindowDriver(const WindowDriver &) = delete;
    WindowDriver &operator=(const WindowDriver &) = delete;

    TMainForm &form() const { return *m_form; }
    TMainForm *operator->() const { return m_form.get(); }
    QString folder() const { return m_folder; }
    QString path(const QString &fileName) const;
    QByteArray fileBytes(const QString &fileName = QStringLiteral("user.data")) const;
    // A stored value as the program reads it, or fallback when the file has none.
    QString stored(const QString &section, const QString &key, const QString &fallback = QStringLiteral("-")) const;

    // Closes the window and starts a new one over the same folder (a restart).
    void restart();
    // Destroys the window, as closing the program does.
    void close();

    // ---- Controls
    template<typename T = QWidget>
    T *control(const QString &objectName) const
    {
        return m_form->findChild<T *>(objectName);
    }
    QWidget *page() const;
    // The exercise item whose text is the name followed by nothing but blanks.
    QListWidgetItem *exercise(const QString &name) const;

    // ---- Mouse
    static void click(QWidget *widget);
    static void clickTimes(QWidget *widget, int times);
    static void doubleClick(QWidget *widget);
    // A tap on an exercise's list item; with Ctrl it takes the selection away.
    void tapExercise(const QString &name, Qt::KeyboardModifiers modifiers = {});
    // Chooses an exercise and, the first time, confirms the reminder overlay.
    void openExercise(const QString &name);

    // ---- The start screen's menu: opened by a click on its button, the entry
    // reached with the arrow keys and chosen with Enter, as a person does.
    void chooseFromMenu(QAction *entry);

    // ---- Keyboard, to whatever has the focus (an open popup or modal box first)
    static QWidget *keyTarget();
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void type(const QString &text);
    // A held key: repeated press/release pairs flagged as repeats, then the last release.
    static void hold(Qt::Key key, int repeats);
    // Tab until the control has the focus; false when Tab never reaches it.
    static bool tabTo(const QWidget *control, int limit = 120);
    // The widgets Tab reaches from the focus, in order, until it comes round.
    static QList<QWidget *> tabCycle(int limit = 200);
    // The phone's hardware back key, to whatever has the focus.
    static void back();

    // ---- Accessibility: the named action of the control's accessible interface.
    static bool accessibleAction(QWidget *widget, const QString &action);

    // ---- Timers: a period ending now, through the timer's own binding.
    static void elapse(QTimer *timer);

    // ---- The session screen
    // Sets the countdown from 00:00:00 with the up arrows.
    void setDuration(int hours, int minutes, int seconds);
    void startStop();
    // One period of the chronometer, and of the alarm's blinking.
    void tick();
    void alarmTick();
    // The countdown's remaining time as shown, hh:mm:ss.
    QString remaining() const;
    // The remaining time stored in user.data, read back as the program reads
    // it (hh:mm:ss), or "-" when the file holds none.
    QString storedTime() const;

    // ---- Message boxes open over the window
    QList<QMessageBox *> messageBoxes(const QString &objectName = QString()) const;
    QStringList messageBoxTexts(const QString &objectName = QString()) const;
    QList<QMessageBox *> errorBoxes() const { return messageBoxes(QStringLiteral("ErrorDisplay")); }

    int sounds = 0;

private:
    void start();

    std::unique_ptr<QTemporaryDir> m_ownFolder;
    QString m_folder;
    std::unique_ptr<TMainForm> m_form;
};
