#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>

#include "bench/Cases.h"
#include "engine/core/Log.h"
#include "services/documents/DocumentJson.h"

double bench::Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) throw std::runtime_error("nothing was measured");
    const auto rank = samples.begin() + std::lround(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), rank, samples.end());
    return *rank;
}

int main(int argc, char** argv) {
    const std::map<std::string, services::Table (*)()> cases{
        {"sim", bench::Sim},
        {"frame", bench::Frame},
        {"rooms", bench::Rooms},
        {"documents", bench::Documents},
        {"greedy", bench::Greedy},
        {"marks", bench::Marks},
        {"upgrade-sqlite", bench::UpgradeSqlite},
        {"upgrade-postgres", bench::UpgradePostgres},
    };

    std::string name;
    CLI::App parser("Measures one case and prints its figures as a JSON object");
    parser.add_option("case", name, "What to measure")->required()->check(CLI::IsMember(cases));
    CLI11_PARSE(parser, argc, argv);

    try {
        fmt::print("{}\n", services::json::Encode(cases.at(name)()));
        return 0;
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return 1;
    }
}
