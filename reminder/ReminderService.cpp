/*
 * Each timer shot runs one check: checkNow rereads the settings, place and given day, gives the
 * due reminder and arms the single-shot timer for the next one, while check turns any exception
 * into a retry a minute later. A failed notification arrives through undelivered, which leaves the
 * last body in a file for the window. The first check runs through Start.
 */
#include "reminder/ReminderService.h"

#include "app/AppError.h"
#include "astro/RememberedPlace.h"
#include "reminder/DesktopNotifier.h"
#include "reminder/GivenDay.h"
#include "reminder/ReminderFiles.h"
#include "reminder/ReminderMoment.h"
#include "reminder/ReminderSettings.h"
#include "reminder/ReminderText.h"
#include "tapas/IniFile.h"
#include "tapas/PracticeJournal.h"

#include <QSaveFile>
#include <QTimeZone>

#include <cstdio>
#include <exception>

ReminderService::ReminderService(const QString &dataFolder, DesktopNotifier *notifier, QObject *parent)
    : QObject(parent)
    , m_folder(dataFolder)
    , m_notifier(notifier)
{
    m_timer.setSingleShot(true);
    // The sleep is measured to the moment; a coarse timer could wake early.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ReminderService::check);
    connect(m_notifier, &DesktopNotifier::failed, this, &ReminderService::undelivered);
}

void ReminderService::Start()
{
    check();
}

void ReminderService::check()
{
    try {
        checkNow();
    } catch (const std::exception &error) {
        // An unreadable file now may read again later.
        std::fprintf(stderr, "Dhivoro: %s\n", error.what());
        // The timer and m_nextCheck both move a full longest sleep ahead, so a failing file is
        // retried once a minute.
        m_nextCheck = QDateTime::currentDateTimeUtc().addMSecs(longestSleepMilliseconds);
        m_timer.start(int(longestSleepMilliseconds));
    }
}

void ReminderService::checkNow()
{
    const IniFile ini(ReminderFiles::UserData(m_folder));
    const ReminderSettings settings = ReminderSettings::Load(ini);
    if (!settings.enabled) {
        // No timer is started here, so checks stop until Start runs again.
        emit switchedOff();
        return;
    }
    const RememberedPlace place = RememberedPlace::Load(ini).value_or(RememberedPlace::Defaults());
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const GivenDay given(ReminderFiles::GivenDay(m_folder));

    QDateTime now = QDateTime::currentDateTimeUtc();
    ReminderMoment next = NextReminder(settings, place, now, zone, given.Read());
    if (next.at <= now) {
        // Kept before it is shown: a reminder is never given twice, even
        // when the process ends while the service answers.
        if (!given.Write(next.day))
            std::fprintf(stderr, "Dhivoro: %s nu poate fi scris.\n", qUtf8Printable(ReminderFiles::GivenDay(m_folder)));
        const std::optional<QString> body =
            ReminderBodyForDay(ini, PracticeJournal(ReminderFiles::Journal(m_folder)), next.day);
        // With no body the day still counts as given, since it was written above.
        if (body) {
            m_body = *body;
            m_notifier->Notify(*body);
        }
        now = QDateTime::currentDateTimeUtc();
        // Passing next.day as the last given day keeps that day out even when the write above
        // failed.
        next = NextReminder(settings, place, now, zone, next.day);
    }
    // Clamped to 0..60000 ms: a moment 20 s away sleeps 20000 ms, one two hours away 60000 ms, and
    // a past one 0, firing at once.
    const qint64 sleep = qBound<qint64>(0, now.msecsTo(next.at), longestSleepMilliseconds);
    m_nextCheck = now.addMSecs(sleep);
    m_timer.start(int(sleep));
}

void ReminderService::undelivered(const QString &reason)
{
    // The reason goes to stderr only once, while the file below is rewritten on every failure.
    if (!m_saidWhy) {
        std::fprintf(stderr,
                     "Dhivoro: amintirea zilnică nu poate fi arătată pe ecran: %s; o arată fereastra, dacă "
                     "este deschisă.\n",
                     qUtf8Printable(reason));
        m_saidWhy = true;
    }
    QSaveFile file(ReminderFiles::ForWindow(m_folder));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(m_body.toUtf8());
        file.commit();
    }
}
