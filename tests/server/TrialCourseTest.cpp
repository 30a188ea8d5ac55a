/*
 * Checks what the server derives from a trial's fields: the least time in which its course can be
 * sailed, and whether a result's path is one that its boat could have sailed. The shipped trials
 * and their rivals' runs show that the bound admits those runs without being slack. The later
 * tests build a small course by hand, change a few fields and compare the least time with
 * distances worked out in place. Paths made from coordinate pairs then go through PathFault, which
 * answers with an empty string or a reason.
 */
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

// A function that returns a value cannot use a fatal assertion, so a file that does not decode is
// noted as a failure and the test goes on.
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
        // Keeps the bound from being slack: with a fastest rival of 100 s, the least time has to
        // lie between 30 and 100 s.
        EXPECT_GE(shipped.leastSeconds, 0.3f * fastest) << id;
    }
    // The loop ends at the first missing number, so without this count a gap or an absent folder
    // would pass unseen.
    EXPECT_EQ(trials, 15);
    fmt::print("{}", table);
}

}  // namespace

namespace {

/// A dinghy's course in 28 kn from the west, with finish lines 200 m north and 300 m east of the start.
Table Fixture(const Table& changes = {}) {
    // The lists go by position: the second finish takes the third entry of each, which puts it at
    // 300, 0. Merge replaces by key, so a change to a list has to give the whole list.
    Table trial{{"TTBoatType", "Dinghy"},  {"TTWindBaseKn", "28"},
                {"TTWindBaseDir", "270"},  {"stStrNameOb", "TTMarkYellow,TTFinishCube,TTFinishCube,TTTide"},
                {"stFlPXOb", "0,0,300,0"}, {"stFlPZOb", "10,200,0,50"},
                {"stFlSXOb", "1,1,1,1"},   {"stFlOpt2", "0,0,0,0"}};
    trial.Merge(changes);
    return trial;
}

TEST(TrialCourse, TheLeastTimeRunsThroughTheGatesInTurnToTheNearestEdgeOfAFinishLineInTheTrialsWind) {
    const auto least = [](const Table& changes) { return course::LeastSeconds(Fixture(changes)); };
    const auto at = [](float knots) { return course::speedMargin * knots; };
    const float top = services::boats::TopSpeedKn(1, 30);
    // 200 m to the nearer line on a beam reach, less its half diagonal of 14.07 m and the dinghy's 3.
    const float beamReach = (200 - 14.07f - 3) / at(top);
    EXPECT_NEAR(least({}), beamReach, 0.01f);
    EXPECT_NEAR(least({{"stFlSXOb", "1,2,1,1"}}), (200 - 28.07f - 3) / at(top), 0.01f)
        << "a wider line is reached sooner";
    EXPECT_NEAR(least({{"stFlOpt2", "0,0,0,-4"}}), (200 - 14.07f - 3) / at(top + 4), 0.01f)
        << "the tide helps as much as its strongest patch";
    EXPECT_NEAR(least({{"TTBoatType", "rib"}}), (200 - 14.07f - 72) / at(services::boats::TopSpeedKn(-1, 30)), 0.01f)
        << "a type that the game does not know leaves the player's own boat";
    EXPECT_LT(least({{"TTBoatType", "SuperYacht"}}), beamReach);

    EXPECT_NEAR(least({{"TTWindBaseKn", "6"}}), (200 - 14.07f - 3) / at(services::boats::TopSpeedKn(1, 8)), 0.01f)
        << "in light wind, and a pump of the sails";
    EXPECT_NEAR(least({{"TTWindBaseKn", "6"},
                       {"stStrNameOb", "TTMarkYellow,TTFinishCube,TTFinishCube,TTWind"},
                       {"stFlOpt2", "0,0,0,28"}}),
                beamReach, 0.01f)
        << "a wind patch as strong as its strongest";
    EXPECT_NEAR(least({{"TTWindBaseDir", "0"}}), (300 - 14.07f - 3) / at(top), 0.01f)
        << "a boat beats into the wind so slowly that the further line, on a reach, comes first";
    EXPECT_NEAR(least({{"TTWindBaseDir", "90"}}), beamReach, 0.01f) << "and reaches as fast on either side";

    // A gate 100 m east of the way, 18 m wide, which the hull touches 3.5 m before its line; in a wind from astern.
    const Table gate{{"stStrNameOb", "TTFlashingGate,TTFinishCube,TTFinishCube,TTTide"},
                     {"stFlPXOb", "100,0,300,0"},
                     {"stFlPZOb", "100,200,0,50"},
                     {"TTWindBaseDir", "180"}};
    // The near end of the gate is 100 - 9 = 91 m east and halfway north, so both legs are
    // hypot(91, 100) = 135.2 m. The 3.5 m comes off once before the gate and once after it, which
    // leaves about 246.3 m.
    EXPECT_NEAR(least(gate), (2 * std::hypot(91.0f, 100.0f) - 2 * 3.5f - 14.07f - 3) / at(top), 0.02f);
    Table turned = gate;
    turned["stFlRYOb"] = "90";
    EXPECT_NEAR(least(turned),
                (std::hypot(100.0f, 91.0f) + std::hypot(100.0f, 109.0f) - 2 * 3.5f - 14.07f - 3) / at(top), 0.02f)
        << "a gate turned to lie along the way";
    const Table twoGates{{"stStrNameOb", "TTFlashingGate,TTFlashingGate,TTFinishCube,TTFinishCube"},
                         {"stFlPXOb", "0,0,0,300"},
                         {"stFlPZOb", "150,50,200,0"},
                         {"TTWindBaseDir", "180"}};
    // In course order the boat sails 150 m out, 100 back and 150 on, 400 in all against 200 with
    // the gates in line. Asking for 150 of that difference leaves room for the lengths taken off.
    EXPECT_GT(least(twoGates), least({{"stStrNameOb", "TTFlashingGate,TTFlashingGate,TTFinishCube,TTFinishCube"},
                                      {"stFlPXOb", "0,0,0,300"},
                                      {"stFlPZOb", "50,150,200,0"},
                                      {"TTWindBaseDir", "180"}}) +
                                   150 / at(top))
        << "the gates in the order of the course";

    EXPECT_EQ(least({{"stStrNameOb", "TTMarkYellow,del,TTWind,TTTide"}}), 0) << "no finish, no bound";
    // The finish is 5 m away, less than the 17.07 m taken off, and the result stops at 0 instead
    // of going negative.
    EXPECT_EQ(least({{"stFlPZOb", "10,5,0,50"}}), 0) << "a finish at the start";
    // The x and the gap both read as 0, and so does the missing third entry of the second list,
    // which gives back the fixture's two finishes.
    EXPECT_NEAR(least({{"stFlPXOb", "x,,300"}, {"stFlPZOb", "10,200"}}), beamReach, 0.01f)
        << "lists read as the game reads";
}

/// A path of one sample a second along (x, z) pairs.
Table Path(std::initializer_list<std::pair<float, float>> samples) {
    std::string x, z;
    for (const auto& [px, pz] : samples) {
        x += fmt::format("{}{:.2f}", x.empty() ? "" : ",", px);
        z += fmt::format("{}{:.2f}", z.empty() ? "" : ",", pz);
    }
    return {{"PPosX", x}, {"PPosZ", z}};
}

TEST(TrialCourse, AResultsPathRunsFromTheStartToAFinishNoFasterThanTheBoat) {
    const course::Course trial = course::CourseOf(Fixture());
    // The dinghy goes 33 m a second in this wind, 39.6 m in the longest step between samples.
    ASSERT_NEAR(trial.speed * course::stepSeconds, 39.6f, 0.1f);
    // Steps of 35 m stay under 39.6 and the jump of 190 does not. Samples beyond the result's
    // seconds are ignored, so the run that strays to 900 still passes. A path that stops early
    // passes if the time left can cover the rest: 30 s with 105 m sailed is enough, 2.5 s with 70
    // m is not. Unlike the course's lists, a path with a word in it is refused, not read as 0.
    const struct {
        const char* what;
        float seconds;
        Table path;
        std::string fault;
    } cases[] = {
        {"straight to the line", 6, Path({{0, 0}, {0, 0}, {0, 35}, {0, 70}, {0, 105}, {0, 140}, {0, 175}, {0, 195}}),
         ""},
        {"from a rival's place", 6, Path({{-17, 3}, {-17, 3}, {-14, 38}, {-10, 73}, {-6, 108}, {-2, 143}, {0, 178}}),
         ""},
        {"a run wound back keeps samples past its finish", 6,
         Path({{0, 0}, {0, 0}, {0, 35}, {0, 70}, {0, 105}, {0, 140}, {0, 175}, {0, 195}, {400, 400}, {900, 0}}), ""},
        {"a run wound forward has fewer samples than seconds", 30, Path({{0, 0}, {0, 35}, {0, 70}, {0, 105}}), ""},
        {"in one jump", 6, Path({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 190}, {0, 195}}),
         "a result's path goes no faster than the fastest boat of this trial's type would sail"},
        {"from elsewhere", 30, Path({{300, 300}, {300, 300}, {200, 250}, {100, 220}, {0, 200}}),
         "a result's path begins at its trial's start"},
        {"short of the line", 2.5f, Path({{0, 0}, {0, 0}, {0, 35}, {0, 70}}),
         "a result's path ends at its trial's finish"},
        {"without a path", 30, {}, "a result holds the path that its boat sailed"},
        {"with unequal lists", 30, {{"PPosX", "0,0"}, {"PPosZ", "0"}}, "a result holds the path that its boat sailed"},
        {"with words for numbers",
         30,
         {{"PPosX", "0,x"}, {"PPosZ", "0,nan"}},
         "a result holds the path that its boat sailed"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(course::PathFault(trial, test.path, test.seconds), test.fault) << test.what;
    }
    EXPECT_EQ(
        course::PathFault(course::CourseOf(Fixture({{"stStrNameOb", "TTMarkYellow"}})), Path({{0, 0}, {0, 30}}), 30),
        "")
        << "a course without a finish asks only a start and a boat's speed";
}

}  // namespace
