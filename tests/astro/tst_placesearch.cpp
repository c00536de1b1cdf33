#include "AstroWindowTesting.h"

#include "app/Controls.h"
#include "app/MainPublic.h"
#include "app/ScreenStack.h"
#include "app/Tag.h"
#include "astro/GeocodingClient.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace AstroTesting;

namespace {
const QString unavailable = QStringLiteral("Serviciu indisponibil!");
const QString startLatitude = QStringLiteral(" 44 26 12.00");
const QString startLongitude = QStringLiteral(" 26  7 43.00");
} // namespace

// The search box against a geocoding service on 127.0.0.1: what is asked, how
// often, and what the box, the coordinate edits and the sun data show after.
class TestPlaceSearch
    : public QObject
    , private ServedWindow
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void enterSearchesOnce_data();
    void enterSearchesOnce();
    void validationOnlyAfterChange();
    void programTextChangeSearchesOnce();
    void calculationWithPlaceTextSearchesOnce();
    void failuresLeaveTheCoordinates_data();
    void failuresLeaveTheCoordinates();
    void answerWithoutResultsMember();
    void tricklingServiceEndsAtTheLimits();
    void closingDuringAnEditSearchesNothing();
    void reverseSearchWithInvalidCoordinates();
    void reverseQueryNumbersIgnoreTheLocale();
    void clearButtonStartsNoSearch_data();
    void clearButtonStartsNoSearch();

private:
    void typeAndPressEnter(const QString &text);
};

void TestPlaceSearch::initTestCase()
{
    const QString error = createCertificates();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    fixClockAtMidsummerNoon();
}

void TestPlaceSearch::init()
{
    QVERIFY(startServedWindow());
    QCOMPARE(requestTargets(*server).size(), 1);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Focus changes reach the edits only in the active window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->TabControl1->setCurrentWidget(window->AstroTab);
    QTest::mouseClick(window->SpeedButton9, Qt::LeftButton);
}

void TestPlaceSearch::cleanup()
{
    stopServedWindow();
}

void TestPlaceSearch::typeAndPressEnter(const QString &text)
{
    window->EdSearchForCity->clear();
    // keyClicks takes Latin-1 only; a key event carries any text.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, window->EdSearchForCity, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window->EdSearchForCity, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(window->EdSearchForCity, Qt::Key_Return);
    QVERIFY(placeAnswered());
}

void TestPlaceSearch::enterSearchesOnce_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("sentAddress");
    QTest::addColumn<QString>("address");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("latitudeText");
    QTest::addColumn<QString>("longitudeText");
    QTest::addColumn<QString>("hemispheres");
    QTest::newRow("north and east") << "paris" << QByteArray("address=paris&") << "Paris, Franța" << 48.856614
                                    << 2.3522219 << " 48 51 23.81"
                                    << "  2 21  8.00"
                                    << "Nord|Est";
    QTest::newRow("south and west") << "Rio de Janeiro" << QByteArray("address=Rio%20de%20Janeiro&")
                                    << "Rio de Janeiro, Brazilia" << -22.9068467 << -43.1728965 << "-22 54 24.65"
                                    << "-43 10 22.43"
                                    << "Sud|Vest";
    QTest::newRow("diacritics and query characters are one value")
        << "Bărăgan & Co=1+2#?" << QByteArray("address=B%C4%83r%C4%83gan%20%26%20Co%3D1%2B2%23%3F&")
        << "Bărăganul, Brăila, România" << 44.8 << 27.6 << " 44 48  0.00"
        << " 27 36  0.00"
        << "Nord|Est";
    QTest::newRow("emptied box") << "" << QByteArray("address=&") << "Piața Unirii, București, România" << 44.4268
                                 << 26.1025 << " 44 25 36.48"
                                 << " 26  6  9.00"
                                 << "Nord|Est";
}

void TestPlaceSearch::enterSearchesOnce()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, sentAddress);
    QFETCH(QString, address);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, latitudeText);
    QFETCH(QString, longitudeText);
    QFETCH(QString, hemispheres);
    answer(found(address, latitude, longitude));
    const TSunPos *before = window->LSunPos.get();

    typeAndPressEnter(typed);

    const QList<QByteArray> targets = requestTargets(*server);
    QCOMPARE(targets.size(), 2);
    QVERIFY2(targets[1].contains("?language=ro&" + sentAddress + "key=AIzaSyDhivoroTestKey_0123456789-abcdefg"),
             targets[1].constData());
    QCOMPARE(window->EdSearchForCity->text(), address);
    QCOMPARE(window->EdLatitude->text(), latitudeText);
    QCOMPARE(window->EdLongitude->text(), longitudeText);
    QCOMPARE(Tag(window->EdSearchForCity), 0);
    // Recomputed at the place found.
    QVERIFY(window->LSunPos.get() != before);
    const QStringList words = hemispheres.split('|');
    QCOMPARE(window->lbGeoLocation->text(),
             QStringLiteral("%1\r\nLatitudine: %2 %3\r\nLongitudine: %4 %5")
                 .arg(address, latitudeText.mid(latitudeText.startsWith('-') ? 1 : 0).rightJustified(12), words[0],
                      longitudeText.mid(longitudeText.startsWith('-') ? 1 : 0).rightJustified(12), words[1]));
}

void TestPlaceSearch::validationOnlyAfterChange()
{
    answer(found("Paris, Franța", 48.856614, 2.3522219));
    // The place name the program wrote at start-up was validated then.
    QTest::mouseClick(window->EdSearchForCity, Qt::LeftButton);
    QTest::keyClick(window->EdSearchForCity, Qt::Key_Return);
    QTest::mouseClick(window->EdLatitude, Qt::LeftButton);
    QCOMPARE(requestTargets(*server).size(), 1);

    QTest::mouseClick(window->EdSearchForCity, Qt::LeftButton);
    window->EdSearchForCity->selectAll();
    QTest::keyClicks(window->EdSearchForCity, "paris");
    QTest::mouseClick(window->EdLatitude, Qt::LeftButton);
    QVERIFY(placeAnswered());

    QCOMPARE(requestTargets(*server).size(), 2);
    QCOMPARE(window->EdSearchForCity->text(), "Paris, Franța");
    QCOMPARE(window->EdLatitude->text(), " 48 51 23.81");
}

void TestPlaceSearch::programTextChangeSearchesOnce()
{
    answer(found("Paris, Franța", 48.856614, 2.3522219));

    window->SetSearchText("paris");
    QVERIFY(placeAnswered());

    const QList<QByteArray> targets = requestTargets(*server);
    QCOMPARE(targets.size(), 2);
    QVERIFY(targets[1].contains("address=paris&"));
    QCOMPARE(window->EdSearchForCity->text(), "Paris, Franța");

    // The same text again is no change.
    window->SetSearchText("Paris, Franța");
    QCOMPARE(requestTargets(*server).size(), 2);
}

void TestPlaceSearch::calculationWithPlaceTextSearchesOnce()
{
    // The written address differs from the text searched for; it raises a
    // validation that must not search again.
    answer(found("Paris, Franța", 48.856614, 2.3522219));
    window->EdSearchForCity->setText("paris");

    window->CalculateSunData(false);
    QVERIFY(placeAnswered());

    const QList<QByteArray> targets = requestTargets(*server);
    QCOMPARE(targets.size(), 2);
    QVERIFY(targets[1].contains("address=paris&"));
    QCOMPARE(window->EdSearchForCity->text(), "Paris, Franța");
    QCOMPARE(Tag(window->EdSearchForCity), 0);
    QVERIFY(window->Memo1->toPlainText().startsWith("SUNPOS: Longitude:  2 21  8.00, Latitude: 48 51 23.81"));
}

void TestPlaceSearch::failuresLeaveTheCoordinates_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<bool>("serviceDown");
    QTest::newRow("no results") << HttpsTestServer::response(R"({"results": [], "status": "ZERO_RESULTS"})") << false;
    QTest::newRow("not json") << HttpsTestServer::response("<html>quota</html>", "HTTP/1.1 500 Oops") << false;
    QTest::newRow("missing location") << HttpsTestServer::response(
        R"({"results": [{"formatted_address": "X", "geometry": {}}]})")
                                      << false;
    QTest::newRow("no connection") << QByteArray() << true;
    // A found place, padded past the cap with blanks that JSON allows.
    const QByteArray foundParis = found("Paris, Franța", 48.856614, 2.3522219);
    const QByteArray pastCap = foundParis + QByteArray(MaxAnswerBytes + 1 - foundParis.size(), ' ');
    QTest::newRow("answer past the cap") << HttpsTestServer::response(pastCap) << false;
    QTest::newRow("answer past the cap, chunked") << HttpsTestServer::chunkedResponse(pastCap, 16000) << false;
    QTest::newRow("latitude beyond any coordinate text")
        << HttpsTestServer::response(found("X", 1e10, 2.3522219)) << false;
    QTest::newRow("longitude beyond any coordinate text")
        << HttpsTestServer::response(found("X", 48.856614, -3e9)) << false;
}

void TestPlaceSearch::failuresLeaveTheCoordinates()
{
    QFETCH(QByteArray, response);
    QFETCH(bool, serviceDown);
    if (serviceDown)
        useNoService();
    else
        server->setResponse(response);
    window->EdLatitude->setText("-10 0 0");
    const TSunPos *before = window->LSunPos.get();

    typeAndPressEnter("paris");

    QCOMPARE(window->EdSearchForCity->text(), unavailable);
    QCOMPARE(window->EdLatitude->text(), "-10 0 0");
    QCOMPARE(window->EdLongitude->text(), startLongitude);
    // Still recomputed, at the coordinates the edits hold.
    QVERIFY(window->LSunPos.get() != before);
    QVERIFY(window->Memo1->toPlainText().startsWith("SUNPOS: Longitude: 26  7 43.00, Latitude: 10  0  0.00"));
    QVERIFY(window->lbGeoLocation->text().startsWith("< Locație Necunoscută! >\r\n"));
    QCOMPARE(Tag(window->EdSearchForCity), 0);
}

void TestPlaceSearch::answerWithoutResultsMember()
{
    answer("{}");
    typeAndPressEnter("paris");
    QCOMPARE(window->EdSearchForCity->text(), "paris");
    QCOMPARE(window->EdLatitude->text(), startLatitude);

    // A calculation's own search passes an empty text: the box is emptied.
    window->CalculateSunData(true);
    QVERIFY(placeAnswered());
    QCOMPARE(window->EdSearchForCity->text(), QString());
    QCOMPARE(requestTargets(*server).size(), 3);
}

void TestPlaceSearch::tricklingServiceEndsAtTheLimits()
{
    HttpsTestServer trickling(certificates.trusted(), HttpsTestServer::Behaviour::Trickle);
    QVERIFY(trickling.startListening());
    trickling.setResponse(HttpsTestServer::response(found("Paris, Franța", 48.856614, 2.3522219)));
    useService(trickling, certificates);
    GeocodingEndpoint endpoint = CurrentGeocodingEndpoint();
    endpoint.connectTimeoutSeconds = 1;
    endpoint.responseTimeoutSeconds = 3;
    SetGeocodingEndpointForTests(endpoint);

    typeAndPressEnter("paris");

    QCOMPARE(trickling.requestHeads().size(), 1);
    QCOMPARE(window->EdSearchForCity->text(), unavailable);
    QCOMPARE(window->EdLatitude->text(), startLatitude);
    QCOMPARE(window->EdLongitude->text(), startLongitude);
    QCOMPARE(Tag(window->EdSearchForCity), 0);
}

// The window goes while the search box holds a place not yet validated: the
// focus leaving the box must not start a search on a window half gone.
void TestPlaceSearch::closingDuringAnEditSearchesNothing()
{
    window->EdSearchForCity->clear();
    window->EdSearchForCity->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "paris");
    QCOMPARE(window->EdSearchForCity->text(), "paris");

    window.reset();

    QCOMPARE(requestTargets(*server).size(), 1);
}

void TestPlaceSearch::reverseSearchWithInvalidCoordinates()
{
    window->EdLongitude->setText("26 7 43 1");
    QString text;
    window->EdSearchForCityValidate(nullptr, text);
    QCOMPARE(window->EdSearchForCity->text(), "Coordonate invalide! Corectați vă rog!");
    QCOMPARE(requestTargets(*server).size(), 1);
    QCOMPARE(Tag(window->EdSearchForCity), 0);
}

void TestPlaceSearch::reverseQueryNumbersIgnoreTheLocale()
{
    useLocale(QLocale(QLocale::Romanian, QLocale::Romania));
    window->EdLatitude->setText("-0 30 0");
    window->EdLongitude->setText("26 7 43");
    QString text;
    window->EdSearchForCityValidate(nullptr, text);
    QVERIFY(placeAnswered());
    const QList<QByteArray> targets = requestTargets(*server);
    QCOMPARE(targets.size(), 2);
    QVERIFY2(targets[1].contains("?language=ro&latlng=-0.5,26.1286111111111&sensor=true&key="), targets[1].constData());
}

void TestPlaceSearch::clearButtonStartsNoSearch_data()
{
    QTest::addColumn<QString>("boxText");
    QTest::newRow("place in the box") << "București";
    QTest::newRow("box already empty") << "";
}

void TestPlaceSearch::clearButtonStartsNoSearch()
{
    QFETCH(QString, boxText);
    window->EdSearchForCity->setText(boxText);

    QTest::mouseClick(window->ClearEditButton1, Qt::LeftButton);

    QCOMPARE(window->EdSearchForCity->text(), QString());
    QCOMPARE(Tag(window->EdSearchForCity), 0);
    QCOMPARE(requestTargets(*server).size(), 1);
    // The guard is down: the next typed place is searched.
    answer(found("Paris, Franța", 48.856614, 2.3522219));
    typeAndPressEnter("paris");
    QCOMPARE(requestTargets(*server).size(), 2);
    QCOMPARE(window->EdSearchForCity->text(), "Paris, Franța");
}

QTEST_MAIN(TestPlaceSearch)
#include "tst_placesearch.moc"
