/*
 * Checks RemainingTime::afterStep, which adds a signed step in milliseconds to a remaining time.
 * Going up it wraps at one day, so 23:30:00 plus an hour gives 00:30:00 and 23:59:59 plus a second
 * gives 0. Going down it stops at zero rather than turning negative.
 */
#include "session/RemainingTime.h"

#include <QTest>
#include <QTime>

class TestRemainingTime : public QObject
{
    Q_OBJECT
private slots:
    void afterStep_data();
    void afterStep();
};

namespace {
qint64 ms(const char *hhmmss)
{
    // Turns an hh:mm:ss literal into milliseconds since midnight; for example 00:03:12 gives
    // 192000.
    return QTime::fromString(QLatin1String(hhmmss), QStringLiteral("hh:mm:ss")).msecsSinceStartOfDay();
}
constexpr qint64 hour = 3600000, minute = 60000, second = 1000;
} // namespace

void TestRemainingTime::afterStep_data()
{
    QTest::addColumn<qint64>("remaining");
    QTest::addColumn<qint64>("step");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("plus a minute") << ms("00:03:12") << minute << ms("00:04:12");
    QTest::newRow("minus an hour") << ms("05:00:00") << -hour << ms("04:00:00");
    QTest::newRow("hour past midnight wraps") << ms("23:30:00") << hour << ms("00:30:00");
    QTest::newRow("last second wraps to expired") << ms("23:59:59") << second << 0LL;
    QTest::newRow("down to exactly zero") << ms("00:01:00") << -minute << 0LL;
    // A step larger than the time left gives zero, as 30 s less 60 s does here.
    QTest::newRow("minute off thirty seconds stops at zero") << ms("00:00:30") << -minute << 0LL;
    QTest::newRow("second off zero stays zero") << 0LL << -second << 0LL;
    QTest::newRow("hour off minutes stops at zero") << ms("00:59:59") << -hour << 0LL;
    QTest::newRow("countdown second") << ms("00:00:01") << -second << 0LL;
}

void TestRemainingTime::afterStep()
{
    QFETCH(qint64, remaining);
    QFETCH(qint64, step);
    QFETCH(qint64, expected);
    QCOMPARE(RemainingTime::afterStep(remaining, step), expected);
}

QTEST_APPLESS_MAIN(TestRemainingTime)
#include "tst_remaining_time.moc"
