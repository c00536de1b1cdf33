#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

// Shows a notification through the desktop's notification service
// (org.freedesktop.Notifications on the session bus): application "Dhivoro",
// its icon, title "Dhivoro", and a default action that asks for the window.
// The call never waits: its answer, or its failure after a time-out, comes
// as a signal.
class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotifier(const QDBusConnection &bus, QObject *parent = nullptr);

    void Notify(const QString &body);

    // How long the service may take to answer.
    static constexpr int answerMilliseconds = 5000;

signals:
    void delivered(uint id);
    // No service answered; why, in Romanian.
    void failed(const QString &reason);
    // The person chose a notification of ours.
    void activated();

private slots:
    void actionInvoked(uint id, const QString &action);

private:
    QDBusConnection m_bus;
    QList<uint> m_shown;
};
