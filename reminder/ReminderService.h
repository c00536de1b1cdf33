#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

class DesktopNotifier;

// The reminder of one data folder: at every check it reads the settings, the
// place and the programme afresh, gives the reminder that is due, and sleeps
// until the next moment, never longer than a minute, so that a suspend or a
// changed clock or time zone is caught by reading the wall clock again.
class ReminderService : public QObject
{
    Q_OBJECT

public:
    ReminderService(const QString &dataFolder, DesktopNotifier *notifier, QObject *parent = nullptr);

    // Checks now, then on its own.
    void Start();
    QDateTime nextCheck() const { return m_nextCheck; }

    static constexpr qint64 longestSleepMilliseconds = 60 * 1000;

signals:
    // The settings turned the reminder off.
    void switchedOff();

private:
    void check();
    void checkNow();
    void undelivered(const QString &reason);

    QString m_folder;
    DesktopNotifier *m_notifier;
    QTimer m_timer;
    QDateTime m_nextCheck;
    QString m_body; // the text last given
    bool m_saidWhy = false;
};
