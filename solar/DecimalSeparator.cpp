/*
 * Holds one process-wide separator, "." until SetDecimalSeparator replaces it; the returned
 * reference sees later changes.
 */
#include "SolarPosition.h"

namespace {
std::string &StoredSeparator()
{
    static std::string separator = ".";
    return separator;
}
}

void SetDecimalSeparator(const std::string &Separator)
{
    StoredSeparator() = Separator;
}

const std::string &DecimalSeparator()
{
    return StoredSeparator();
}
