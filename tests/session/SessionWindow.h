#pragma once

#include "app/Controls.h"
#include "app/DateTimeValue.h"
#include "app/IntervalTimer.h"
#include "app/MainPublic.h"
#include "session/AlarmSound.h"
#include "tapas/IniFile.h"

#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

// The main window over a data folder of its own, driven through real clicks,
// with the alarm sound counted instead of played.
class SessionWindow
{
public:
    explicit SessionWindow(const QString &dataFolder)
        : form(dataFolder)
        , m_dataFolder(dataFolder)
    {
        AlarmSound::setPlayer([this] { ++sounds; });
        form.resize(386, 748);
        form.show();
    }
    ~SessionWindow() { AlarmSound::setPlayer({}); }

    // The list item of the exercise: its text is the name followed by nothing
    // but spaces.
    QListWidgetItem *item(const QString &name) const
    {
        for (int row = 0; row < form.ListBox1->count(); ++row) {
            const QString text = form.ListBox1->item(row)->text();
            if (text.startsWith(name) && text.mid(name.size()).count(QLatin1Char(' ')) == text.size() - name.size())
                return form.ListBox1->item(row);
        }
        return nullptr;
    }

    // A tap on the exercise's list item; with Ctrl it takes the selection away.
    void tapItem(const QString &name, Qt::KeyboardModifiers modifiers = {})
    {
        QListWidgetItem *target = item(name);
        QVERIFY2(target, qPrintable(name));
        form.ListBox1->scrollToItem(target);
        QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, modifiers,
                          form.ListBox1->visualItemRect(target).center());
    }

    // Chooses an exercise and, the first time, confirms the reminder.
    void open(const QString &name)
    {
        tapItem(name);
        if (!form.LayNoRadioNotification->isHidden())
            click(form.Text32);
    }

    // The hardware back key: to the start screen, stopping nothing.
    void back() { QTest::keyClick(&form, Qt::Key_Back); }

    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    static void clickTimes(QWidget *widget, int times)
    {
        for (int n = 0; n < times; ++n)
            click(widget);
    }

    // Sets the countdown from 00:00:00 with the up arrows.
    void setDuration(int hours, int minutes, int seconds)
    {
        clickTimes(form.SpeedButton8, hours);
        clickTimes(form.SpeedButton3, minutes);
        clickTimes(form.SpeedButton6, seconds);
    }

    void startStop() { click(form.TxtBtnStartStop); }
    // A timer period ending now, through the timer's own binding.
    static void elapse(QTimer *timer) { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); }
    void tick() { elapse(form.CronometerTimer); }
    void alarmTick() { elapse(form.InversePicTimer); }

    QString remaining() const { return form.TimeEdit->time().toString(QStringLiteral("hh:mm:ss")); }
    QWidget *page() const { return form.TabControl1->currentWidget(); }

    // The value as the file holds it, or "-" when it holds none.
    QString stored(const QString &key) const
    {
        return IniFile(QDir(m_dataFolder).filePath(QStringLiteral("user.data")))
            .ReadString(QStringLiteral("Current"), key, QStringLiteral("-"));
    }

    // The stored remaining time read back as the program reads it, or "-".
    QString storedTime() const
    {
        const double value = IniFile(QDir(m_dataFolder).filePath(QStringLiteral("user.data")))
                                 .ReadTime(QStringLiteral("Current"), QStringLiteral("Cronometer"), -1);
        return value < 0 ? QStringLiteral("-") : DateTimeValue::toTime(value).toString(QStringLiteral("hh:mm:ss"));
    }

    QList<QMessageBox *> errorBoxes() const
    {
        return form.findChildren<QMessageBox *>(QStringLiteral("ErrorDisplay"));
    }

    TMainForm form;
    int sounds = 0;

private:
    QString m_dataFolder;
};
