/*
 * Runs a private dbus-daemon session bus for the tests and stands in for the desktop notification
 * service on it. The constructor starts the daemon and reads the bus address from its first line
 * of output; connect() opens named connections, which the destructor closes before it stops the
 * daemon. NotificationStandIn registers itself on a connection, records each Notify call, and can
 * emit ActionInvoked as if an action of a notification had been chosen.
 */
#include "PrivateBus.h"

#include <QDBusMessage>

PrivateBus::PrivateBus()
{
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    m_daemon.setArguments(
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    m_daemon.start();
    // If the daemon never starts, the address stays empty, and isRunning reports false.
    if (!m_daemon.waitForStarted(5000))
        return;
    // --print-address=1 writes the address to standard output; this waits in steps of up to 5 s
    // until a whole line is there, and stops early if no more data arrives.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    // Connections are closed before the daemon ends.
    for (const QString &name : m_names)
        QDBusConnection::disconnectFromBus(name);
    m_daemon.terminate();
    // Asks the daemon to stop first, and kills it only if it has not exited within 3 s.
    if (!m_daemon.waitForFinished(3000))
        m_daemon.kill();
    m_daemon.waitForFinished(3000);
}

QDBusConnection PrivateBus::connect(const QString &name) const
{
    // connect is const but records the name so that the destructor can disconnect it.
    const_cast<QStringList &>(m_names).append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

NotificationStandIn::NotificationStandIn(const QDBusConnection &connection, bool silent)
    : m_connection(connection)
    , m_silent(silent)
{
    // Both the object path and the service name must register for isRegistered to be true; the &&
    // skips the service name if the object fails.
    m_registered = m_connection.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                               QDBusConnection::ExportScriptableSlots)
                   && m_connection.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

uint NotificationStandIn::Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
                                 const QString &body, const QStringList &actions, const QVariantMap &hints,
                                 int expireTimeout, const QDBusMessage &message)
{
    calls.append({appName, replacesId, icon, summary, body, actions, hints, expireTimeout});
    // A service that hangs: the caller must give up on its own.
    if (m_silent)
        message.setDelayedReply(true);
    return uint(calls.size());
}

void NotificationStandIn::invokeAction(uint id, const QString &action)
{
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                   QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
    // The arguments follow the ActionInvoked signal: the notification id, then the action key.
    signal << id << action;
    m_connection.send(signal);
}
