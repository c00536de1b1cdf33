#include "app/MainPublic.h"

#include "app/Controls.h"

#include <QStackedWidget>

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
    const qint64 repetitions = std::exchange(m_practice.repetitions, 0);
    if (m_practice.counted && repetitions > 0)
        RecordPractice(m_practice.exercise, repetitions, true);
}
