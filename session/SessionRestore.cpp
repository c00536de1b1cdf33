#include "app/MainPublic.h"

#include "app/DateTimeValue.h"
#include "session/SessionKeys.h"
#include "tapas/IniFile.h"

void TMainForm::RestoreCounterAndCountdown()
{
    // A hand-edited negative count is shown as it is; the next step mends it.
    SetCount(Ini->ReadInteger(SessionKeys::Section, SessionKeys::Count, 0));
    const double remaining = Ini->ReadTime(SessionKeys::Section, SessionKeys::RemainingTime, 0);
    SetRemainingTime(DateTimeValue::toTime(remaining).msecsSinceStartOfDay());
}
