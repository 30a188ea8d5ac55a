#pragma once

#include <string_view>

#include "services/Value.h"

namespace services {

/// Usage statistics. Both loggers append to one size-bounded JSON-lines file in the data folder and send nothing.
class Analytics {
public:
    /// A usage event: `Analytics::Event("playerProgress", {{"newsStart", 1}})`.
    static void Event(std::string_view name, const Table& values = {});
    /// A hosted usage event, such as the name of a button.
    static void HostedEvent(std::string_view name);
    /// The hosted logger's standard event for a sign-in.
    static void HostedLogin() { HostedEvent("login"); }
};

}  // namespace services
