#pragma once

#include <string>

namespace Kestrane::sail {

/// Readings of the device clock.
class TimeUtils {
public:
    TimeUtils() = delete;

    /// Whole seconds since 1970-01-01 00:00 UTC.
    static int GetUnixTime();
    /// The local day of the week, 0 for Sunday to 6 for Saturday.
    static int GetCurrentDayNumber();
    static std::string GetCurrentDayName();
    /// Local time as "HH:mm".
    static std::string GetCurrentTime();

    struct Day {
        int year = 0;
        int dayOfYear = 0;  // 1 is the first of January
    };
    /// The local date.
    static Day Today();
};

}  // namespace Kestrane::sail
