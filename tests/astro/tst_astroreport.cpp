#include "AstroWindowTesting.h"

#include "app/DateTimeValue.h"
#include "app/IntervalTimer.h"
#include "app/Controls.h"
#include "app/MainPublic.h"
#include "app/RegionalSettings.h"
#include "app/ScreenStack.h"

#include <QAccessible>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace AstroTesting;

// The report, the location label and the sunrise labels as the window shows
// them after a calculation; the service is unreachable throughout.
class TestAstroReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bucharestAtMidsummerNoon();
    void sunNeverRisesOrSets_data();
    void sunNeverRisesOrSets();
    void sunriseLabelAlternates();
    void buttonsShowAndHide();

private:
    std::unique_ptr<QTemporaryDir> dataFolder;
    std::unique_ptr<TMainForm> window;
};

void TestAstroReport::initTestCase()
{
    fixClockAtMidsummerNoon();
    useNoService();
}

void TestAstroReport::init()
{
    useLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    dataFolder = std::make_unique<QTemporaryDir>();
    window = std::make_unique<TMainForm>(dataFolder->path());
    QTRY_COMPARE(window->EdSearchForCity->text(), "Serviciu indisponibil!");
}

void TestAstroReport::cleanup()
{
    window.reset();
    dataFolder.reset();
}

void TestAstroReport::bucharestAtMidsummerNoon()
{
    window->DEDate->setDate(QDate(2018, 6, 21));

    const RegionalSettings &settings = RegionalSettings::current();
    const QString date = settings.formatShortDate(midsummerNoon());
    const QStringList expected = {
        "SUNPOS: Longitude: 26  7 43.00, Latitude: 44 26 12.00  " + date,
        "Sunrise:     05:30 AM, Azimuth   56.1 degrees from North",
        "Brahma muhurta: 03:54 AM – 04:42 AM",
        "Sunset:      09:03 PM, Azimuth  303.9 degrees from North",
        "Civil Twilight - AM (For VFR pilots  - 6 degrees below horizon) :     04:53 AM",
        "Civil Twilight - PM (For VFR pilots - 6 degrees below horizon:      09:40 PM",
        "Solar noon: " + settings.formatLongTime(DateTimeValue::fromTime(QTime(13, 16, 59)))
            + ", Azimuth: 180  0  0.00, Altitude: 69  0 44.05",
        "Eq of time:  -1.50 minutes This is the amount that sun position varies from average because  earth's "
        "equator and orbit do not lie in the same plane and the because the earth's orbit is slightly elliptical.",
        "Declination:  23 26 56.05 degrees(D M S).  The angle of the sun today if observed from the equator "
        "(because the earth's axis is tilted relative to it's orbit)",
        "",
        settings.formatLongTime(midsummerNoon()) + " local time,  Azimuth: 136.8, Altitude:  63.8,  ",
        "Position Vector (E,N,Up):  0.684, 0.729, 0.934",
    };
    QCOMPARE(window->Memo1->toPlainText().split('\n'), expected);
    QCOMPARE(window->lbGeoLocation->text(),
             "< Locație Necunoscută! >\r\nLatitudine:  44 26 12.00 Nord\r\nLongitudine:  26  7 43.00 Est");
    QCOMPARE(window->lbSunRaiseTime->text(), "05:30 AM");
    QCOMPARE(window->lbBrahmaMuhurta->text(), "Brahma muhurta: 03:54 AM – 04:42 AM");
    // A screen reader reads the times under their name, and what they are.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(window->lbBrahmaMuhurta);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), "Brahma muhurta: 03:54 AM – 04:42 AM");
    QCOMPARE(spoken->text(QAccessible::Description), "De la 96 la 48 de minute înainte de răsărit");
}

void TestAstroReport::sunNeverRisesOrSets_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("sunLine");
    QTest::newRow("polar day") << QDate(2018, 6, 21) << " the sun Sun never sets";
    QTest::newRow("polar night") << QDate(2018, 12, 21) << " the sun Sun never rises";
}

void TestAstroReport::sunNeverRisesOrSets()
{
    QFETCH(QDate, day);
    QFETCH(QString, sunLine);
    window->EdLatitude->setText("70 0 0");

    window->DEDate->setDate(day);

    const QStringList lines = window->Memo1->toPlainText().split('\n');
    QCOMPARE(lines.at(1), "For " + RegionalSettings::current().formatShortDate(midsummerNoon()) + sunLine);
    QCOMPARE(window->lbSunRaiseTime->text(), "12:00 AM");
    QCOMPARE(lines.at(2), "Brahma muhurta: --:-- – --:--");
    QCOMPARE(window->lbBrahmaMuhurta->text(), "Brahma muhurta: --:-- – --:--");
}

void TestAstroReport::sunriseLabelAlternates()
{
    // One tick of the timer, as the event loop would deliver it.
    const auto tick = [this] { QMetaObject::invokeMethod(window->ChangeSunriseLabelWithText, "timeout"); };
    QCOMPARE(window->LbSunriseTime->text(), "Răsărit");
    const QString sunrise = window->lbSunRaiseTime->text();

    tick();
    QCOMPARE(window->LbSunriseTime->text(), sunrise);
    tick();
    QCOMPARE(window->LbSunriseTime->text(), "Răsărit");

    // Always the latest sunrise time.
    window->DEDate->setDate(QDate(2018, 6, 21));
    tick();
    QCOMPARE(window->LbSunriseTime->text(), "05:30 AM");
    QVERIFY(window->ChangeSunriseLabelWithText->Enabled());
}

void TestAstroReport::buttonsShowAndHide()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->TabControl1->setCurrentWidget(window->AstroTab);
    QVERIFY(window->LayExtraGeoInfo->isHidden());
    QVERIFY(window->Memo1->isHidden());

    QTest::mouseClick(window->SpeedButton9, Qt::LeftButton);
    QVERIFY(window->LayExtraGeoInfo->isVisible());
    QVERIFY(!window->Memo1->isVisible());
    QTest::mouseClick(window->Button5, Qt::LeftButton);
    QVERIFY(window->Memo1->isVisible());

    QTest::mouseClick(window->Button5, Qt::LeftButton);
    QVERIFY(window->Memo1->isHidden());
    QTest::mouseClick(window->SpeedButton9, Qt::LeftButton);
    QVERIFY(window->LayExtraGeoInfo->isHidden());
}

QTEST_MAIN(TestAstroReport)
#include "tst_astroreport.moc"
