#include "astro/BrahmaMuhurta.h"

#include "astro/ClockText.h"

#include <cmath>

namespace {

// A sunrise soon after midnight puts the start on the evening before; the
// clock text of a negative hour would read it forwards.
QString clockBefore(double sunrise, double hours)
{
    double start = sunrise - hours;
    if (std::isfinite(start) && start < 0)
        start += 24 * std::ceil(-start / 24);
    return ClockText(start);
}

} // namespace

QString BrahmaMuhurtaText(const TSunPos &sunPos)
{
    const bool rises = sunPos.errmsg.empty();
    const double sunrise = sunPos.sunrise;
    const QString from = rises ? clockBefore(sunrise, 96 / 60.0) : NoClockText;
    const QString to = rises ? clockBefore(sunrise, 48 / 60.0) : NoClockText;
    return QStringLiteral("Brahma muhurta: ") + from + QStringLiteral(" – ") + to;
}
