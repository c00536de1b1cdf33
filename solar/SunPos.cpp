#include "SolarPosition.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double RadToDeg = 57.29577951308232;
constexpr double FullTurnRad = 6.283185307179586;
constexpr double SunriseZenith = 90.833;
constexpr double CivilTwilightZenith = 96;

// Rounding can push a cosine or sine a hair past +-1 (exact alignments, the
// poles), and refraction alone lifts the sun just poleward of the polar
// circles, where the sunrise azimuth quotient exceeds 1. The nearest valid
// argument is the geometric answer in each case, so it is clamped rather
// than reported as an error.
double ArcCos(double x)
{
    return std::acos(std::clamp(x, -1.0, 1.0));
}

double ArcSin(double x)
{
    return std::asin(std::clamp(x, -1.0, 1.0));
}

// Adds whole periods until the value is no longer negative. Values absurdly
// far below zero (typed coordinates are not range-checked) are first reduced
// in one exact step, so that the loop cannot run for ages or forever.
void RaiseAboveZero(double &value, double period)
{
    constexpr double MaxStepwisePeriods = 1e6;
    if (value < -period * MaxStepwisePeriods)
        value = std::fmod(value, period);
    while (value < 0)
        value += period;
}

// In hours; 364 rather than 365 days to the year here.
double EquationOfTime(int dayNumber)
{
    const double b = (dayNumber - 81) * 360 / 364.0;
    return ((SinD(2 * b) * 9.87 - CosD(b) * 7.53) - SinD(b) * 1.5) / 60;
}

double Declination(int dayNumber)
{
    return SinD((dayNumber + 284) * 360 / 365.25) * 23.45;
}

struct ClockTimes
{
    float morning;
    float evening;
};

// Clock times of the moments when the sun is halfDayArc degrees of hour angle
// from noon. Deliberately not reduced to 0-24.
ClockTimes HourAngleToTimes(double halfDayArc, double zoneMeridian, double equationOfTime, double longitude,
                            int daylightSavings)
{
    double a = 180 - ((halfDayArc - zoneMeridian) + longitude);
    RaiseAboveZero(a, 360);
    double b = ((halfDayArc + zoneMeridian) - longitude) + 180;
    RaiseAboveZero(b, 360);
    return {static_cast<float>(a / 15 - equationOfTime + daylightSavings),
            static_cast<float>(b / 15 - equationOfTime + daylightSavings)};
}
}

TSunPos::TSunPos(double Longitude, double Latitude, double HRTime, double TimeZone, int DaylightSavings, double Date,
                 T3DVector &SunPos)
{
    ProcessSunPosAtCoordinates(Longitude, Latitude, HRTime, TimeZone, DaylightSavings, Date, SunPos);
}

bool TSunPos::ProcessSunPosAtCoordinates(double Longitude, double Latitude, double HRTime, double TimeZone,
                                         int DaylightSavings, double Date, T3DVector &SunPos)
{
    errmsg.clear();
    civilerrmsg.clear();
    const int dayNumber = DayOfYearNumber(Date);
    const double zoneMeridian = TimeZone * 15;
    const double equationOfTime = EquationOfTime(dayNumber);

    midday = 12 - ((Longitude / 15 - TimeZone) + equationOfTime);
    RaiseAboveZero(midday, 24);
    declination = Declination(dayNumber);

    // Noon: the hour angle is a whole number of turns up to rounding.
    Hourangle = ((zoneMeridian - Longitude) - (midday + equationOfTime) * 15) + 180;
    const double noonZenith =
        ArcCos(SinD(Latitude) * SinD(declination) + (CosD(Latitude) * CosD(declination)) * CosD(Hourangle));
    if (Latitude < 0)
        Hourangle = Hourangle + 180;
    const double noonZenithSine = std::sin(noonZenith);
    // With the sun in the zenith the noon azimuth is undefined; south, like every other noon.
    middayaz =
        noonZenithSine == 0 ? 180 : 180 - ArcSin(CosD(declination) * SinD(Hourangle) / noonZenithSine) * RadToDeg;
    middayalt = 90 - noonZenith * RadToDeg;
    midday = midday + DaylightSavings;
    declination = Declination(dayNumber);

    // Now: HRTime * 24 keeps its whole days, so the hour angle carries whole
    // turns; only its sine and cosine matter.
    Hourangle = ((zoneMeridian - Longitude) - ((HRTime * 24 - DaylightSavings) + equationOfTime) * 15) + 180;
    alt =
        ArcSin(SinD(declination) * SinD(Latitude) + (CosD(declination) * CosD(Latitude)) * CosD(Hourangle)) * RadToDeg;
    double azimuthRad = ArcCos((SinD(declination) - SinD(alt) * SinD(Latitude)) / (CosD(alt) * CosD(Latitude)));
    az = azimuthRad * RadToDeg;
    if (SinD(Hourangle) < 0) {
        az = 360 - az;
        azimuthRad = FullTurnRad - azimuthRad;
    }
    SunPos.x = std::sin(azimuthRad);
    SunPos.y = 0 - std::cos(azimuthRad);
    SunPos.z = std::cos(noonZenith);

    EqOfTimeMinutes = equationOfTime * 60;

    const double t = (0 - TanD(declination)) * TanD(Latitude);
    const double cosineProduct = CosD(Latitude) * CosD(declination);
    const double sunriseCos = t + CosD(SunriseZenith) / cosineProduct;
    const double civilCos = t + CosD(CivilTwilightZenith) / cosineProduct;

    bool risesAndSets = false;
    if (sunriseCos < -1) {
        errmsg = "Sun never sets";
        sunrise = 0;
        sunset = 24;
    } else if (sunriseCos > 1) {
        errmsg = "Sun never rises";
        sunrise = 0;
        sunset = 0;
    } else {
        risesAndSets = true;
        const ClockTimes times =
            HourAngleToTimes(ArcCos(sunriseCos) * RadToDeg, zoneMeridian, equationOfTime, Longitude, DaylightSavings);
        sunrise = times.morning;
        sunset = times.evening;
        sunriseangle = ArcCos(SinD(declination) / CosD(Latitude)) * RadToDeg;
        sunsetangle = 360 - sunriseangle;
    }

    if (civilCos < -1) {
        civilerrmsg = "no Civil Sunset";
    } else if (civilCos > 1) {
        civilerrmsg = "no Civil Sunrise";
    } else {
        const ClockTimes times =
            HourAngleToTimes(ArcCos(civilCos) * RadToDeg, zoneMeridian, equationOfTime, Longitude, DaylightSavings);
        Civilsunrise = times.morning;
        Civilsunset = times.evening;
    }
    return risesAndSets;
}
