#include "SolarPosition.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {
// The carry to the next minute happens here, not at the two-decimal display limit.
constexpr double SecondsCarryLimit = 59.9999999999;
// The degrees field is read as a 32-bit integer; below 2^31 degrees no carry
// can reach it (the double's spacing there is far above the carry's margin).
constexpr double MaxTextDegrees = 2147483648.0;

bool IsBlankOrControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
}

std::string_view Stripped(std::string_view text)
{
    while (!text.empty() && IsBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the run of ASCII digits at the start of the text.
std::size_t DigitRun(std::string_view text)
{
    std::size_t length = 0;
    while (length < text.size() && IsDigit(text[length]))
        ++length;
    return length;
}

// An optional sign and digits only, fitting 32 bits.
bool ParseInteger(std::string_view field, int &value)
{
    bool negative = false;
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    if (field.empty() || DigitRun(field) != field.size())
        return false;
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), magnitude);
    if (error != std::errc() || end != field.data() + field.size())
        return false;
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue < INT32_MIN || signedValue > INT32_MAX)
        return false;
    value = static_cast<int>(signedValue);
    return true;
}

// An optional sign, digits, and optionally the locale's separator followed by
// digits. No blanks, group separators, exponents or special values: the text
// means what it shows.
bool ParseSeconds(std::string_view field, double &value)
{
    std::string plain;
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        if (field.front() == '-')
            plain += '-';
        field.remove_prefix(1);
    }
    const std::size_t integerDigits = DigitRun(field);
    if (integerDigits == 0)
        return false;
    plain += field.substr(0, integerDigits);
    field.remove_prefix(integerDigits);
    if (!field.empty()) {
        const std::string &separator = DecimalSeparator();
        if (separator.empty() || field.substr(0, separator.size()) != separator)
            return false;
        field.remove_prefix(separator.size());
        const std::size_t fractionDigits = DigitRun(field);
        if (fractionDigits == 0 || fractionDigits != field.size())
            return false;
        plain += '.';
        plain += field;
    }
    const auto [end, error] =
        std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    return error == std::errc() && end == plain.data() + plain.size();
}

// Splits "degrees[ minutes[ seconds]]" at spaces; missing fields count as zero.
bool ParseFields(std::string_view rest, int &degrees, int &minutes, double &seconds)
{
    minutes = 0;
    seconds = 0.0;
    const std::size_t firstSpace = rest.find(' ');
    if (!ParseInteger(rest.substr(0, firstSpace), degrees))
        return false;
    if (firstSpace == std::string_view::npos)
        return true;
    const std::string_view remainder = Stripped(rest.substr(firstSpace + 1));
    const std::size_t secondSpace = remainder.find(' ');
    if (!ParseInteger(remainder.substr(0, secondSpace), minutes))
        return false;
    if (secondSpace == std::string_view::npos)
        return true;
    return ParseSeconds(Stripped(remainder.substr(secondSpace + 1)), seconds);
}

std::string FormatSeconds(double seconds)
{
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, seconds, std::chars_format::fixed, 2);
    std::string text(digits, error == std::errc() ? end : digits);
    if (text.size() < 5)
        text.insert(0, 5 - text.size(), ' ');
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, DecimalSeparator());
    return text;
}
}

std::string DegToDMS(double Angle)
{
    // No degrees, minutes and seconds to show: the text says what the value is,
    // in the layout's width.
    if (!std::isfinite(Angle))
        return std::isnan(Angle) ? "         nan" : "         inf";

    // Degrees stay a double: an angle of any size keeps its own digits.
    double degrees = std::trunc(Angle);
    const double minutesWithFraction = std::fabs(Angle - degrees) * 60;
    const double wholeMinutes = std::trunc(minutesWithFraction);
    double seconds = (minutesWithFraction - wholeMinutes) * 60;
    int minutes = static_cast<int>(wholeMinutes); // 0 to 59: the fraction is below 1
    if (seconds >= SecondsCarryLimit) {
        seconds -= 60;
        ++minutes;
    }
    if (minutes == 60) {
        minutes = 0;
        degrees += degrees < 0 ? -1 : 1;
    }
    // After the carry the seconds may sit a hair below zero: they print as zero.
    if (seconds < 0)
        seconds = 0;
    // Up to 309 digits of degrees.
    char head[400];
    std::snprintf(head, sizeof head, "%3.0f %2d ", std::fabs(degrees), minutes);
    return head + FormatSeconds(seconds);
}

bool CoordinateTextReadsBack(double Angle)
{
    return std::fabs(Angle) < MaxTextDegrees;
}

bool DMSToDeg(const std::string &Text, double &Value)
{
    Value = 0;
    std::string_view rest = Stripped(Text);
    if (rest.empty())
        return false;
    double sign = 1;
    if (rest.front() == '-') {
        sign = -1;
        rest.remove_prefix(1);
    }
    int degrees = 0;
    int minutes = 0;
    double seconds = 0;
    if (!ParseFields(rest, degrees, minutes, seconds))
        return false;
    Value = sign * ((degrees + minutes / 60.0) + seconds / 3600.0);
    return true;
}

std::string SignedCoordinateText(double Angle)
{
    if (Angle >= 0)
        return DegToDMS(Angle);
    const std::string magnitude = DegToDMS(-Angle);
    return "-" + magnitude.substr(magnitude.find_first_not_of(' '));
}
