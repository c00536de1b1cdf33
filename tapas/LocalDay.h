#pragma once

#include <QDate>

#include <functional>

// The person's day by the local clock. Tests set a clock of their own, to see
// a screen go over midnight.
QDate LocalToday();
void SetLocalDayClock(const std::function<QDate()> &clock); // an empty one is the system's
