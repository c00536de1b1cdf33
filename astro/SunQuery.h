#pragma once

#include "astro/GeocodingClient.h"
#include "solar/SolarPosition.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class GeocodingRequest;
class QNetworkAccessManager;

// What a sun calculation reads from the astro screen, all read in one place.
struct SunInputs
{
    QString longitude; // coordinate texts: degrees, minutes, seconds
    QString latitude;
    QString timeZone;   // the selected entry of the time-zone list
    int summerTime = 0; // hours
    QDate date;
};

// A position in degrees: north and east positive.
struct SunPlace
{
    double longitude = 0;
    double latitude = 0;
};

// One calculation: the sun data and what its report is made of.
struct SunResult
{
    std::shared_ptr<const TSunPos> sun;
    SunPlace place;
    T3DVector vector;
};

// The geocoding service's answer as the astro screen takes it.
struct PlaceAnswer
{
    QString text;       // for the search box
    bool found = false; // latitude and longitude are the place's
    double latitude = 0;
    double longitude = 0;
    bool lookedUp = false; // it answers a place text: the sun data follow at the place
};

// The sun data of the astro screen and the place requests that name a position
// or find one, without any window. Calculations are immediate; a place request
// is carried out by the event loop, and a new one supersedes the one pending
// (its answer is dropped, its connection closed), as does a new calculation.
class SunQuery : public QObject
{
    Q_OBJECT
public:
    explicit SunQuery(QObject *parent = nullptr);
    ~SunQuery() override;

    // The position the inputs' coordinate texts give, or nothing, with the
    // message for the user (the longitude is read first).
    static std::optional<SunPlace> ReadPlace(const SunInputs &inputs, QString &refusal);

    // The sun data at place under the inputs' settings and the current time.
    // Throws AppError when the time-zone entry or the calculator fails; the
    // latest result and a pending place request then stay as they were.
    void Calculate(const SunPlace &place, const SunInputs &inputs);
    // Empty until the first calculation.
    const SunResult &Latest() const { return m_latest; }

    // The name of the place at a position (reverse search).
    void NamePlace(double latitude, double longitude, const QString &unchangedText);
    // The place a text names (forward search). unchangedText is the search
    // box's text after an answer that has nothing to take.
    void LookUpPlace(const QString &placeText, const QString &unchangedText);
    bool PlaceRequestPending() const { return m_request || m_held; }
    // Drops a pending request, closing its connection.
    void CancelPlaceRequest();
    // While held, a request waits (pending) and goes out when released.
    void HoldPlaceRequests(bool hold);

signals:
    void ResultChanged(const SunResult &result);
    // A place request has been answered, or has failed.
    void PlaceAnswered(const PlaceAnswer &answer);
    void PlaceRequestPendingChanged(bool pending);

private:
    struct Request
    {
        QByteArray url;
        GeocodingEndpoint endpoint;
        QString unchangedText;
        bool lookUp = false;
    };
    void request(const Request &request);
    void send(const Request &request);
    void answer(const PlaceAnswer &answer);

    SunResult m_latest;
    QNetworkAccessManager *m_network = nullptr; // made for the first request
    std::unique_ptr<GeocodingRequest> m_request;
    bool m_holding = false;
    std::optional<Request> m_held;
};
