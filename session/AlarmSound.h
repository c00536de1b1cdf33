#pragma once

#include <functional>

// The system's information alert sound, started asynchronously: play() returns
// at once, and a new start cuts off a sound that is still playing.
namespace AlarmSound {

void play();

// Plays through player instead of the system, so that tests can observe the
// sound without speakers; an empty function puts the system sound back.
void setPlayer(std::function<void()> player);

} // namespace AlarmSound
