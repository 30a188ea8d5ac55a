#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Kestrane::sail {

struct UsageValue {
    std::string name;
    std::variant<int, float, std::string> value;
};

/// Sends a usage event, except in developer mode: `SendUsageEvent("playerLeft", {{"harbourLeft", 1}})`.
void SendUsageEvent(std::string_view name, std::initializer_list<UsageValue> values);

/// Sends a bare name to the hosted analytics once the database client is ready, except in developer mode.
void SendHostedUsageEvent(std::string_view name);

}  // namespace Kestrane::sail
