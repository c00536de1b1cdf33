#include "session/AlarmSound.h"

#include <QApplication>
#include <QtDebug>

#if defined(Q_OS_WIN)
#include <windows.h>
#include <mmsystem.h>
#elif defined(DHIVORO_HAVE_CANBERRA)
#include <canberra.h>
#include <memory>
#endif

namespace {

std::function<void()> &replacement()
{
    static std::function<void()> player;
    return player;
}

#if defined(Q_OS_WIN)

// Empty when the sound started; otherwise why not.
QString playSystemSound()
{
    if (PlaySoundW(reinterpret_cast<LPCWSTR>(SND_ALIAS_SYSTEMASTERISK), nullptr, SND_ALIAS_ID | SND_ASYNC))
        return QString();
    return QStringLiteral("the system refused its alert sound");
}

#elif defined(DHIVORO_HAVE_CANBERRA)

struct ContextDeleter
{
    void operator()(ca_context *context) const { ca_context_destroy(context); }
};

// One context for the whole run: creating it connects to the sound server.
ca_context *soundContext()
{
    static const std::unique_ptr<ca_context, ContextDeleter> context([] {
        ca_context *created = nullptr;
        return ca_context_create(&created) == CA_SUCCESS ? created : nullptr;
    }());
    return context.get();
}

// Empty when the sound started; otherwise why not.
QString playSystemSound()
{
    ca_context *context = soundContext();
    if (!context)
        return QStringLiteral("libcanberra could not be started");
    constexpr uint32_t alarmId = 1;
    ca_context_cancel(context, alarmId);
    const int result = ca_context_play(context, alarmId, CA_PROP_EVENT_ID, "dialog-information", nullptr);
    if (result == CA_SUCCESS)
        return QString();
    return QStringLiteral("libcanberra: %1").arg(QString::fromUtf8(ca_strerror(result)));
}

#else

QString playSystemSound()
{
    return QStringLiteral("built without a sound library");
}

#endif

} // namespace

namespace AlarmSound {

void play()
{
    if (const auto &player = replacement()) {
        player();
        return;
    }
    const QString failure = playSystemSound();
    if (failure.isEmpty())
        return;
    // Said once: the alarm sounds every second.
    static bool told = false;
    if (!told) {
        told = true;
        qWarning("Dhivoro: no sound service answered (%s); the alarm uses the bell.", qUtf8Printable(failure));
    }
    // Without a sound service the alarm is still heard as the bell.
    QApplication::beep();
}

void setPlayer(std::function<void()> player)
{
    replacement() = std::move(player);
}

} // namespace AlarmSound
