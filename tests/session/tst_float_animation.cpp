// The float animations and their shared frame clock, on a plain object: curves,
// start and stop, which of two animations prevails, and when the clock ticks.

#include "session/AnimationClock.h"
#include "session/FloatAnimation.h"

#include <QTest>
#include <QWidget>

class Target : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float Value MEMBER value)
public:
    float value = -1;
};

// A picture on a page of a window, as the session screen's photograph is.
class WidgetTarget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(float Value MEMBER value)
public:
    using QWidget::QWidget;
    float value = -1;
};

class TestFloatAnimation : public QObject
{
    Q_OBJECT

private:
    AnimationClock &clock() { return AnimationClock::instance(); }

    // Lets a running animation finish, so that the next test starts with an idle clock.
    void finish() { clock().Advance(60); }

private slots:
    void initTestCase() { clock().UseManualTime(); }

    void curve_data()
    {
        QTest::addColumn<int>("interpolation");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("stop");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("expected");

        const int lin = FloatAnimation::Linear;
        const int exp = FloatAnimation::Exponential;
        // The fade-in: 0.6 · 2^(10(t/2 − 1)).
        QTest::newRow("fade in at 0 s") << exp << 0.0f << 0.6f << 2.0 << 0.0 << 0.0;
        QTest::newRow("fade in at 1 s") << exp << 0.0f << 0.6f << 2.0 << 1.0 << 0.6 / 32;
        QTest::newRow("fade in at 1.8 s") << exp << 0.0f << 0.6f << 2.0 << 1.8 << 0.3;
        QTest::newRow("fade in at 2 s") << exp << 0.0f << 0.6f << 2.0 << 2.0 << double(0.6f);
        // The fade-out: 0.6 − 0.6 · 2^(10(t/20 − 1)).
        QTest::newRow("fade out at 2 s") << exp << 0.6f << 0.0f << 20.0 << 2.0 << 0.6 - 0.6 / 512;
        QTest::newRow("fade out at 10 s") << exp << 0.6f << 0.0f << 20.0 << 10.0 << 0.6 - 0.6 / 32;
        QTest::newRow("fade out at 18 s") << exp << 0.6f << 0.0f << 20.0 << 18.0 << 0.3;
        QTest::newRow("fade out at 20 s") << exp << 0.6f << 0.0f << 20.0 << 20.0 << 0.0;
        QTest::newRow("scale at 5 s") << lin << 1.0f << 1.3f << 20.0 << 5.0 << 1.075;
        QTest::newRow("position at 10 s") << lin << 0.0f << -50.0f << 20.0 << 10.0 << -25.0;
        QTest::newRow("position past the end") << lin << 0.0f << -50.0f << 20.0 << 25.0 << -50.0;
    }

    // The property follows the curve frame by frame and ends on the stop value.
    void curve()
    {
        QFETCH(int, interpolation);
        QFETCH(float, start);
        QFETCH(float, stop);
        QFETCH(double, duration);
        QFETCH(double, seconds);
        QFETCH(double, expected);

        Target target;
        FloatAnimation animation(&target, "Value", start, stop, duration, FloatAnimation::Interpolation(interpolation),
                                 false);
        animation.Start();
        QCOMPARE(target.value, start);
        clock().Advance(seconds);
        QVERIFY2(qAbs(target.value - expected) < 1e-5,
                 qPrintable(QStringLiteral("%1 instead of %2").arg(target.value).arg(expected)));
        QCOMPARE(animation.Running(), seconds < duration);
        finish();
    }

    void startSetsTheFlagAndStopEndsOnTheStopValue()
    {
        Target target;
        FloatAnimation animation(&target, "Value", 0.0f, -50.0f, 20.0, FloatAnimation::Linear, false);
        // The flag of the description starts nothing by itself.
        QVERIFY(!animation.Enabled());
        QVERIFY(!animation.Running());
        QCOMPARE(target.value, -1.0f);

        animation.Start();
        QVERIFY(animation.Enabled());
        QVERIFY(animation.Running());
        clock().Advance(4);
        QCOMPARE(target.value, -10.0f);

        animation.Stop();
        QVERIFY(!animation.Running());
        QCOMPARE(target.value, -50.0f);

        // Stopping again, or stopping one that never ran, changes nothing.
        target.value = 7;
        animation.Stop();
        FloatAnimation idle(&target, "Value", 0.0f, 1.0f, 2.0, FloatAnimation::Linear, true);
        idle.Stop();
        QCOMPARE(target.value, 7.0f);
    }

    void restartBeginsFromTheStartValue()
    {
        Target target;
        FloatAnimation animation(&target, "Value", 1.0f, 1.3f, 20.0, FloatAnimation::Linear, true);
        animation.Start();
        clock().Advance(10);
        animation.Start();
        QCOMPARE(target.value, 1.0f);
        clock().Advance(10);
        QVERIFY(qAbs(target.value - 1.15f) < 1e-5);
        finish();
    }

    // Of two running animations of one property, the one created first wins every
    // frame: the fade-in while it runs, then the fade-out.
    void earlierAnimationPrevails()
    {
        Target target;
        FloatAnimation fadeIn(&target, "Value", 0.0f, 0.6f, 2.0, FloatAnimation::Exponential, true);
        FloatAnimation fadeOut(&target, "Value", 0.6f, 0.0f, 20.0, FloatAnimation::Exponential, true);
        fadeIn.Start();
        fadeOut.Start();
        clock().Advance(1);
        QVERIFY(qAbs(target.value - 0.6f / 32) < 1e-6);
        clock().Advance(1);
        QCOMPARE(target.value, 0.6f);
        QVERIFY(!fadeIn.Running());
        clock().Advance(8);
        QVERIFY(qAbs(target.value - (0.6 - 0.6 / 32)) < 1e-5);
        finish();
    }

    // After a long gap between frames, an animation that ended during the gap
    // leaves the property to the one still running.
    void endedAnimationDoesNotCoverARunningOne()
    {
        Target target;
        FloatAnimation fadeIn(&target, "Value", 0.0f, 0.6f, 2.0, FloatAnimation::Exponential, true);
        FloatAnimation fadeOut(&target, "Value", 0.6f, 0.0f, 20.0, FloatAnimation::Exponential, true);
        fadeIn.Start();
        fadeOut.Start();
        clock().Advance(18);
        QVERIFY(!fadeIn.Running());
        QVERIFY(qAbs(target.value - 0.3f) < 1e-5);
        finish();
    }

    // The clock ticks only while something runs.
    void clockTicksOnlyWhileRunning()
    {
        Target target;
        FloatAnimation short1(&target, "Value", 0.0f, 1.0f, 2.0, FloatAnimation::Linear, true);
        FloatAnimation long1(&target, "Value", 0.0f, 1.0f, 20.0, FloatAnimation::Linear, true);
        QVERIFY(!clock().Ticking());
        short1.Start();
        long1.Start();
        QVERIFY(clock().Ticking());
        clock().Advance(5);
        QVERIFY(clock().Ticking());
        clock().Advance(15);
        QVERIFY(!clock().Ticking());

        long1.Start();
        long1.Stop();
        clock().Advance(0.016);
        QVERIFY(!clock().Ticking());
    }

    // On a page not shown an animation is not driven frame by frame, yet whenever
    // its page is shown again it has the value it would have had, and it still
    // ends on time out of sight.
    void outOfSightAnimationWaitsWithoutTicking_data()
    {
        QTest::addColumn<double>("hiddenFor");
        QTest::addColumn<float>("expected");
        QTest::addColumn<bool>("running");
        QTest::newRow("shown again while it runs") << 4.0 << 0.5f << true;
        QTest::newRow("ended out of sight") << 9.5 << 1.0f << false;
    }

    void outOfSightAnimationWaitsWithoutTicking()
    {
        QFETCH(double, hiddenFor);
        QFETCH(float, expected);
        QFETCH(bool, running);
        QWidget window;
        QWidget page(&window);
        WidgetTarget target(&page);
        window.show();
        FloatAnimation animation(&target, "Value", 0.0f, 1.0f, 10.0, FloatAnimation::Linear, true);
        animation.Start();
        clock().Advance(1);
        QCOMPARE(target.value, 0.1f);
        QVERIFY(clock().Ticking());

        page.hide();
        clock().Advance(hiddenFor);
        QVERIFY(!clock().Ticking());
        QCOMPARE(animation.Running(), running);
        if (running)
            QCOMPARE(target.value, 0.1f);
        page.show();
        QCOMPARE(target.value, expected);
        QCOMPARE(clock().Ticking(), running);
        QCOMPARE(animation.Running(), running);
        finish();
    }

    // Out of sight, the clock wakes by itself at the end of the animation.
    void outOfSightAnimationEndsByItself()
    {
        QWidget window;
        QWidget page(&window);
        WidgetTarget target(&page);
        window.show();
        page.hide();
        FloatAnimation animation(&target, "Value", 0.0f, 1.0f, 0.05, FloatAnimation::Linear, true);
        animation.Start();
        QCOMPARE(target.value, 0.0f);
        clock().Advance(0.01);
        QVERIFY(!clock().Ticking());
        clock().Advance(0.05);
        QTRY_VERIFY(!animation.Running());
        QCOMPARE(target.value, 1.0f);
    }

    // An animation destroyed while running is no longer driven.
    void destroyedAnimationIsForgotten()
    {
        Target target;
        {
            FloatAnimation gone(&target, "Value", 0.0f, 1.0f, 20.0, FloatAnimation::Linear, true);
            gone.Start();
        }
        target.value = 5;
        clock().Advance(1);
        QCOMPARE(target.value, 5.0f);
        QVERIFY(!clock().Ticking());
    }
};

QTEST_MAIN(TestFloatAnimation)
#include "tst_float_animation.moc"
