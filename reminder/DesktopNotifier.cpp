/*
 * Sends notifications over D-Bus without blocking and tracks which of them may still report a
 * click. Notify makes an asynchronous Notify call whose watcher answers with failed or delivered;
 * on success the id joins a short list. ActionInvoked, subscribed in the constructor, reaches
 * actionInvoked, which emits activated only for the default action of an id on that list.
 */
#include "reminder/DesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString defaultAction = QStringLiteral("default");
// A notification stays until the person closes it, as the service decides.
constexpr int serverExpiry = -1;

} // namespace

DesktopNotifier::DesktopNotifier(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    // From any sender: the service may start after us, under another unique name.
    m_bus.connect(QString(), path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(uint, QString)));
}

void DesktopNotifier::Notify(const QString &body)
{
    if (!m_bus.isConnected()) {
        emit failed(QStringLiteral("nu există o magistrală D-Bus de sesiune (%1)").arg(m_bus.lastError().message()));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("ro.dhivoro.Dhivoro"));
    // The arguments follow the specification's Notify in order: application name, id to replace (0
    // for a new one), icon, summary, body, pairs of action key and label, hints and expiry.
    call << QStringLiteral("Dhivoro") << uint(0) << QStringLiteral("ro.dhivoro.Dhivoro") << QStringLiteral("Dhivoro")
         << body << QStringList{defaultAction, QStringLiteral("Deschide Dhivoro")} << hints << serverExpiry;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, answerMilliseconds), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        // deleteLater keeps the watcher alive until this slot returns.
        finished->deleteLater();
        const QDBusPendingReply<uint> reply = *finished;
        if (reply.isError()) {
            emit failed(QStringLiteral("serviciul de notificări nu răspunde (%1)").arg(reply.error().message()));
            return;
        }
        m_shown.append(reply.value());
        // Only the latest few can still be chosen.
        while (m_shown.size() > 8)
            m_shown.removeFirst();
        emit delivered(reply.value());
    });
}

void DesktopNotifier::actionInvoked(uint id, const QString &action)
{
    if (action == defaultAction && m_shown.contains(id))
        emit activated();
}
