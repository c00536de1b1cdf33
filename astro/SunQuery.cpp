/*
 * Runs sun calculations and the geocoding requests that name places. Calculate works at once and
 * emits ResultChanged. NamePlace and LookUpPlace go through request, which holds the request while
 * m_holding is set and otherwise passes it to send. send makes a GeocodingRequest whose Answered
 * or Failed signal ends in answer, which reports the end of pending and then the PlaceAnswer. At
 * most one request is alive: a new request, a cancel or a new calculation resets both m_request
 * and m_held.
 */
#include "astro/SunQuery.h"

#include "app/DateTimeValue.h"
#include "astro/Clock.h"
#include "astro/GeocodingClient.h"
#include "astro/GeocodingRequest.h"
#include "astro/TimeZoneText.h"

namespace {

const QString serviceUnavailable = QStringLiteral("Serviciu indisponibil!");

// Starts from the unchanged text with found false. NoResults and a parse exception both give the
// unavailable message. Found fills in the address and position, and any other kind leaves the
// box's text unchanged.
PlaceAnswer readAnswer(const QByteArray &body, const QString &unchangedText, bool lookUp)
{
    PlaceAnswer place{unchangedText, false, 0, 0, lookUp};
    try {
        const GeocodeAnswer answer = ReadGeocodeAnswer(body);
        if (answer.kind == GeocodeAnswer::NoResults) {
            place.text = serviceUnavailable;
        } else if (answer.kind == GeocodeAnswer::Found) {
            place.text = answer.address;
            place.found = true;
            place.latitude = answer.latitude;
            place.longitude = answer.longitude;
        }
    } catch (const std::exception &) {
        place.text = serviceUnavailable;
    }
    return place;
}

} // namespace

SunQuery::SunQuery(QObject *parent)
    : QObject(parent)
{
}

SunQuery::~SunQuery() = default;

// Stops at the first text that fails, so when both are bad only the longitude message is given.
std::optional<SunPlace> SunQuery::ReadPlace(const SunInputs &inputs, QString &refusal)
{
    SunPlace place;
    if (!DMSToDeg(inputs.longitude.toStdString(), place.longitude)) {
        refusal = QStringLiteral("Longitudine invalidă. Se așteaptă 3 valori separate prin spațiu "
                                 "(grade/minute/secunde)");
        return std::nullopt;
    }
    if (!DMSToDeg(inputs.latitude.toStdString(), place.latitude)) {
        refusal = QStringLiteral("Latitundine invalidă. Se așteaptă 3 valori separate prin spațiu "
                                 "(grade/minute/secunde)");
        return std::nullopt;
    }
    return place;
}

void SunQuery::Calculate(const SunPlace &place, const SunInputs &inputs)
{
    // The moment is always the present time; the day comes separately from inputs.date.
    const double hrTime = CurrentDateTime();
    const double timeZone = TimeZoneFromText(inputs.timeZone);
    T3DVector vector;
    // The calculation and the time-zone reading both come before CancelPlaceRequest, so a throw
    // from either leaves the pending request and m_latest untouched.
    auto sun = std::make_shared<const TSunPos>(place.longitude, place.latitude, hrTime, timeZone, inputs.summerTime,
                                               DateTimeValue::fromDate(inputs.date), vector);
    // An older calculation's place would be written over this one's.
    CancelPlaceRequest();
    m_latest = SunResult{std::move(sun), place, vector};
    emit ResultChanged(m_latest);
}

void SunQuery::NamePlace(double latitude, double longitude, const QString &unchangedText)
{
    const GeocodingEndpoint &endpoint = CurrentGeocodingEndpoint();
    // lookUp false marks a reverse search: its answer names the position and carries no new
    // calculation.
    request({ReverseSearchUrl(endpoint, latitude, longitude), endpoint, unchangedText, false});
}

void SunQuery::LookUpPlace(const QString &placeText, const QString &unchangedText)
{
    const GeocodingEndpoint &endpoint = CurrentGeocodingEndpoint();
    request({ForwardSearchUrl(endpoint, placeText), endpoint, unchangedText, true});
}

void SunQuery::CancelPlaceRequest()
{
    // Nothing is emitted when nothing is pending, so listeners see each change of pending state
    // only once.
    if (!PlaceRequestPending())
        return;
    m_request.reset();
    m_held.reset();
    emit PlaceRequestPendingChanged(false);
}

void SunQuery::HoldPlaceRequests(bool hold)
{
    m_holding = hold;
    // A release with nothing held only clears the flag. A held request is copied out and m_held is
    // cleared before send. No pending signal follows, because the request was already announced
    // when it was held.
    if (hold || !m_held)
        return;
    const Request held = *m_held;
    m_held.reset();
    send(held);
}

void SunQuery::request(const Request &request)
{
    // Taken before the resets, so replacing a pending request emits nothing; only the step from
    // none to one emits true.
    const bool wasPending = PlaceRequestPending();
    // Newest wins: the older answer is dropped, its connection closed.
    m_request.reset();
    m_held.reset();
    if (m_holding)
        m_held = request;
    else
        send(request);
    if (!wasPending)
        emit PlaceRequestPendingChanged(true);
}

void SunQuery::send(const Request &request)
{
    // Made on the first request actually sent, not when a request is only held.
    if (!m_network)
        m_network = GeocodingRequest::CreateNetwork(this);
    m_request = std::make_unique<GeocodingRequest>(*m_network, request.url, request.endpoint);
    // Copied out for the lambdas to capture by value, since the request reference need not outlive
    // this call.
    const QString unchangedText = request.unchangedText;
    const bool lookUp = request.lookUp;
    connect(m_request.get(), &GeocodingRequest::Answered, this,
            [this, unchangedText, lookUp](const QByteArray &body) { answer(readAnswer(body, unchangedText, lookUp)); });
    // A failure does not keep the unchanged text: the box then shows the unavailable message.
    connect(m_request.get(), &GeocodingRequest::Failed, this, [this, lookUp] {
        answer(PlaceAnswer{serviceUnavailable, false, 0, 0, lookUp});
    });
}

void SunQuery::answer(const PlaceAnswer &answer)
{
    // Emitted by the request itself, which goes once the event loop is back.
    m_request.release()->deleteLater();
    // m_request is now empty, and m_held was already empty once the request was sent, so
    // PlaceRequestPending() is false before either signal goes out.
    emit PlaceRequestPendingChanged(false);
    emit PlaceAnswered(answer);
}
