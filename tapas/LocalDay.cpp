/*
 * Gives the system date unless SetLocalDayClock stored a non-empty function, held in one
 * function-local static until replaced.
 */
#include "tapas/LocalDay.h"

namespace {

std::function<QDate()> &dayClock()
{
    static std::function<QDate()> instance;
    return instance;
}

} // namespace

QDate LocalToday()
{
    return dayClock() ? dayClock()() : QDate::currentDate();
}

void SetLocalDayClock(const std::function<QDate()> &clock)
{
    dayClock() = clock;
}
