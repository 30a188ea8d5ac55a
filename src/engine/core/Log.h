#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// Lines on standard error. Debug lines are off unless asked for, and then cost no formatting. Safe on any thread.
namespace engine::Log {

enum class Level { Debug, Info, Warning, Error };

void SetLevel(Level lowestShown);
bool Shows(Level level);
void Write(Level level, std::string_view line);

/// Also hands every shown line to `listener`; an empty one ends that.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (Shows(Level::Debug)) Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
