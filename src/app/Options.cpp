/*
 * Turns the command line into an Options value. The options are bound to their fields, so whatever
 * is not given keeps the default from the struct. Only the size goes through a check of its own,
 * which takes two sides from one text.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "engine/core/Application.h"
#include "engine/core/Text.h"

namespace app {
namespace {

void ReadSize(const std::string& text, Options& options) {
    constexpr int smallest = 160;
    constexpr int largest = 8192;
    const auto sides = engine::Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // A wrong number of parts and a part that is no number both become 0, which the range
        // check then rejects: 1280 alone fails, and so does 100x720, as 100 is below 160.
        const int pixels = sides.size() == 2 ? engine::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < smallest || pixels > largest) {
            throw CLI::ValidationError("--size", fmt::format("expected WxH, each {} to {}", smallest, largest));
        }
        return pixels;
    };
    options.width = side(0);
    options.height = side(1);
}

}  // namespace

Options ParseOptions(int argc, char** argv, const std::string& description) {
    Options options;
    CLI::App parser(description);
    parser.set_version_flag("--version", engine::Application::Version());
    parser.add_option("--data-dir", options.dataDir, "Where preferences and local documents are kept")
        ->type_name("DIR");
    parser.add_option("--settings", options.settingsFile, "The settings file")->type_name("FILE");
    parser.add_option("--server", options.server, "Play through this orvela-server")->type_name("HOST[:PORT]");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, options); }, "The screen's size")
        ->type_name("WxH");
    parser.add_option("--scene", options.scene, "The scene to open first")->type_name("N");
    parser.add_option("--seed", options.seed, "The seed of all chance in the game")->type_name("N");
    parser.add_flag("--verbose", options.verbose, "Show the game's debug log");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests arrive here too, as CLI11 throws for them; exit() prints the
        // text and returns the status.
        std::exit(parser.exit(error));
    }
    return options;
}

}  // namespace app
