/*
 * Drives SunQuery against a local HTTPS server that answers geocoding requests for two fixed
 * addresses, with the clock and the geocoding endpoint replaced before any query exists. Each test
 * gets a fresh server and query from init, and cleanup destroys the query before the server. The
 * tests check how coordinate text is read, that a failed calculation leaves the previous result
 * and its place request alone, that a newer lookup abandons an older one, that a calculation
 * cancels a pending lookup, that held requests wait for release, and that a query may be destroyed
 * from its own answer's handler.
 */
#include "HttpsTestServer.h"
#include "TestCertificates.h"

#include "app/AppError.h"
#include "astro/Clock.h"
#include "astro/SunQuery.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// Lets PlaceAnswer travel in a QVariant, so the PlaceAnswered arguments that QSignalSpy records
// can be read back with value<PlaceAnswer>().
Q_DECLARE_METATYPE(PlaceAnswer)

namespace {

// Builds a canned geocoding reply with one result; the coordinates are written with 17 significant
// digits so the double the query parses back is exactly the one given, which lets
// newestRequestWins compare 41.9027835 with QCOMPARE.
QByteArray foundAnswer(const char *address, double latitude, double longitude)
{
    return HttpsTestServer::response(QStringLiteral(R"({"results":[{"formatted_address":"%1",)"
                                                    R"("geometry":{"location":{"lat":%2,"lng":%3}}}]})")
                                         .arg(QString::fromUtf8(address))
                                         .arg(latitude, 0, 'g', 17)
                                         .arg(longitude, 0, 'g', 17)
                                         .toUtf8());
}

// The degree, minute and second strings match the SunPlace used in
// calculationFailureKeepsTheLatest: 26 + 7/60 + 43/3600 = 26.128611… and 44 + 26/60 + 12/3600 =
// 44.436666….
SunInputs bucharestInputs()
{
    return SunInputs{QStringLiteral("26 7 43"), QStringLiteral("44 26 12"),
                     QStringLiteral("GMT+02:00 București, Athens"), 1, QDate(2018, 6, 21)};
}

} // namespace

// The sun data and their place requests without a window: the order of
// requests, the newest winning, and what an answer becomes.
class TestSunQuery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readPlace_data();
    void readPlace();
    void calculationFailureKeepsTheLatest();
    void newestRequestWins();
    void calculationDropsAPendingRequest();
    void heldRequestGoesOutWhenReleased();
    void queryClosedByItsAnswer();

private:
    TestCertificates certificates;
    std::unique_ptr<HttpsTestServer> server;
    std::unique_ptr<SunQuery> query;
};

void TestSunQuery::initTestCase()
{
    // Registered at run time as well, so QSignalSpy can store the PlaceAnswer argument of each
    // emission.
    qRegisterMetaType<PlaceAnswer>();
    // create() returns an empty string on success and the reason for failing otherwise.
    const QString error = certificates.create();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A fixed clock makes every calculated sun position the same on each run.
    SetClockForTests([] { return 43272.5; }); // 21 June 2018, 12:00
}

void TestSunQuery::init()
{
    // A new server for each test, so answer delays and request counts from one test never carry
    // into the next.
    server = std::make_unique<HttpsTestServer>(certificates.trusted());
    server->addResponseFor("address=paris&", foundAnswer("Paris, Franța", 48.856614, 2.3522219));
    server->addResponseFor("address=roma&", foundAnswer("Roma, Italia", 41.9027835, 12.4963655));
    QVERIFY(server->startListening());
    // The endpoint points at the local server and its CA file, and is set before the query below
    // is created.
    GeocodingEndpoint endpoint{server->baseUrl(), QStringLiteral("key"), certificates.trustedCaFile()};
    // Ten-second timeouts stay well above the 2000 ms answer delay that newestRequestWins sets, so
    // a slow answer is not taken for a timeout.
    endpoint.connectTimeoutSeconds = 10;
    endpoint.responseTimeoutSeconds = 10;
    SetGeocodingEndpointForTests(endpoint);
    query = std::make_unique<SunQuery>();
}

void TestSunQuery::cleanup()
{
    // The query goes first, while the server it may still be talking to exists.
    query.reset();
    server.reset();
}

void TestSunQuery::readPlace_data()
{
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<double>("east");
    QTest::addColumn<double>("north");
    // The leading sign applies to the whole value: -70 40 9.48 reads as -(70 + 0.666667 +
    // 0.002633) ≈ -70.6693.
    QTest::newRow("both read") << "-70 40 9.48"
                               << "-33 26 56.04"
                               << "" << -(70 + 40 / 60.0 + 9.48 / 3600) << -(33 + 26 / 60.0 + 56.04 / 3600);
    // Four fields instead of three are refused even though each one is a number.
    QTest::newRow("longitude wrong") << "26 7 43 1"
                                     << "44 26 12"
                                     << "Longitudine invalidă. Se așteaptă 3 valori separate prin spațiu "
                                        "(grade/minute/secunde)"
                                     << 0.0 << 0.0;
    // A sign standing apart from the degrees becomes a fourth field, so the latitude is refused.
    QTest::newRow("latitude wrong") << "26 7 43"
                                    << "- 44 26 12"
                                    << "Latitundine invalidă. Se așteaptă 3 valori separate prin spațiu "
                                       "(grade/minute/secunde)"
                                    << 0.0 << 0.0;
    // When both fields are wrong, only the longitude's message is returned.
    QTest::newRow("both wrong: the longitude's message") << ""
                                                         << "abc"
                                                         << "Longitudine invalidă. Se așteaptă 3 valori separate "
                                                            "prin spațiu (grade/minute/secunde)"
                                                         << 0.0 << 0.0;
}

void TestSunQuery::readPlace()
{
    QFETCH(QString, longitude);
    QFETCH(QString, latitude);
    QFETCH(QString, refusal);
    QFETCH(double, east);
    QFETCH(double, north);
    SunInputs inputs = bucharestInputs();
    inputs.longitude = longitude;
    inputs.latitude = latitude;
    QString refused;
    // ReadPlace is static, so it needs no query object, and it reports a refusal through the out
    // parameter instead of throwing.
    const std::optional<SunPlace> place = SunQuery::ReadPlace(inputs, refused);
    QCOMPARE(refused, refusal);
    // A place comes back exactly when no refusal text was set.
    QCOMPARE(place.has_value(), refusal.isEmpty());
    if (place) {
        QCOMPARE(place->longitude, east);
        QCOMPARE(place->latitude, north);
    }
}

void TestSunQuery::calculationFailureKeepsTheLatest()
{
    QSignalSpy results(query.get(), &SunQuery::ResultChanged);
    // Longitude first, in decimal degrees.
    const SunPlace bucharest{26.128611111111113, 44.43666666666666};
    query->Calculate(bucharest, bucharestInputs());
    QCOMPARE(results.size(), 1);
    const std::shared_ptr<const TSunPos> first = query->Latest().sun;
    QVERIFY(first);
    QCOMPARE(query->Latest().place.latitude, bucharest.latitude);
    // Starts the place request that belongs to the result just calculated; here the latitude comes
    // first.
    query->NamePlace(44.4366666666667, 26.1286111111111, QString());

    SunInputs noZone = bucharestInputs();
    noZone.timeZone.clear(); // the list's empty last entry
    // An empty time zone makes Calculate throw AppError.
    QVERIFY_THROWS_EXCEPTION(AppError, query->Calculate(bucharest, noZone));

    // No further ResultChanged and the same shared sun object: the failed call replaced nothing.
    QCOMPARE(results.size(), 1);
    QCOMPARE(query->Latest().sun, first);
    // The place request of the result that stands goes on.
    QVERIFY(query->PlaceRequestPending());
}

void TestSunQuery::newestRequestWins()
{
    QSignalSpy answers(query.get(), &SunQuery::PlaceAnswered);
    QSignalSpy pending(query.get(), &SunQuery::PlaceRequestPendingChanged);
    // Answers are held back for two seconds, so the first request is still open when the second
    // one is made.
    server->setAnswerDelay(2000);

    query->LookUpPlace(QStringLiteral("paris"), QStringLiteral("paris"));
    // Waits until the server has received the Paris request, so that its abandonment can be
    // counted.
    QTRY_COMPARE(server->requestHeads().size(), 1);
    query->LookUpPlace(QStringLiteral("roma"), QStringLiteral("roma"));

    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 15000);
    // A further 300 ms gives any late answer from the abandoned Paris request time to arrive and
    // be counted.
    QTest::qWait(300);
    QCOMPARE(answers.size(), 1);
    const auto answer = answers.first().first().value<PlaceAnswer>();
    QCOMPARE(answer.text, QStringLiteral("Roma, Italia"));
    QVERIFY(answer.found);
    QVERIFY(answer.lookedUp);
    QCOMPARE(answer.latitude, 41.9027835);
    // Pending once, from the first request to the last answer.
    QCOMPARE(pending.size(), 2);
    QCOMPARE(pending[0].first().toBool(), true);
    QCOMPARE(pending[1].first().toBool(), false);
    // The server saw one request closed before it answered, and two requests reached it in all.
    QCOMPARE(server->abandonedRequests(), 1);
    QCOMPARE(server->requestHeads().size(), 2);
}

void TestSunQuery::calculationDropsAPendingRequest()
{
    QSignalSpy answers(query.get(), &SunQuery::PlaceAnswered);
    server->setAnswerDelay(1500);
    query->NamePlace(44.4366666666667, 26.1286111111111, QString());
    QTRY_COMPARE(server->requestHeads().size(), 1);

    // Calculating for another place makes the pending name request stale, and it is dropped at
    // once, without waiting for the server.
    query->Calculate({2.3522219, 48.856614}, bucharestInputs());

    QVERIFY(!query->PlaceRequestPending());
    QTRY_COMPARE(server->abandonedRequests(), 1);
    // This is longer than the 1500 ms delay, so an answer that slipped through would have been
    // counted by now.
    QTest::qWait(2000);
    QCOMPARE(answers.size(), 0);
}

void TestSunQuery::heldRequestGoesOutWhenReleased()
{
    QSignalSpy answers(query.get(), &SunQuery::PlaceAnswered);
    // While requests are held, a lookup counts as pending but nothing is sent.
    query->HoldPlaceRequests(true);
    query->LookUpPlace(QStringLiteral("paris"), QString());
    QVERIFY(query->PlaceRequestPending());
    QTest::qWait(500);
    QCOMPARE(server->requestHeads().size(), 0);

    // Releasing sends the held request, and exactly one request reaches the server.
    query->HoldPlaceRequests(false);

    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 15000);
    QCOMPARE(answers.first().first().value<PlaceAnswer>().text, QStringLiteral("Paris, Franța"));
    QCOMPARE(server->requestHeads().size(), 1);
}

void TestSunQuery::queryClosedByItsAnswer()
{
    // Whoever takes the answer may close the window, and the query with it,
    // before the answered request is gone: the request must not touch its
    // connection, which went with the query.
    bool answered = false;
    // The handler destroys the query from inside the query's own signal; answered lives on the
    // test's stack, which outlasts the wait below.
    connect(query.get(), &SunQuery::PlaceAnswered, this, [this, &answered] {
        answered = true;
        query.reset();
    });
    query->LookUpPlace(QStringLiteral("paris"), QString());
    QTRY_VERIFY_WITH_TIMEOUT(answered, 15000);
    // Runs the deferred deletions queued while the answer was handled, so they happen inside this
    // test with the query already destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One more pass of the event loop for anything those deletions posted.
    QTest::qWait(0);
}

QTEST_GUILESS_MAIN(TestSunQuery)
#include "tst_sunquery.moc"
