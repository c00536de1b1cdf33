// The geocoding answer reader: any body is read without fault, or refused
// with the program's own error; a place found has finite coordinates that the
// coordinate edits can hold and read back with their sign.

#include "Check.h"

#include "app/AppError.h"
#include "astro/GeocodingClient.h"
#include "solar/SolarPosition.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace {

void checkWritable(double angle)
{
    FUZZ_CHECK(std::isfinite(angle));
    FUZZ_CHECK(CoordinateTextReadsBack(angle));
    double back = 0;
    FUZZ_CHECK(DMSToDeg(SignedCoordinateText(angle), back));
    FUZZ_CHECK(std::fabs(back - angle) <= 0.005 / 3600 + 4 * std::fabs(angle) * DBL_EPSILON);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const GeocodeAnswer answer = ReadGeocodeAnswer(body);
        if (answer.kind == GeocodeAnswer::Found) {
            checkWritable(answer.latitude);
            checkWritable(answer.longitude);
        } else {
            FUZZ_CHECK(answer.address.isEmpty() && answer.latitude == 0 && answer.longitude == 0);
        }
        // Two characters or less of text leave everything as it was.
        if (QString::fromUtf8(body).size() <= 2)
            FUZZ_CHECK(answer.kind == GeocodeAnswer::Unchanged);
    } catch (const AppError &) {
        // A malformed answer: the search box says the service is unavailable.
    }
    return 0;
}
