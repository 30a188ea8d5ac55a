/*
 * Converts a boat's path between samples and parallel comma-separated lists, one for each
 * coordinate or angle. Writing makes x and z relative to the spawn point, and reading leaves them
 * so. The attitude offset is added only on reading, so a path that is read and written again does
 * not give the same strings.
 */
#include "timetrial/formats/TrialPath.h"

#include <algorithm>
#include <span>

#include "timetrial/formats/ListText.h"

namespace Kestrane::sail {

namespace {

constexpr std::pair<const char*, float PathSample::*> attitudeLists[] = {
    {"HrX", &PathSample::pitch},
    {"HrZ", &PathSample::heel},
    {"MsA", &PathSample::boom},
    {"ApA", &PathSample::apparentWind},
};

}  // namespace

services::Table WritePathStrings(const TrialPath& recording, engine::Vec3 spawn) {
    const std::span rows(recording.data(), std::min(recording.size(), maxRowsToSave));
    services::Table strings{
        {"PPosX", JoinList(rows, [&](const PathSample& row) { return MetresText(row.position.x - spawn.x); })},
        {"PPosY", JoinList(rows, [](const PathSample& row) { return MetresText(row.position.y); })},
        {"PPosZ", JoinList(rows, [&](const PathSample& row) { return MetresText(row.position.z - spawn.z); })},
        {"PRotY", JoinList(rows, [](const PathSample& row) { return DegreesText(row.heading); })},
    };
    for (const auto& list : attitudeLists) {
        strings[list.first] = JoinList(rows, [&](const PathSample& row) { return DegreesText(row.*list.second); });
    }
    return strings;
}

TrialPath ReadPathStrings(const services::Table& record) {
    const std::vector<float> x = ReadNumberList(record.Text("PPosX"));
    const auto read = [&](const char* key) {
        std::vector<float> list = ReadNumberList(record.Text(key));
        // Filled up to the length of x, as an empty list would otherwise cut the whole path to
        // nothing below.
        if (list.empty()) list.resize(x.size());
        return list;
    };

    const std::vector<float> y = read("PPosY"), z = read("PPosZ"), heading = read("PRotY");
    TrialPath path(std::min({x.size(), y.size(), z.size(), heading.size()}));
    for (std::size_t i = 0; i < path.size(); ++i) path[i] = {.position = {x[i], y[i], z[i]}, .heading = heading[i]};

    for (const auto& [key, angle] : attitudeLists) {
        const std::vector<float> list = read(key);
        for (std::size_t i = 0; i < path.size(); ++i) {
            // A stored 350 becomes 90 and a stored 10 becomes 110, so they lie 20 apart. The list
            // can be empty only if x is too, and then the path has no samples and this line is not
            // reached.
            path[i].*angle = engine::WrapDegrees(list[std::min(i, list.size() - 1)] + attitudeOffset);
        }
    }
    return path;
}

}  // namespace Kestrane::sail
