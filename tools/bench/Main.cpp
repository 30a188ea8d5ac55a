/*
 * Runs the benchmark named on the command line and prints the table it returns as one JSON object.
 * Printing waits until the case has returned, so a case that throws leaves no figures: its message
 * goes to the log and the exit code is 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <map>

#include "bench/Cases.h"
#include "engine/core/Log.h"
#include "services/documents/DocumentJson.h"

// The samples come by value because nth_element reorders them. The fraction must lie from 0 to 1,
// and a half rounds up: four samples at 0.5 give 1.5, so index 2, the third smallest.
double bench::Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) throw std::runtime_error("nothing was measured");
    const auto rank = samples.begin() + std::lround(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), rank, samples.end());
    return *rank;
}

int main(int argc, char** argv) {
    double seconds = 600;
    bool calm = false;
    // The stranger's case captures by reference, since the options are parsed after this map is
    // built.
    const std::map<std::string, std::function<services::Table()>> cases{
        {"sim", bench::Sim},
        {"frame", bench::Frame},
        {"rooms", bench::Rooms},
        {"documents", bench::Documents},
        {"greedy", bench::Greedy},
        {"marks", bench::Marks},
        {"upgrade-sqlite", bench::UpgradeSqlite},
        {"upgrade-postgres", bench::UpgradePostgres},
        {"stranger", [&] { return bench::SpoiledRaces(seconds, calm); }},
    };

    std::string name;
    CLI::App parser("Measures one case and prints its figures as a JSON object");
    parser.add_option("case", name, "What to measure")->required()->check(CLI::IsMember(cases));
    parser.add_option("--seconds", seconds, "How long the stranger spoils the races")->check(CLI::PositiveNumber);
    parser.add_flag("--calm", calm, "The stranger only sits in the room, for figures to compare");
    CLI11_PARSE(parser, argc, argv);

    try {
        fmt::print("{}\n", services::json::Encode(cases.at(name)()));
        return 0;
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return 1;
    }
}
