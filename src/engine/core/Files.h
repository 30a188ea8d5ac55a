#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file, readable by its user alone. A kill or power cut at any moment leaves the old or the new
/// contents. Returns false, with the old contents in place, when it cannot.
bool WriteFileDurably(const std::filesystem::path& file, std::string_view contents);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// A file or folder that ships with the game, such as "data" or "fonts/Inter-Regular.otf".
std::filesystem::path AssetPath(std::string_view relative);

}  // namespace engine
