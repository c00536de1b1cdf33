#pragma once

#include <QTime>

class IniFile;

// The daily reminder's settings, kept in the user data file's section
// "Reminder" under keys other programs may set as well: Enabled (0/1),
// At (sunrise or clock), Minutes (signed minutes from sunrise) and
// Clock (HH:MM, 24-hour).
struct ReminderSettings
{
    enum class At { Sunrise, Clock };

    bool enabled = false;
    At at = At::Sunrise;
    // Brahma muhurta begins 96 minutes before sunrise.
    int minutes = -96;
    QTime clock = QTime(5, 0);

    // Half a day either side of the sunrise.
    static constexpr int largestMinutes = 720;

    // A missing value, or one that cannot be read, gives its default alone.
    static ReminderSettings Load(const IniFile &ini);
    // Writes the keys whose stored value differs; a refused write throws as
    // every write of the file does.
    void Save(IniFile &ini) const;

    bool operator==(const ReminderSettings &other) const
    {
        return enabled == other.enabled && at == other.at && minutes == other.minutes && clock == other.clock;
    }
    bool operator!=(const ReminderSettings &other) const { return !(*this == other); }
};
