// The DMS texts: any text is read without fault and gives a finite angle or
// nothing; what is read and written again reads back; any angle is written
// in the layout and its coordinate text reads back as the same angle, or not
// at all (never with the other sign or another size).

#include "Check.h"

#include "solar/SolarPosition.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Half of the last printed digit of the seconds, and a few units in the last
// place of the angle for the arithmetic on both ways.
double margin(double angle)
{
    return 0.005 / 3600 + 4 * std::fabs(angle) * DBL_EPSILON;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "%3d %2d %5.2f" with degrees of any width.
bool hasLayout(const std::string &text, const std::string &separator)
{
    const std::size_t tail = 6 + separator.size() + 2; // " mm ss", the separator, "hh"
    if (text.size() < 3 + tail)
        return false;
    const std::string head = text.substr(0, text.size() - tail);
    const std::size_t firstDigit = head.find_first_not_of(' ');
    if (firstDigit == std::string::npos || head.size() < 3)
        return false;
    for (std::size_t i = firstDigit; i < head.size(); ++i)
        if (!isDigit(head[i]))
            return false;
    const std::string rest = text.substr(head.size());
    const std::string expectedShape = " 00 00" + separator + "00";
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char shape = expectedShape[i];
        const bool leadingBlankAllowed = (i == 1 || i == 4) && rest[i] == ' ';
        if (shape == '0' ? !(isDigit(rest[i]) || leadingBlankAllowed) : rest[i] != shape)
            return false;
    }
    return true;
}

void checkAngle(double angle)
{
    const std::string &separator = DecimalSeparator();
    const std::string text = DegToDMS(angle);
    if (!std::isfinite(angle)) {
        FUZZ_CHECK(text == (std::isnan(angle) ? "         nan" : "         inf"));
    } else {
        FUZZ_CHECK(hasLayout(text, separator));
        FUZZ_CHECK(text == DegToDMS(-angle));
    }

    const std::string signedText = SignedCoordinateText(angle);
    double back = 99;
    const bool readsBack = DMSToDeg(signedText, back);
    FUZZ_CHECK(readsBack == CoordinateTextReadsBack(angle));
    if (readsBack) {
        FUZZ_CHECK(std::fabs(back - angle) <= margin(angle));
        double magnitude = -1;
        FUZZ_CHECK(DMSToDeg(text, magnitude));
        FUZZ_CHECK(std::fabs(magnitude - std::fabs(angle)) <= margin(angle));
    } else {
        FUZZ_CHECK(back == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the user's decimal separator.
    static const char *const separators[] = {".", ",", "\xD9\xAB"}; // U+066B, the Arabic one
    SetDecimalSeparator(separators[data[0] % 3]);
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);

    double value = 99;
    if (DMSToDeg(text, value)) {
        FUZZ_CHECK(std::isfinite(value));
        checkAngle(value);
    } else {
        FUZZ_CHECK(value == 0);
    }

    // The same bytes as an angle: any double, the absurd ones included.
    if (text.size() >= sizeof(double)) {
        double angle = 0;
        std::memcpy(&angle, text.data(), sizeof angle);
        checkAngle(angle);
    }
    return 0;
}
