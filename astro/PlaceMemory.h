#pragma once

#include "astro/RememberedPlace.h"

#include <optional>

class IniFile;

// Keeps the user data file's "Astro" section in step with the calculations:
// written when the calculated place changes, never when nothing did.
class PlaceMemory
{
public:
    // The place to start at: the file's, or nothing when it has none.
    std::optional<RememberedPlace> Start(const IniFile &ini);

    // After a calculation and its place answer. Without a remembered place the
    // window's starting place is not written, so a new user's folder stays
    // empty. A place whose name could not be found keeps the name it had, as
    // long as it is the same place. True when the file was written.
    bool Calculated(IniFile &ini, RememberedPlace place);

private:
    std::optional<RememberedPlace> m_last;
};

// The name a search-box text gives a place: none for the service's and the
// coordinates' messages.
QString PlaceName(const QString &searchText);
