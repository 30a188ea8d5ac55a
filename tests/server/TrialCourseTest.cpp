#include "server/TrialCourse.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Files.h"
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

TEST(TrialCourse, EveryShippedTrialTakesItsRecordedRunsByFar) {
    int trials = 0;
    for (int trial = 1; std::filesystem::exists(engine::AssetPath("data/TTIdent/" + std::to_string(trial) + ".json"));
         ++trial, ++trials) {
        const std::string id = std::to_string(trial);
        const float least = course::LeastSeconds(Shipped("TTIdent/" + id));
        float fastest = 1e9f;
        for (int rival = 1; rival <= 3; ++rival) {
            fastest = std::min(fastest, Shipped("TTPaths/" + id + "_" + std::to_string(rival)).Float("Secs_Fl"));
        }
        EXPECT_GT(least, 0) << id;
        EXPECT_LT(least, fastest / 4) << id;
    }
    EXPECT_EQ(trials, 15);
}

TEST(TrialCourse, TheLeastTimeRunsToTheNearestEdgeOfAFinishLine) {
    const auto least = [](Table changes) {
        Table trial{{"TTBoatType", "Dinghy"},  {"stStrNameOb", "TTMarkYellow,TTFinishCube,TTFinishCube,TTTide"},
                    {"stFlPXOb", "0,0,300,0"}, {"stFlPZOb", "10,200,0,50"},
                    {"stFlSXOb", "1,1,1,1"},   {"stFlOpt2", "0,0,0,0"}};
        trial.Merge(changes);
        return course::LeastSeconds(trial);
    };
    // 200 m to the nearer line, less its half diagonal of 14.07 m and the dinghy's 3.
    const float dinghy = (200 - 14.07f - 3) / (course::speedMargin * 29);
    EXPECT_NEAR(least({}), dinghy, 0.01f);
    EXPECT_NEAR(least({{"stFlSXOb", "1,2,1,1"}}), (200 - 28.07f - 3) / (course::speedMargin * 29), 0.01f)
        << "a wider line is reached sooner";
    EXPECT_NEAR(least({{"stFlOpt2", "0,0,0,-4"}}), (200 - 14.07f - 3) / (course::speedMargin * 33), 0.01f)
        << "the tide helps as much as its strongest patch";
    EXPECT_NEAR(least({{"TTBoatType", "rib"}}), (200 - 14.07f - 72) / (course::speedMargin * 54), 0.01f)
        << "a type that the game does not know leaves the player's own boat";
    EXPECT_LT(least({{"TTBoatType", "SuperYacht"}}), dinghy);
    EXPECT_EQ(least({{"stStrNameOb", "TTMarkYellow,del,TTWind,TTTide"}}), 0) << "no finish, no bound";
    EXPECT_EQ(least({{"stFlPZOb", "10,5,0,50"}}), 0) << "a finish at the start";
    EXPECT_NEAR(least({{"stFlPXOb", "x,,300"}, {"stFlPZOb", "10,200"}}), dinghy, 0.01f)
        << "lists read as the game reads";
}

}  // namespace
