#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// The command line of the game and of the driver.
struct Options {
    /// When empty, the game takes the user's own data folder and the driver a temporary one.
    std::filesystem::path dataDir;
    /// settings.json in the data folder, if there is one, when empty.
    std::filesystem::path settingsFile;
    /// HOST[:PORT]. When empty the settings decide, and by default everything runs in the process.
    std::string server;
    int width = 1280;
    int height = 720;
    int scene = 0;
    std::optional<std::uint64_t> seed;
    bool verbose = false;
};

/// Exits the program after --help, and with a message that names a bad option.
Options ParseOptions(int argc, char** argv, const std::string& description);

}  // namespace app
