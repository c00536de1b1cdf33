/*
 * Drives the main form's countdown. TimeEdit holds the remaining milliseconds and TxtCrono shows
 * them as text. The step buttons move the value by an hour, a minute or a second, and
 * CronometerTimer counts it down tick by tick, storing each value in the ini file. When a tick
 * finds zero, the timer stops and InversePicTimer takes over, flipping the inversion and sounding
 * the alarm on each tick. The time counted down is then recorded as practice, and the start/stop
 * button toggles the countdown and ends the alarm once the countdown is off.
 */
#include "app/MainPublic.h"

#include "app/Controls.h"
#include "app/DateTimeValue.h"
#include "app/IntervalTimer.h"
#include "session/AlarmSound.h"
#include "session/InvertEffect.h"
#include "session/RemainingTime.h"
#include "session/SessionKeys.h"
#include "tapas/IniFile.h"

#include <QTimeEdit>

namespace {

constexpr quint32 startColour = 0xFFFF3F55;
constexpr quint32 runningColour = 0xFF73BDC5;
constexpr quint32 stoppedPanelColour = 0xFFFFFFFF;

constexpr qint64 hourMs = 60 * 60 * 1000;
constexpr qint64 minuteMs = 60 * 1000;
constexpr qint64 secondMs = 1000;

QString clockText(qint64 ms)
{
    // The milliseconds are read as a time of day, so 3725000 ms shows as 01:02:05.
    return QTime::fromMSecsSinceStartOfDay(int(ms)).toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

void TMainForm::SetRemainingTime(qint64 ms)
{
    // The countdown reads its value back from TimeEdit, and TxtCrono only mirrors it, so both are
    // set together.
    TimeEdit->setTime(QTime::fromMSecsSinceStartOfDay(int(ms)));
    TxtCrono->setText(clockText(ms));
}

void TMainForm::StepRemainingTime(qint64 stepMs)
{
    SetRemainingTime(RemainingTime::afterStep(TimeEdit->time().msecsSinceStartOfDay(), stepMs));
}

void TMainForm::ShowStartButton()
{
    TxtBtnStartStop->setText(QStringLiteral("START"));
    RecBtnStartPause->SetFill(startColour);
}

void TMainForm::ApplyCountdownLook(bool running)
{
    if (running) {
        TxtBtnStartStop->setText(QStringLiteral("PAUZĂ"));
        RecBtnStartPause->SetFill(runningColour);
        RecCronometer->SetFill(runningColour);
    } else {
        ShowStartButton();
        RecCronometer->SetFill(stoppedPanelColour);
    }
}

void TMainForm::SpeedButton8Click(QObject *)
{
    StepRemainingTime(hourMs);
}
void TMainForm::SpeedButton4Click(QObject *)
{
    StepRemainingTime(-hourMs);
}
void TMainForm::SpeedButton3Click(QObject *)
{
    StepRemainingTime(minuteMs);
}
void TMainForm::SpeedButton7Click(QObject *)
{
    StepRemainingTime(-minuteMs);
}
void TMainForm::SpeedButton6Click(QObject *)
{
    StepRemainingTime(secondMs);
}
void TMainForm::SpeedButton5Click(QObject *)
{
    StepRemainingTime(-secondMs);
}

void TMainForm::TxtBtnStartStopClick(QObject *)
{
    RecBtnStartPause->setVisible(!Cronometer->isHidden());
    // A press during the alarm only ends it, whatever time was added meanwhile.
    if (!InversePicTimer->Enabled() && TimeEdit->time().msecsSinceStartOfDay() > 0)
        CronometerTimer->SetEnabled(!CronometerTimer->Enabled());
    // This is reached after a pause, and also when a press at 00:00:00 with no alarm leaves the
    // timer off.
    if (!CronometerTimer->Enabled()) {
        InversePicTimer->SetEnabled(false);
        InvertEffect1->setEnabled(false);
    }
    ApplyCountdownLook(CronometerTimer->Enabled());
}

void TMainForm::CronometerTimerTimer(QObject *)
{
    qint64 remaining = TimeEdit->time().msecsSinceStartOfDay();
    if (remaining == 0) {
        // 00:00:00 has been shown for a full second: the alarm takes over.
        TxtBtnStartStop->setText(QStringLiteral("Oprește"));
        InversePicTimer->SetEnabled(true);
        PlayAlarmSound();
        CronometerTimer->SetEnabled(false);
        // The time counted down, pauses left out, is the practice the alarm
        // ends. Recorded before the file's write: 00:00:00 is stored already.
        const qint64 practisedMs = std::exchange(m_practice.countedDownMs, 0);
        // Nothing is recorded when no decrement has happened since the last record.
        if (practisedMs > 0)
            RecordPractice(TxtAsana->text(), practisedMs / secondMs, false);
    } else {
        const qint64 before = remaining;
        remaining = RemainingTime::afterStep(remaining, -secondMs);
        TimeEdit->setTime(QTime::fromMSecsSinceStartOfDay(int(remaining)));
        // Only what this tick actually took off is added, so time spent paused adds nothing.
        m_practice.countedDownMs += before - remaining;
    }
    // The value is stored on every tick, the zero tick included.
    Ini->WriteTime(SessionKeys::Section, SessionKeys::RemainingTime,
                   DateTimeValue::fromTime(QTime::fromMSecsSinceStartOfDay(int(remaining))));
    TxtCrono->setText(clockText(remaining));
}

void TMainForm::InversePicTimerTimer(QObject *)
{
    // Each tick flips the inversion and sounds again, so the screen blinks with the alarm until
    // InversePicTimer is disabled.
    InvertEffect1->setEnabled(!InvertEffect1->isEnabled());
    PlayAlarmSound();
}

void TMainForm::PlayAlarmSound()
{
    AlarmSound::play();
}
