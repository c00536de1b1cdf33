#pragma once

#include <QString>

#include <optional>

class IniFile;

// The place the sun was last calculated for, kept in the user data file's
// section "Astro" so that the next start (and any other program reading the
// file) begins there.
struct RememberedPlace
{
    double latitude = 0;  // signed decimal degrees, north positive
    double longitude = 0; // signed decimal degrees, east positive
    QString timeZone;     // the time-zone entry, exactly as listed
    bool summerTimeByHand = false;
    int summerTime = 0; // hours, the value in force
    QString place;      // the place name shown, empty when none is known

    // The window's own starting values: Bucharest.
    static RememberedPlace Defaults();

    // Nothing when the file has no "Astro" section. A value that is missing or
    // cannot be read (a number out of range, an entry not in the list) gives
    // the default for that value alone.
    static std::optional<RememberedPlace> Load(const IniFile &ini);
    // Writes the keys whose stored text differs; a refused write throws as
    // every write of the file does.
    void Save(IniFile &ini) const;

    // Equal when saving one over the other would leave the file as it is.
    bool operator==(const RememberedPlace &other) const;
    bool operator!=(const RememberedPlace &other) const { return !(*this == other); }
};
