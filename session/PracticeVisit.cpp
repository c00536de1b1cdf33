#include "app/MainPublic.h"

#include "app/Controls.h"
#include "app/ScreenStack.h"

void TMainForm::RecordSessionVisit(QObject *)
{
    const bool onSessionScreen = TabControl1->currentWidget() == AsanaCounterTab;
    if (onSessionScreen == m_practice.onSessionScreen)
        return;
    if (onSessionScreen) {
        // The screen is only ever opened prepared for the exercise just chosen.
        m_practice = PracticeUnderWay();
        m_practice.onSessionScreen = true;
        m_practice.counted = !Counter->isHidden();
        m_practice.exercise = TxtAsana->text();
        return;
    }
    EndSessionVisit();
}

void TMainForm::EndSessionVisit()
{
    m_practice.onSessionScreen = false;
    // The count stays until the practice is recorded (written, or waiting to be).
    if (m_practice.counted && m_practice.repetitions > 0)
        RecordPractice(m_practice.exercise, m_practice.repetitions, true);
    m_practice.repetitions = 0;
}
