#include "WindowDriver.h"

#include "app/Controls.h"
#include "app/IntervalTimer.h"

#include <QListWidget>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include "app/RegionalSettings.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

// The timers keep their periods to the millisecond, timed from the tap that
// switches them on.
class TestTimerPeriods : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstCountdownTickComesOneSecondAfterStartOrResume();
    void nextPhotoComesTwentySecondsAfterEnteringTheSession();

private:
    // While tickAt is below 0, the timer's next tick writes into it the
    // milliseconds since the clock's start.
    static void watchFirstTick(QTimer *timer, const QElapsedTimer &clock, qint64 &tickAt);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestTimerPeriods::init()
{
    RegionalSettings::setCurrent(RegionalSettings(QLocale::c()));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestTimerPeriods::cleanup()
{
    m_dir.reset();
}

namespace {

// Notes the moment the timer's period ends, before the handler's own work (a
// file write, a photo decoded) delays its timeout signal.
class FirstTickWatch : public QObject
{
public:
    FirstTickWatch(QTimer *timer, const QElapsedTimer &clock, qint64 &tickAt)
        : QObject(timer)
        , m_clock(clock)
        , m_tickAt(tickAt)
    {
        timer->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && m_tickAt < 0)
            m_tickAt = m_clock.elapsed();
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer &m_clock;
    qint64 &m_tickAt;
};

} // namespace

void TestTimerPeriods::watchFirstTick(QTimer *timer, const QElapsedTimer &clock, qint64 &tickAt)
{
    new FirstTickWatch(timer, clock, tickAt);
}

void TestTimerPeriods::firstCountdownTickComesOneSecondAfterStartOrResume()
{
    WindowDriver window(m_dir->path());
    window.openExercise(QStringLiteral("BHUJANGASANA"));
    window.setDuration(0, 5, 0);
    QElapsedTimer clock;
    qint64 tickAt = -1;
    watchFirstTick(window->CronometerTimer, clock, tickAt);

    // START, then two resumes after a pause.
    for (int run = 0; run < 3; ++run) {
        tickAt = -1;
        clock.start();
        window.startStop();
        QVERIFY(window->CronometerTimer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(tickAt >= 0, 3000);
        QVERIFY2(qAbs(tickAt - 1000) <= 20, qPrintable(QStringLiteral("first tick after %1 ms").arg(tickAt)));
        window.startStop();
        QVERIFY(!window->CronometerTimer->isActive());
    }
    QCOMPARE(window.remaining(), QStringLiteral("00:04:57"));
}

void TestTimerPeriods::nextPhotoComesTwentySecondsAfterEnteringTheSession()
{
    WindowDriver window(m_dir->path());
    window.tapExercise(QStringLiteral("BHUJANGASANA"));
    QVERIFY(!window->LayNoRadioNotification->isHidden());
    QElapsedTimer clock;
    qint64 nextPhotoAt = -1;
    watchFirstTick(window->ChangeBkPicTimer, clock, nextPhotoAt);

    clock.start();
    WindowDriver::click(window->Text32);
    QCOMPARE(window.page(), window->AsanaCounterTab);
    QTRY_VERIFY_WITH_TIMEOUT(nextPhotoAt >= 0, 25000);
    QVERIFY2(qAbs(nextPhotoAt - 20000) <= 50, qPrintable(QStringLiteral("next photo after %1 ms").arg(nextPhotoAt)));
}

QTEST_MAIN(TestTimerPeriods)
#include "tst_timer_periods.moc"
