#include "session/AlarmSound.h"

#include <QApplication>
#include <QtDebug>

#if defined(Q_OS_WIN)
#include <windows.h>
#include <mmsystem.h>
#elif defined(DHIVORO_HAVE_CANBERRA)
#include <QLibrary>
#include <canberra.h>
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

// libcanberra and the codecs it brings are loaded when the first alarm sounds,
// not before the window's first frame: most runs never sound one.
struct Canberra
{
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_cancel) cancel = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_strerror) strerror = nullptr;
    ca_context *context = nullptr;
    QString failure;

    Canberra()
    {
        QLibrary library(QStringLiteral("canberra"), 0);
        create = reinterpret_cast<decltype(create)>(library.resolve("ca_context_create"));
        destroy = reinterpret_cast<decltype(destroy)>(library.resolve("ca_context_destroy"));
        cancel = reinterpret_cast<decltype(cancel)>(library.resolve("ca_context_cancel"));
        play = reinterpret_cast<decltype(play)>(library.resolve("ca_context_play"));
        strerror = reinterpret_cast<decltype(strerror)>(library.resolve("ca_strerror"));
        if (!create || !destroy || !cancel || !play || !strerror)
            failure = QStringLiteral("libcanberra could not be loaded: %1").arg(library.errorString());
        // Creating the context connects to the sound server: once for the whole run.
        else if (create(&context) != CA_SUCCESS)
            failure = QStringLiteral("libcanberra could not be started");
    }
    ~Canberra()
    {
        if (context)
            destroy(context);
    }
};

// Empty when the sound started; otherwise why not.
QString playSystemSound()
{
    static const Canberra canberra;
    if (!canberra.context)
        return canberra.failure;
    constexpr uint32_t alarmId = 1;
    canberra.cancel(canberra.context, alarmId);
    const int result = canberra.play(canberra.context, alarmId, CA_PROP_EVENT_ID, "dialog-information", nullptr);
    if (result == CA_SUCCESS)
        return QString();
    return QStringLiteral("libcanberra: %1").arg(QString::fromUtf8(canberra.strerror(result)));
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
