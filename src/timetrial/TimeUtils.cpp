/*
 * Turns the engine's clock into Unix seconds or, through LocalNow, into the local weekday, time
 * and date.
 */
#include "timetrial/TimeUtils.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <ctime>

#include "engine/core/Time.h"

namespace Kestrane::sail {
namespace {

std::tm LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time::Date());
    std::tm local{};
    // Fills the caller's own struct, where localtime would return a shared buffer.
    localtime_r(&now, &local);
    return local;
}

}  // namespace

int TimeUtils::GetUnixTime() {
    return static_cast<int>(std::chrono::floor<std::chrono::seconds>(engine::Time::Date().time_since_epoch()).count());
}

int TimeUtils::GetCurrentDayNumber() {
    return LocalNow().tm_wday;
}

std::string TimeUtils::GetCurrentDayName() {
    // In the order of tm_wday, which indexes it.
    constexpr std::array names{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return names[GetCurrentDayNumber()];
}

std::string TimeUtils::GetCurrentTime() {
    const std::tm now = LocalNow();
    return fmt::format("{:02}:{:02}", now.tm_hour, now.tm_min);
}

TimeUtils::Day TimeUtils::Today() {
    const std::tm now = LocalNow();
    // tm_year counts from 1900 and tm_yday from 0: 1 February 2024 is held as 124 and 31, and
    // gives 2024 and 32.
    return {.year = 1900 + now.tm_year, .dayOfYear = now.tm_yday + 1};
}

}  // namespace Kestrane::sail
