#pragma once

#include <string>

// Sunrise, sunset, civil twilight and sun position for one place and day,
// with the angle, calendar and coordinate-text helpers it builds on.
// Plain C++: usable by any program, with or without a user interface.

struct T3DVector
{
    double x = 0, y = 0, z = 0;
};

class TSunPos
{
public:
    TSunPos(double Longitude, double Latitude, double HRTime, double TimeZone, int DaylightSavings, double Date,
            T3DVector &SunPos);
    bool ProcessSunPosAtCoordinates(double Longitude, double Latitude, double HRTime, double TimeZone,
                                    int DaylightSavings, double Date, T3DVector &SunPos);
    float sunrise = 0, sunset = 0, Civilsunrise = 0, Civilsunset = 0;
    double sunriseangle = 0, sunsetangle = 0, az = 0, alt = 0;
    double midday = 0, middayaz = 0, middayalt = 0;
    std::string errmsg, civilerrmsg;
    double Hourangle = 0, declination = 0, EqOfTimeMinutes = 0;
};

double CosD(double Angle);
double SinD(double Angle);
double TanD(double Angle);
int DayOfYearNumber(double DateTime); // date-time value: days since 1899-12-30
// "%3d %2d %5.2f" with degrees of any size; "nan" or "inf", right-aligned in
// twelve columns, for a value that is not finite.
std::string DegToDMS(double Angle);
bool DMSToDeg(const std::string &Text, double &Value);

// The coordinate edits' form: DegToDMS for v >= 0, else "-" glued to the
// unpadded text of |v|, so that DMSToDeg reads the sign back.
std::string SignedCoordinateText(double Angle);
// True when SignedCoordinateText(Angle) reads back with DMSToDeg: a finite
// angle below 2^31 degrees, since the degrees field is a 32-bit integer.
bool CoordinateTextReadsBack(double Angle);

// Decimal separator of the DMS seconds (UTF-8, default "."). The application
// sets it once at start from the user's regional settings.
void SetDecimalSeparator(const std::string &Separator);
const std::string &DecimalSeparator();
