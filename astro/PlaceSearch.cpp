#include "app/MainPublic.h"

#include "app/Controls.h"
#include "astro/Clock.h"
#include "astro/CoordinateEdits.h"
#include "astro/SunQuery.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>

void TMainForm::EdSearchForCityValidate(QObject *Sender, QString &Text)
{
    QGuiApplication::inputMethod()->hide();
    // Typing from now on is newer than the answer (ShowPlaceAnswer).
    EdSearchForCity->setModified(false);
    // The answer comes later; Text is the box's text after an answer with
    // nothing to take.
    if (Sender) {
        SunQuery1->LookUpPlace(EdSearchForCity->text(), Text);
        return;
    }
    double latitude = 0;
    double longitude = 0;
    if (ReadCoordinate(EdLatitude, latitude) && ReadCoordinate(EdLongitude, longitude)) {
        SunQuery1->NamePlace(latitude, longitude, Text);
        return;
    }
    // No request: an older one would answer for other coordinates.
    SunQuery1->CancelPlaceRequest();
    Text = QStringLiteral("Coordonate invalide! Corectați vă rog!");
    WriteSearchText(Text);
}

void TMainForm::ShowPlaceAnswer(const PlaceAnswer &Answer)
{
    if (Answer.found) {
        WriteCoordinate(EdLatitude, Answer.latitude);
        WriteCoordinate(EdLongitude, Answer.longitude);
    }
    // Text typed since the request went out is newer than its answer: it stays
    // in the box until confirmed, while the answer names the place all the same.
    if (!EdSearchForCity->isModified())
        EdSearchForCity->setText(Answer.text);
    m_validatedSearchText = Answer.text;
    const SunResult &latest = SunQuery1->Latest();
    if (Answer.lookedUp) {
        // The sun data at the place found, or at the coordinates the edits
        // still hold; no further search.
        if (!ComputeSunData())
            return;
    } else if (latest.sun) {
        // The place named stands in the location label of the calculation it names.
        ShowSunPosReport(latest.place.longitude, latest.place.latitude, CurrentDateTime(), latest.vector);
    }
    // Every calculation ends with its place answer: only now is the place
    // complete, name included, and worth keeping for the next start.
    if (latest.sun)
        RememberCalculatedPlace(latest.place.longitude, latest.place.latitude);
}

void TMainForm::ClearEditButton1Click(QObject *)
{
    WriteSearchText(QString());
}

void TMainForm::WriteSearchText(const QString &Text)
{
    // The program's own text has had its validation: Enter or leaving the box
    // starts a search only after the user changes it.
    EdSearchForCity->setText(Text);
    m_validatedSearchText = Text;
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
    // The search answers later, so it cannot run into a validation of its own.
    QString text = EdSearchForCity->text();
    EdSearchForCityValidate(EdSearchForCity, text);
    m_validatedSearchText = EdSearchForCity->text();
}

void TMainForm::SetSearchText(const QString &Text)
{
    if (Text == EdSearchForCity->text())
        return;
    EdSearchForCity->setText(Text);
    RunSearchValidation();
}

void TMainForm::ShowPlaceSearchBusy(bool Pending)
{
    TxtSearchBusy->setVisible(Pending);
    // Told to a screen reader as the box's description changes.
    EdSearchForCity->setAccessibleDescription(Pending ? QStringLiteral("Căutare în curs…") : QString());
}
