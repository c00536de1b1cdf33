#include "session/AlarmSound.h"

#include <QApplication>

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

bool playSystemSound()
{
    return PlaySoundW(reinterpret_cast<LPCWSTR>(SND_ALIAS_SYSTEMASTERISK), nullptr, SND_ALIAS_ID | SND_ASYNC);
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

bool playSystemSound()
{
    ca_context *context = soundContext();
    if (!context)
        return false;
    constexpr uint32_t alarmId = 1;
    ca_context_cancel(context, alarmId);
    return ca_context_play(context, alarmId, CA_PROP_EVENT_ID, "dialog-information", nullptr) == CA_SUCCESS;
}

#else

bool playSystemSound()
{
    return false;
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
    // Without a sound service the alarm is still heard as the bell.
    if (!playSystemSound())
        QApplication::beep();
}

void setPlayer(std::function<void()> player)
{
    replacement() = std::move(player);
}

} // namespace AlarmSound
