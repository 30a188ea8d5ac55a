#include "server/TrialCourse.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Files.h"
#include "services/BoatSpeeds.h"
#include "services/documents/DocumentJson.h"

namespace {

using services::Table;
namespace course = server::course;

Table Shipped(const std::string& document) {
    std::ostringstream text;
    text << std::ifstream(engine::AssetPath("data/" + document + ".json")).rdbuf();
    Table fields;
    EXPECT_TRUE(services::json::Decode(text.str(), fields).Ok()) << document;
    return fields;
}

TEST(TrialCourse, EveryShippedTrialTakesItsRivalsAndNothingFarFaster) {
    int trials = 0;
    std::string table = "trial  least s  fastest rival s  ratio\n";
    for (int trial = 1; std::filesystem::exists(engine::AssetPath("data/TTIdent/" + std::to_string(trial) + ".json"));
         ++trial, ++trials) {
        const std::string id = std::to_string(trial);
        const course::Course shipped = course::CourseOf(Shipped("TTIdent/" + id));
        float fastest = 1e9f;
        for (int rival = 1; rival <= 3; ++rival) {
            const Table run = Shipped("TTPaths/" + id + "_" + std::to_string(rival));
            const float seconds = run.Float("Secs_Fl");
            fastest = std::min(fastest, seconds);
            EXPECT_GE(seconds, shipped.leastSeconds) << id << "_" << rival;
            EXPECT_EQ(course::PathFault(shipped, run, seconds), "") << id << "_" << rival;
        }
        table += fmt::format("{:5}  {:7.2f}  {:15.1f}  {:5.3f}\n", id, shipped.leastSeconds, fastest,
                             shipped.leastSeconds / fastest);
        EXPECT_GE(shipped.leastSeconds, 0.3f * fastest) << id;
    }
    EXPECT_EQ(trials, 15);
    fmt::print("{}", table);
}

}  // namespace
