#include "app/MainPublic.h"

#include "app/DateTimeValue.h"
#include "tapas/DayCount.h"

#include <QDateEdit>
#include <QSpinBox>

#include <climits>

// The two handlers raise each other through the controls' change events, which
// fire only on a real change; so the exchange settles within three calls.

void TMainForm::DEEndTapasChange(QObject *)
{
    const qint64 days =
        WholeDaysBetween(DateTimeValue::fromDate(DEStartTapas->date()), DateTimeValue::fromDate(DEEndTapas->date()));
    // The box clamps to its own range.
    SpbTapasDays->setValue(int(qMin<qint64>(days, INT_MAX)));
}

void TMainForm::SpbTapasDaysChange(QObject *)
{
    DEEndTapas->setDate(DEStartTapas->date().addDays(SpbTapasDays->value()));
}
