#include "app/MainPublic.h"

#include "app/Tag.h"
#include "astro/CoordinateEdits.h"
#include "astro/GeocodingClient.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

const QString serviceUnavailable = QStringLiteral("Serviciu indisponibil!");

} // namespace

void TMainForm::EdSearchForCityValidate(QObject *Sender, QString &Text)
{
    QGuiApplication::inputMethod()->hide();
    // The program is writing the search text, or recomputing after a search:
    // the run that raised the guard lowers it when it ends, so that one search
    // makes one request.
    if (Tag(EdSearchForCity) != 0)
        return;

    const GeocodingEndpoint &endpoint = CurrentGeocodingEndpoint();
    QByteArray url;
    if (Sender) {
        url = ForwardSearchUrl(endpoint, EdSearchForCity->text());
    } else {
        double latitude = 0;
        double longitude = 0;
        if (ReadCoordinate(EdLatitude, latitude) && ReadCoordinate(EdLongitude, longitude))
            url = ReverseSearchUrl(endpoint, latitude, longitude);
        else
            Text = QStringLiteral("Coordonate invalide! Corectați vă rog!");
    }

    if (!url.isEmpty()) {
        try {
            const GeocodeAnswer answer = ReadGeocodeAnswer(HttpsGet(url, endpoint));
            if (answer.kind == GeocodeAnswer::NoResults) {
                Text = serviceUnavailable;
            } else if (answer.kind == GeocodeAnswer::Found) {
                Text = answer.address;
                WriteCoordinate(EdLatitude, answer.latitude);
                WriteCoordinate(EdLongitude, answer.longitude);
            }
        } catch (const std::exception &) {
            Text = serviceUnavailable;
        }
    }

    SetTag(EdSearchForCity, 1);
    // Also when the recomputation fails: a guard left raised would silence
    // every later search.
    const auto lowerGuard = qScopeGuard([this] { SetTag(EdSearchForCity, 0); });
    SetSearchText(Text);
    if (Sender)
        BtnCalcToGeoPosClick(nullptr);
}

void TMainForm::ClearEditButton1Click(QObject *)
{
    ClearSearchText();
}

void TMainForm::ClearSearchText()
{
    // The old place name goes without a search being started.
    SetTag(EdSearchForCity, 1);
    SetSearchText(QString());
    SetTag(EdSearchForCity, 0);
}

void TMainForm::RaiseSearchValidation()
{
    // Qt reports Enter and a focus loss after any change, the program's own
    // writes included; those have had their validation already.
    if (EdSearchForCity->text() == m_validatedSearchText)
        return;
    RunSearchValidation();
}

void TMainForm::RunSearchValidation()
{
    if (m_searchValidationRunning)
        return;
    m_searchValidationRunning = true;
    const auto finished = qScopeGuard([this] {
        m_searchValidationRunning = false;
        m_validatedSearchText = EdSearchForCity->text();
    });
    QString text = EdSearchForCity->text();
    EdSearchForCityValidate(EdSearchForCity, text);
    SetSearchText(text);
}

void TMainForm::SetSearchText(const QString &Text)
{
    if (Text == EdSearchForCity->text())
        return;
    EdSearchForCity->setText(Text);
    RunSearchValidation();
}
