#pragma once

#include <QtGlobal>

// The countdown an exercise planned in minutes starts from: the plan less what
// was practised of it today, never less than one minute (a plan met today
// still offers a short round) and never a whole day or more.
qint64 PlannedCountdownMs(qint64 plannedMinutes, qint64 practisedSeconds);
