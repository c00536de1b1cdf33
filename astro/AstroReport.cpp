/*
 * Fills the astro screen's report controls from the form's sun position (LSunPos). It also flips
 * the sunrise label between its caption and the time, and shows or hides the report memo and the
 * extra location panel.
 */
#include "app/MainPublic.h"

#include "app/Controls.h"
#include "app/RegionalSettings.h"
#include "app/Tag.h"
#include "astro/BrahmaMuhurta.h"
#include "astro/ClockText.h"
#include "astro/ReportText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

void TMainForm::ShowSunPosReport(double Longitude, double Latitude, double Moment, const T3DVector &SunPos)
{
    const TSunPos &r = *LSunPos;
    Memo1->setPlainText(
        SunPosReportLines(r, Longitude, Latitude, Moment, SunPos, RegionalSettings::current()).join(QLatin1Char('\n')));
    lbGeoLocation->setText(GeoLocationText(m_validatedSearchText, Longitude, Latitude));
    lbSunRaiseTime->setText(ClockText(r.sunrise));
    lbBrahmaMuhurta->setText(BrahmaMuhurtaText(r));
}

void TMainForm::ChangeSunriseLabelWithTextTimer(QObject *)
{
    // The tag holds the phase: starting from 0, each tick gives 1 - 0 = 1, which shows the sunrise
    // time, then 1 - 1 = 0, which shows "Răsărit".
    const qint64 phase = 1 - Tag(LbSunriseTime);
    SetTag(LbSunriseTime, phase);
    LbSunriseTime->setText(phase != 0 ? lbSunRaiseTime->text() : QStringLiteral("Răsărit"));
}

void TMainForm::Button5Click(QObject *)
{
    // A hidden memo is shown and a visible one hidden, so each click flips it.
    Memo1->setVisible(Memo1->isHidden());
}

void TMainForm::SpeedButton9Click(QObject *)
{
    // Toggles the extra location panel the same way each click.
    LayExtraGeoInfo->setVisible(LayExtraGeoInfo->isHidden());
}
