/*
 * Filters lines by a shared atomic threshold, then hands the shown ones to an spdlog logger and an
 * optional listener. Both live in one object, built on first use, whose mutex keeps lines from
 * different threads whole and in the same order in both places.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <mutex>

namespace engine::Log {
namespace {

std::atomic<Level> lowest = Level::Info;

struct Output {
    Output() {
        // The logger's own threshold starts at info and would drop debug lines that Shows has let
        // through.
        logger.set_level(spdlog::level::debug);
        logger.set_pattern("%H:%M:%S %l: %v");
    }

    // Guards the single-threaded sink and the listener. It is held while the listener runs, so a
    // listener must not write a shown line itself.
    std::mutex mutex;
    spdlog::logger logger{"orvela", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
};

Output& TheOutput() {
    static Output output;
    return output;
}

}  // namespace

void SetLevel(Level lowestShown) {
    lowest = lowestShown;
}

bool Shows(Level level) {
    return level >= lowest;
}

void Write(Level level, std::string_view line) {
    // Indexed by Level, so the order must match that enum.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    if (!Shows(level)) return;
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.logger.log(levels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
    if (output.listener) output.listener(level, line);
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().listener = std::move(listener);
}

}  // namespace engine::Log
