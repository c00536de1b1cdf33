#include "app/MainPublic.h"

#include "app/Controls.h"
#include "app/Tag.h"
#include "session/SessionKeys.h"
#include "tapas/IniFile.h"

#include <QToolButton>

#include <limits>

namespace {
// The file holds a 32-bit count; stopping at its top keeps the stored value
// from wrapping to a negative one.
constexpr qint64 countMax = std::numeric_limits<qint32>::max();
}

void TMainForm::SetCount(qint64 count)
{
    SetTag(TxtCnt, count);
    TxtCnt->setText(QString::number(count));
}

void TMainForm::SbDecCounterClick(QObject *Sender)
{
    const qint64 change = Sender == SbDecCounter ? -1 : 1;
    const qint64 count = qBound<qint64>(0, Tag(TxtCnt) + change, countMax);
    // Repetitions undone with the left arrow are taken back; a reset undoes none.
    m_practice.repetitions += count - qMax<qint64>(0, Tag(TxtCnt));
    SetCount(count);
    TxtSide->setText(count % 2 == 0 ? QStringLiteral("STÂNGA") : QStringLiteral("DREAPTA"));
    Ini->WriteInteger(SessionKeys::Section, SessionKeys::Count, qint32(count));
}

void TMainForm::Text4Click(QObject *)
{
    // A single tap must not lose a count: only a double click or a long tap resets.
}

void TMainForm::Text4DblClick(QObject *)
{
    // Not stored: a restart brings back the count of the last step.
    SetCount(0);
}

void TMainForm::Text4Gesture(QObject *Sender, const TGestureEventInfo &EventInfo, bool &)
{
    if (EventInfo.GestureID == igiLongTap)
        Text4DblClick(Sender);
}
