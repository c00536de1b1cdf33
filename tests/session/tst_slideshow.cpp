// The session screen's background slideshow: when it runs, which photographs it
// draws, how it sizes and animates them, how it gets past broken ones, and the
// colour inversion of the backdrop.

#include "WindowDriver.h"

#include "app/AppError.h"
#include "app/Controls.h"
#include "app/IntervalTimer.h"
#include "app/MainPublic.h"
#include "app/ScreenStack.h"
#include "session/AnimationClock.h"
#include "session/CoverSize.h"
#include "session/FloatAnimation.h"
#include "session/InvertEffect.h"
#include "session/PhotoImage.h"
#include "session/PhotoLibrary.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// Resource folder of the bundled photographs; init puts a library on it back in place before every
// test.
const QString embedded = QStringLiteral(":/photos");

// Hands out the numbers in turn, the last one for ever after, and counts the draws.
struct ScriptedDraw
{
    // Draw results in order; must not be empty, since the last one is read again once they run
    // out.
    QList<int> numbers;
    // Shared, so the copy PhotoLibrary keeps and the counter useDraws returns count the same
    // draws.
    std::shared_ptr<int> draws = std::make_shared<int>(0);

    // The post-increment picks the index, clamped to the last: numbers {1, 2} give 1, then 2, then
    // 2 on every later draw, while the counter goes 1, 2, 3.
    int operator()() const { return numbers.at(std::min<int>((*draws)++, int(numbers.size()) - 1)); }
};

// Counts the frames a widget paints.
class PaintCounter : public QObject
{
public:
    // No parent: the counter lives on the test's stack, and its filter goes with it when the test
    // returns.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every paint through, so counting changes nothing on screen.
        return false;
    }
};

// The tolerance is inclusive; callers pass tighter or looser bounds per value.
bool near(double actual, double expected, double tolerance = 1e-3)
{
    return std::abs(actual - expected) <= tolerance;
}

} // namespace

class TestSlideshow : public QObject
{
    Q_OBJECT

private:
    // One window serves every test, built once in initTestCase; init undoes what a test leaves
    // behind.
    std::unique_ptr<WindowDriver> m_window;

    TMainForm &form() { return m_window->form(); }
    AnimationClock &clock() { return AnimationClock::instance(); }

    // Photographs from folder, drawn in the given order; returns the draw counter.
    std::shared_ptr<int> useDraws(const QList<int> &numbers, const QString &folder = embedded)
    {
        ScriptedDraw draw{numbers};
        // The library keeps its own copy of draw; only the shared counter links it back to the
        // test.
        PhotoLibrary::setCurrent(PhotoLibrary(folder, draw));
        return draw.draws;
    }

    QString fixtures() { return QFINDTESTDATA("../data/photos"); }

    // Switching TabControl1 to the session tab is what enters the session and starts the
    // slideshow.
    void enterSession() { form().TabControl1->setCurrentWidget(form().AsanaCounterTab); }
    void leaveSession() { form().TabControl1->setCurrentWidget(form().StartScreenTab); }
    // Emits the timer's timeout signal at once through the meta-object system, without waiting out
    // the period; the timer itself keeps running.
    void tick() { QMetaObject::invokeMethod(form().ChangeBkPicTimer, "timeout"); }

    QList<FloatAnimation *> animations()
    {
        // Direct children of Image2 only; allRunning expects exactly six of them.
        return form().Image2->findChildren<FloatAnimation *>(QString(), Qt::FindDirectChildrenOnly);
    }
    bool allRunning()
    {
        const QList<FloatAnimation *> all = animations();
        // False if any of the six is missing or stopped.
        return all.size() == 6 && std::all_of(all.begin(), all.end(), [](auto *a) { return a->Running(); });
    }
    bool noneRunning()
    {
        const QList<FloatAnimation *> all = animations();
        // Also true when Image2 has no animation children at all.
        return std::none_of(all.begin(), all.end(), [](auto *a) { return a->Running(); });
    }

    QStringList errorTexts()
    {
        QStringList texts;
        // Only visible boxes count, so boxes closed in init do not.
        for (QMessageBox *box : form().findChildren<QMessageBox *>(QStringLiteral("ErrorDisplay")))
            if (box->isVisible())
                texts.append(box->text());
        return texts;
    }

    // The window as last painted, frames skipped included.
    QImage painted() { return form().screen()->grabWindow(form().winId()).toImage(); }

    // Runs the updates asked for; the animation clock stands still meanwhile.
    void settle()
    {
        // With manual time, processing events runs queued repaints without moving any animation;
        // three passes let repaints queued by other updates get through too.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    // The colour of a backdrop point as the window shows it.
    QColor shown(QPoint inBackground)
    {
        const QPoint at = form().Background->mapTo(&form(), inBackground);
        // grab renders the form itself, with effects such as the inversion applied, instead of
        // reading the screen.
        return form().grab().toImage().pixelColor(at);
    }

private slots:
    void initTestCase()
    {
        // The broken fixture makes the JPEG reader complain at every attempt.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.jpeg=false"));
        // Set before the window is built, so the animations move only when a test calls Advance.
        clock().UseManualTime();
        m_window = std::make_unique<WindowDriver>();
    }

    void init()
    {
        // Leaving first stops the slideshow timer before the photos are reset.
        leaveSession();
        // Error boxes left open by an earlier test would otherwise show up in errorTexts.
        for (QMessageBox *box : form().findChildren<QMessageBox *>(QStringLiteral("ErrorDisplay")))
            box->done(QMessageBox::Ok);
        form().InvertEffect1->setEnabled(false);
        PhotoLibrary::setCurrent(PhotoLibrary(embedded));
        // Whatever ran in the previous test ends.
        clock().Advance(60);
    }

    // ---- sizing

    void coverSize_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QSizeF>("expected");
        // The cover takes the larger of the two scales: 748 / 1140 ≈ 0.656 beats 386 / 860, so the
        // width is 860 × 0.656 ≈ 564.28.
        QTest::newRow("portrait overflows right") << QSize(860, 1140) << QSizeF(564.28, 748);
        // Here 386 / 961 ≈ 0.4017 is the larger scale, so the height becomes 2132 × 0.4017 ≈
        // 856.35.
        QTest::newRow("tall overflows below") << QSize(961, 2132) << QSizeF(386, 856.35);
        QTest::newRow("same proportions") << QSize(772, 1496) << QSizeF(386, 748);
        // 748 / 957 ≈ 0.7816 gives a width of 1600 × 0.7816 ≈ 1250.57.
        QTest::newRow("landscape") << QSize(1600, 957) << QSizeF(1250.57, 748);
    }

    void coverSize()
    {
        QFETCH(QSize, photo);
        QFETCH(QSizeF, expected);
        const QSizeF cover = CoverSize(photo, QSizeF(386, 748));
        // On failure the message shows the size actually got; each side may be off by 0.01.
        QVERIFY2(near(cover.width(), expected.width(), 0.01) && near(cover.height(), expected.height(), 0.01),
                 qPrintable(QStringLiteral("%1 x %2").arg(cover.width()).arg(cover.height())));
    }

    void decodeSize_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QSizeF>("drawn");
        QTest::addColumn<QSize>("expected");
        // 733.56 × 972.4 is 564.28 × 748 grown by 30 %; each side rounds up, to 734 × 973.
        QTest::newRow("smaller than the photo, rounded up")
            << QSize(860, 1140) << QSizeF(733.56, 972.4) << QSize(734, 973);
        // A drawn size above the photo on both sides gives the photo's own size.
        QTest::newRow("never above the photo") << QSize(647, 957) << QSizeF(656.8, 971.5) << QSize(647, 957);
    }

    void decodeSize()
    {
        QFETCH(QSize, photo);
        QFETCH(QSizeF, drawn);
        QFETCH(QSize, expected);
        QCOMPARE(DecodeSize(photo, drawn), expected);
    }

    // ---- the photographs

    void embeddedPhotosAreFoundIgnoringCase()
    {
        const PhotoLibrary photos(embedded);
        QList<QSize> sizes;
        // Photos 1 to 30 must all exist and be readable, with sizes inside these bounds.
        for (int number = 1; number <= 30; ++number) {
            const QSize size = QImageReader(photos.Path(number)).size();
            QVERIFY2(
                size.width() >= 647 && size.width() <= 1600 && size.height() >= 957 && size.height() <= 3198,
                qPrintable(QStringLiteral("photo %1 is %2 x %3").arg(number).arg(size.width()).arg(size.height())));
            sizes.append(size);
        }
        QVERIFY(sizes.contains(QSize(860, 1140)));
        QVERIFY(sizes.contains(QSize(961, 2132)));
        // More than 20 of the 30 are taller than wide.
        QVERIFY(std::count_if(sizes.begin(), sizes.end(), [](QSize s) { return s.height() > s.width(); }) > 20);
    }

    void missingPhotoIsAnError()
    {
        const PhotoLibrary photos(embedded);
        try {
            // Path throws for a number with no photo; its message has no final period, which the
            // error display adds, as missingPhotoReachesTheErrorDisplay shows.
            photos.Path(31);
            QFAIL("no error");
        } catch (const AppError &error) {
            QCOMPARE(error.message(), QStringLiteral("Resursa JpgImage_31 nu a fost găsită"));
        }
    }

    void drawNeverShowsPhoto30()
    {
        // Sized 31 so a photo number indexes it directly.
        QList<int> seen(31, 0);
        for (int n = 0; n < 29000; ++n) {
            const int number = DrawShownPhoto();
            QVERIFY2(number >= 1 && number <= 29, qPrintable(QString::number(number)));
            ++seen[number];
        }
        for (int number = 1; number <= 29; ++number)
            QVERIFY2(seen[number] > 700,
                     qPrintable(QStringLiteral("photo %1 drawn %2 times").arg(number).arg(seen[number])));
    }

    // ---- on and off with the session screen

    void enteringRunsAStepAndArmsAFreshPeriod()
    {
        const auto draws = useDraws({1});
        QVERIFY(!form().ChangeBkPicTimer->isActive());
        enterSession();
        // The backdrop is 386 × 748, the area the cover sizes above are worked out for.
        QCOMPARE(form().Background->size(), QSize(386, 748));
        // Entering draws once, at once, before any tick.
        QCOMPARE(*draws, 1);
        QVERIFY(form().ChangeBkPicTimer->isActive());
        // A fresh 20-second period: more than 19 s are left right after entering.
        QVERIFY(form().ChangeBkPicTimer->remainingTime() > 19000);
        QVERIFY(!form().Image2->Picture().isNull());
        QCOMPARE(form().Image2->Opacity(), 0.0f);
        QVERIFY(allRunning());
        QVERIFY(errorTexts().isEmpty());
    }

    void leavingStopsTheTimerAndReturningStartsAnew()
    {
        const auto draws = useDraws({1, 2});
        enterSession();
        clock().Advance(10);
        leaveSession();
        QVERIFY(!form().ChangeBkPicTimer->isActive());
        // Out of sight, the running animations are left alone.
        QVERIFY(form().FloatAnimOpacityIn->Running());

        enterSession();
        // Re-entering draws again and takes the second number, photo 2.
        QCOMPARE(*draws, 2);
        QVERIFY(form().ChangeBkPicTimer->remainingTime() > 19000);
        QCOMPARE(form().Image2->ScaleX(), 1.0f);
        // Photo 2's cover height and an unscaled start show that the step began anew instead of
        // resuming.
        QVERIFY(near(form().Image2->Size().height(), 856.35, 0.01));
    }

    void tickShowsTheNextPhoto()
    {
        const auto draws = useDraws({1, 2});
        enterSession();
        const qint64 first = form().Image2->Picture().cacheKey();
        // Twenty seconds, one whole period, before the tick.
        clock().Advance(20);
        tick();
        QCOMPARE(*draws, 2);
        // cacheKey tells pixmaps apart, so a different key means a newly decoded picture.
        QVERIFY(form().Image2->Picture().cacheKey() != first);
        QCOMPARE(form().Image2->Opacity(), 0.0f);
        QVERIFY(allRunning());
    }

    // Photographs 1 and 2 are 860 × 1140 and 961 × 2132; each is decoded no larger
    // than it is drawn at the end of its growth.
    void stepCoversTheBackdrop_data()
    {
        QTest::addColumn<int>("photo");
        QTest::addColumn<QSizeF>("expected");
        QTest::newRow("overflows right") << 1 << QSizeF(564.28, 748);
        QTest::newRow("overflows below") << 2 << QSizeF(386, 856.35);
    }

    void stepCoversTheBackdrop()
    {
        QFETCH(int, photo);
        QFETCH(QSizeF, expected);
        useDraws({photo});
        enterSession();
        PhotoImage *image = form().Image2;
        QVERIFY(near(image->Size().width(), expected.width(), 0.01));
        QVERIFY(near(image->Size().height(), expected.height(), 0.01));
        QCOMPARE(image->PositionX(), 0.0f);
        QCOMPARE(image->PositionY(), 0.0f);
        // The widget's geometry is the drawn size at the origin, rounded out to whole pixels.
        QCOMPARE(image->geometry(), QRectF(QPointF(), expected).toAlignedRect());
        const QSize decoded = image->Picture().size();
        // Decoded no larger than the size at 130 %, rounded up, yet at least as wide as the drawn
        // size at the start.
        QVERIFY2(decoded.width() <= std::ceil(expected.width() * 1.3)
                     && decoded.height() <= std::ceil(expected.height() * 1.3),
                 qPrintable(QStringLiteral("%1 x %2").arg(decoded.width()).arg(decoded.height())));
        QVERIFY(decoded.width() >= expected.width());
    }

    // One photograph's life: the fade-in prevails for two seconds, then the
    // fade-out; it grows by 30 % and drifts up and left over the twenty seconds.
    void lookOfOnePhoto_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("position");
        QTest::newRow("0 s") << 0.0 << 0.0 << 1.0 << 0.0;
        // The fade-in reaches 0.6 at 2 s; scale grows by 0.015 and position moves by -2.5 each
        // second, linearly.
        QTest::newRow("1 s") << 1.0 << 0.6 / 32 << 1.015 << -2.5;
        QTest::newRow("2 s") << 2.0 << 0.6 << 1.03 << -5.0;
        QTest::newRow("10 s") << 10.0 << 0.6 - 0.6 / 32 << 1.15 << -25.0;
        // The fade-out runs from 0.6 at 2 s to 0 at 20 s and is at 0.3 at 18 s.
        QTest::newRow("18 s") << 18.0 << 0.3 << 1.27 << -45.0;
        QTest::newRow("20 s") << 20.0 << 0.0 << 1.3 << -50.0;
    }

    void lookOfOnePhoto()
    {
        QFETCH(double, seconds);
        QFETCH(double, opacity);
        QFETCH(double, scale);
        QFETCH(double, position);
        useDraws({1});
        enterSession();
        clock().Advance(seconds);
        PhotoImage *image = form().Image2;
        QVERIFY2(near(image->Opacity(), opacity, 1e-5), qPrintable(QString::number(image->Opacity())));
        QVERIFY(near(image->ScaleX(), scale, 1e-5));
        QVERIFY(near(image->ScaleY(), scale, 1e-5));
        QVERIFY(near(image->PositionX(), position, 1e-4));
        QVERIFY(near(image->PositionY(), position, 1e-4));
        // Scaled about its top-left corner.
        const QRectF area(image->PositionX(), image->PositionY(), image->Size().width() * image->ScaleX(),
                          image->Size().height() * image->ScaleY());
        // The geometry is that rectangle rounded out to whole pixels.
        QCOMPARE(image->geometry(), area.toAlignedRect());
    }

    // ---- broken photographs

    void undecodablePhotoIsSkipped()
    {
        // Photo 1 of the fixtures is broken, photo 2 is an 86 × 114 picture.
        const auto draws = useDraws({1, 1, 2}, fixtures());
        enterSession();
        // Three draws on entering: both broken draws are skipped before photo 2 shows.
        QCOMPARE(*draws, 3);
        QCOMPARE(form().Image2->Picture().size(), QSize(86, 114));
        QVERIFY(allRunning());
        QVERIFY(errorTexts().isEmpty());
    }

    void brokenSetEndsInvisibleWithoutLooping()
    {
        const auto draws = useDraws({2, 1}, fixtures());
        enterSession();
        clock().Advance(3);
        // Three seconds in, photo 2 has faded in above 0.5.
        QVERIFY(form().Image2->Opacity() > 0.5f);

        tick();
        // The tick keeps drawing past the scripted pair, and every extra draw returns the broken
        // photo 1.
        QVERIFY(*draws > 2);
        QCOMPARE(form().Image2->Opacity(), 0.0f);
        // With nothing decodable, the photo is left invisible and no animation runs.
        QVERIFY(noneRunning());
        clock().Advance(5);
        QCOMPARE(form().Image2->Opacity(), 0.0f);
        QVERIFY(errorTexts().isEmpty());
        // The timer stays armed, so a later tick tries again.
        QVERIFY(form().ChangeBkPicTimer->isActive());
    }

    void missingPhotoReachesTheErrorDisplay()
    {
        useDraws({1, 31});
        enterSession();
        clock().Advance(3);
        const float opacity = form().Image2->Opacity();
        const qint64 picture = form().Image2->Picture().cacheKey();

        tick();
        // The error display shows Path's message with a period added.
        QCOMPARE(errorTexts(), QStringList{QStringLiteral("Resursa JpgImage_31 nu a fost găsită.")});
        QCOMPARE(form().Image2->Opacity(), opacity);
        // The photo already showing stays as it was, with the same picture and opacity.
        QCOMPARE(form().Image2->Picture().cacheKey(), picture);
        QVERIFY(form().ChangeBkPicTimer->isActive());
    }

    // ---- painting only what changes

    // The drift moves a few pixels a second: a frame that moves no visible
    // point by a whole pixel and changes the opacity by less than 1/255 paints
    // nothing.
    void frameThatChangesNoPixelPaintsNothing_data()
    {
        QTest::addColumn<double>("at");
        QTest::addColumn<double>("later");
        QTest::addColumn<bool>("painted");
        // Drifting at 2.5 px a second, the photo moves about 0.04 px in one 60th of a second.
        QTest::newRow("one frame of drift") << 5.0 << 1.0 / 60 << false;
        QTest::newRow("one frame of the slow fade-out") << 10.1 << 1.0 / 60 << false;
        // A tenth of a second moves it 0.25 px, still nothing to paint.
        QTest::newRow("a tenth of a second of drift") << 5.0 << 0.1 << false;
        // A second moves it 2.5 px, so a paint must follow.
        QTest::newRow("a second of drift") << 5.0 << 1.0 << true;
        QTest::newRow("steps of opacity near the end") << 19.5 << 0.05 << true;
        QTest::newRow("steps of opacity in the fade-in") << 1.8 << 0.05 << true;
    }

    void frameThatChangesNoPixelPaintsNothing()
    {
        QFETCH(double, at);
        QFETCH(double, later);
        QFETCH(bool, painted);
        useDraws({1});
        enterSession();
        clock().Advance(at);
        // Settled before the counter exists, so paints queued by the first advance are not
        // counted.
        settle();
        PaintCounter counter(form().Image2);
        clock().Advance(later);
        settle();
        QCOMPARE(counter.paints > 0, painted);
    }

    // What a painted frame shows is the photograph at the animation's exact values.
    void paintedFrameShowsTheExactValues()
    {
        useDraws({1});
        enterSession();
        clock().Advance(9.3);
        settle();
        PaintCounter counter(form().Image2);
        clock().Advance(1.0);
        settle();
        QVERIFY(counter.paints > 0);

        PhotoImage *image = form().Image2;
        // The expected frame is the black backdrop with the photo drawn at the image's current
        // opacity, position and scaled size.
        QImage expected(form().Background->size(), QImage::Format_RGB32);
        expected.fill(Qt::black);
        QPainter painter(&expected);
        painter.setOpacity(image->Opacity());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRectF(image->PositionX(), image->PositionY(), image->Size().width() * image->ScaleX(),
                                  image->Size().height() * image->ScaleY()),
                           image->Picture(), QRectF(image->Picture().rect()));
        painter.end();
        // painted grabs the window from the screen, unlike shown, which renders the form.
        const QImage shown = painted();
        // Points of the backdrop that no text or button covers.
        for (const QPoint point : {QPoint(8, 150), QPoint(200, 250), QPoint(375, 620)}) {
            const QColor want = expected.pixelColor(point);
            const QColor got = shown.pixelColor(form().Background->mapTo(&form(), point));
            // Up to 2 levels of difference per channel are allowed for rounding in drawing.
            QVERIFY2(std::abs(want.red() - got.red()) <= 2 && std::abs(want.green() - got.green()) <= 2
                         && std::abs(want.blue() - got.blue()) <= 2,
                     qPrintable(QStringLiteral("at %1,%2: %3 instead of %4")
                                    .arg(point.x())
                                    .arg(point.y())
                                    .arg(got.name(), want.name())));
        }
    }

    // A text in front of the backdrop repaints the backdrop behind it alone;
    // inverted or not, what it uncovers matches the rest.
    void repaintBehindATextKeepsTheBackdrop_data()
    {
        QTest::addColumn<bool>("inverted");
        QTest::newRow("normal") << false;
        QTest::newRow("inverted") << true;
    }

    void repaintBehindATextKeepsTheBackdrop()
    {
        QFETCH(bool, inverted);
        useDraws({1});
        enterSession();
        clock().Advance(5);
        form().InvertEffect1->setEnabled(inverted);
        settle();
        // Left of the centred caption, inside its rectangle; and below it.
        const QPoint inCaption = form().TxtAsana->mapTo(&form(), QPoint(3, 3));
        const QPoint belowCaption = form().TxtAsana->mapTo(&form(), QPoint(3, form().TxtAsana->height() + 3));
        const QImage before = painted();
        // Changing the caption makes it repaint; the backdrop behind it must come back unchanged.
        form().TxtAsana->setText(form().TxtAsana->text() + QStringLiteral("!"));
        settle();
        const QImage after = painted();
        QCOMPARE(after.pixelColor(inCaption), before.pixelColor(inCaption));
        QCOMPARE(after.pixelColor(belowCaption), before.pixelColor(belowCaption));
        // Put back so later tests on the shared window see the original caption and no inversion.
        form().TxtAsana->setText(form().TxtAsana->text().chopped(1));
        form().InvertEffect1->setEnabled(false);
    }

    // ---- the next photograph, drawn and decoded ahead

    // While a photograph shows, the next step's draws are made and decoded; the
    // step then shows that photograph without drawing again, by the same rules.
    void nextPhotoIsReadyBeforeItsStep_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("drawsAhead");
        QTest::addColumn<QSize>("shown"); // empty: nothing decoded, invisible
        // Entering draws photo 2; drawn ahead, the next 2 decodes at once, so there are 2 draws in
        // all.
        QTest::newRow("decodable") << QList<int>{2, 2} << 2 << QSize(86, 114);
        // Ahead, two broken draws are skipped before photo 2, so 1 + 3 = 4 draws.
        QTest::newRow("broken ones skipped") << QList<int>{2, 1, 1, 2} << 4 << QSize(86, 114);
        // Ahead, every draw is broken; drawing stops after 29 attempts, and the step shows
        // nothing.
        QTest::newRow("nothing decodable: bounded") << QList<int>{2, 1} << 1 + 29 << QSize();
    }

    void nextPhotoIsReadyBeforeItsStep()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(int, drawsAhead);
        QFETCH(QSize, shown);
        const auto draws = useDraws(numbers, fixtures());
        enterSession();
        // Only the shown photo is drawn during entering; the draws ahead come later, while events
        // are processed.
        QCOMPARE(*draws, 1);
        const qint64 first = form().Image2->Picture().cacheKey();
        QTRY_COMPARE(*draws, drawsAhead);
        clock().Advance(3);

        tick();
        // The step uses what was drawn ahead, with no further draw.
        QCOMPARE(*draws, drawsAhead);
        if (shown.isEmpty()) {
            QCOMPARE(form().Image2->Opacity(), 0.0f);
            QVERIFY(noneRunning());
        } else {
            QVERIFY(form().Image2->Picture().cacheKey() != first);
            QCOMPARE(form().Image2->Picture().size(), shown);
            QVERIFY(allRunning());
        }
        QVERIFY(errorTexts().isEmpty());
    }

    void missingPhotoDrawnAheadIsShownAtItsStep()
    {
        const auto draws = useDraws({1, 31});
        enterSession();
        QTRY_COMPARE(*draws, 2);
        clock().Advance(3);
        // Gives any error made ahead time to surface; none may show before the step.
        QTest::qWait(50);
        QVERIFY(errorTexts().isEmpty());
        const float opacity = form().Image2->Opacity();
        const qint64 picture = form().Image2->Picture().cacheKey();

        tick();
        // The error appears only at the step, just as it does when the missing photo is drawn at
        // the step itself.
        QCOMPARE(errorTexts(), QStringList{QStringLiteral("Resursa JpgImage_31 nu a fost găsită.")});
        QCOMPARE(form().Image2->Opacity(), opacity);
        QCOMPARE(form().Image2->Picture().cacheKey(), picture);
    }

    // Drawn from photographs no longer in use: the step draws anew.
    void photoDrawnAheadFromReplacedPhotosIsNotShown()
    {
        const auto before = useDraws({1, 2});
        enterSession();
        QTRY_COMPARE(*before, 2);
        // Replaces the library after the draw ahead was made from the old one.
        const auto after = useDraws({1});
        tick();
        // The tick draws from the new library: photo 1, whose cover width is 564.28, and not photo
        // 2 drawn ahead.
        QCOMPARE(*after, 1);
        QVERIFY(near(form().Image2->Size().width(), 564.28, 0.01));
    }

    // ---- the alarm's colour inversion

    void inversionTurnsBackdropWhiteAndPhotoNegative()
    {
        useDraws({1});
        enterSession();
        PhotoImage *image = form().Image2;
        // A point of the backdrop right of the photograph, and one on it.
        image->SetOpacity(1);
        const QPoint bare(380, 740);
        const QPoint onPhoto(20, 740);
        // A width of 300 leaves x 380 of the 386-wide backdrop uncovered.
        image->SetSize(QSizeF(300, 748));

        const QColor backdrop = shown(bare);
        const QColor photo = shown(onPhoto);
        QCOMPARE(backdrop, QColor(Qt::black));

        form().InvertEffect1->setEnabled(true);
        QCOMPARE(shown(bare), QColor(Qt::white));
        const QColor negative = shown(onPhoto);
        // Each channel of the inverted photo must be within 2 of 255 minus the normal one.
        QVERIFY2(std::abs(negative.red() - (255 - photo.red())) <= 2
                     && std::abs(negative.green() - (255 - photo.green())) <= 2
                     && std::abs(negative.blue() - (255 - photo.blue())) <= 2,
                 qPrintable(QStringLiteral("%1 under %2").arg(negative.name(), photo.name())));

        form().InvertEffect1->setEnabled(false);
        // With the inversion off, the backdrop is black again.
        QCOMPARE(shown(bare), QColor(Qt::black));
    }
};

QTEST_MAIN(TestSlideshow)
#include "tst_slideshow.moc"
