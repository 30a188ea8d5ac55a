/*
 * Feeds standard input to one Driver line by line, so each command meets the game as the earlier
 * ones left it; the first exception ends the run with exit code 1.
 */
#include <iostream>

#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/core/Log.h"
#include "engine/core/TempFolder.h"

int main(int argc, char** argv) {
    app::Options options =
        app::ParseOptions(argc, argv, "Plays Orvela without a window, from a script on standard input.");
    std::string line;
    int lineNumber = 0;
    try {
        // Declared before the driver, so it is destroyed after the game that uses the folder.
        std::optional<engine::TempFolder> scratch;
        if (options.dataDir.empty()) options.dataDir = scratch.emplace().Path();
        drive::Driver driver(options);
        while (std::getline(std::cin, line)) {
            ++lineNumber;
            drive::RunLine(driver, line, std::cout);
        }
    } catch (const std::exception& error) {
        const std::string where = lineNumber > 0 ? fmt::format("line {} ({}): ", lineNumber, line) : "";
        engine::Log::Error("{}{}", where, error.what());
        return 1;
    }
}
