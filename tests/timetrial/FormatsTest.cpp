/*
 * Pins down the text formats in which trials are kept: number lists, recorded paths, placed
 * objects, the catalogue of trials and the ranking's lines. Most cases feed exact strings to a
 * reader or compare a writer's exact output, so a change of rounding, separator or default shows
 * up here. Damaged input is expected to give zeros or be left out, not to fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Text.h"
#include "engine/ui/RichText.h"
#include "timetrial/formats/Catalogue.h"
#include "timetrial/formats/ListText.h"
#include "timetrial/formats/TrialObject.h"
#include "timetrial/formats/TrialPath.h"

namespace Kestrane::sail {
namespace {

using engine::Vec3;
using services::Table;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

TEST(ListText, BadEntriesReadAsZeroAndKeepTheirPlace) {
    // A bad entry must still take up its place, or the later ones would shift against the other
    // lists. 1e99 is too large for a float, as 99999999999 below is for a 32-bit integer.
    EXPECT_THAT(ReadNumberList(".50,x,,NaN,inf,1e99,-.25"), ElementsAre(0.5f, 0, 0, 0, 0, 0, -0.25f));
    EXPECT_THAT(ReadIntegerList("2,2.5,99999999999,-1"), ElementsAre(2, 0, 0, -1));
    EXPECT_THAT(ReadNumberList(""), IsEmpty());
}

TEST(TrialPath, IsStoredFromTheSpawnPointInItsShortForm) {
    const TrialPath run{
        {.position = {100.5f, 0, 49.75f},
         .heading = 359.7f,
         .pitch = 0.3f,
         .heel = 350,
         .boom = -40,
         .apparentWind = 90},
        {.position = {112.3f, -0.001f, 50}, .heading = 12.5f, .heel = 8.4f, .boom = 40},
    };
    // x and z are measured from the spawn point, 100.5 - 100 giving .50 and 49.75 - 50 giving
    // -.25, but height is not: the spawn's 7 leaves no trace. Angles become whole degrees, with
    // 12.5 going up to 13 and the boom's -40 written as 320.
    const Table expected{{"PPosX", ".50,12.30"}, {"PPosY", ".00,.00"}, {"PPosZ", "-.25,.00"}, {"PRotY", "360,13"},
                         {"HrX", "0,0"},         {"HrZ", "350,8"},     {"MsA", "320,40"},     {"ApA", "90,0"}};
    EXPECT_EQ(WritePathStrings(run, {100, 7, 50}), expected);

    const TrialPath read = ReadPathStrings(expected);
    ASSERT_EQ(read.size(), 2u);
    // Apart from the heading, angles come back signed and raised by 100: heel 350 is -10 and reads
    // as 90, boom 320 is -40 and reads as 60.
    EXPECT_EQ(read[0], (PathSample{{0.5f, 0, -0.25f}, 360, 100, 90, 60, 190}));
}

TEST(TrialPath, KeepsOnlyTheFirstTenMinutes) {
    // With one sample a second, ten minutes are 600 of the 700 samples, and each list must be cut
    // alike.
    for (const auto& [key, list] : WritePathStrings(TrialPath(700), Vec3{0})) {
        EXPECT_EQ(ReadNumberList(list.ToText()).size(), 600u) << key;
    }
}

TEST(TrialPath, ListsOfUnequalLengthStayAligned) {
    const TrialPath path =
        ReadPathStrings({{"PPosX", "1,2,3,4"}, {"PPosZ", "5,oops,7"}, {"HrZ", "10,20"}, {"MsA", ""}});
    // It ends with the z list; the heel stays as it was last; what is absent or empty stands level at height 0.
    EXPECT_THAT(path,
                ElementsAre(PathSample{{1, 0, 5}, 0, 100, 110, 100, 100}, PathSample{{2, 0, 0}, 0, 100, 120, 100, 100},
                            PathSample{{3, 0, 7}, 0, 100, 120, 100, 100}));
    // Without an x list there is no path, however many z entries there are.
    EXPECT_THAT(ReadPathStrings({{"PPosZ", "1,2"}, {"HrX", "3"}}), IsEmpty());
}

// The two deleted objects, in either spelling, use up numbers 1 and 2, so the lollypop keeps
// number 3.
TEST(TrialObjects, DeletedOnesAreLeftOutButCountInTheNumbering) {
    const std::vector<TrialObject> objects{
        {.name = "TTWind", .position = {0.5f, 0, -12}, .yaw = -90, .scale = {2, 1, 0.5f}, .options = {45, 12.5f, 0, 2}},
        {.name = "del"},
        {.name = "Del"},
        {.name = "TTLollypop", .position = {3, 0, 4}},
    };
    const Table strings = WriteObjectStrings(objects);
    EXPECT_EQ(strings.size(), 13u);
    EXPECT_EQ(strings.Text("stStrNameOb"), "TTWind,TTLollypop");
    EXPECT_EQ(strings.Text("stInIOb"), "0,3");
    EXPECT_EQ(strings.Text("stFlPXOb"), ".50,3.00");
    // Scales keep the zero before the point, which positions drop.
    EXPECT_EQ(strings.Text("stFlSZOb"), "0.50,1.00");

    TrialObject wind = objects[0];
    // A yaw of -90 comes back as the same direction, 270.
    wind.yaw = 270;
    EXPECT_THAT(ReadObjectStrings(strings), ElementsAre(wind, objects[3]));
    EXPECT_EQ(WriteObjectStrings({objects[1]}).Text("stStrNameOb"), "");
}

// The names decide how many objects there are: the third z entry, 7, has no name and is dropped. A
// missing scale reads as 0, not as the 1 that a new object has.
TEST(TrialObjects, ShortAndAbsentListsReadAsZeros) {
    const auto objects = ReadObjectStrings({{"stStrNameOb", "A,B"}, {"stFlPXOb", "1"}, {"stFlPZOb", "x,6,7"}});
    EXPECT_THAT(objects, ElementsAre(TrialObject{.name = "A", .position = {1, 0, 0}, .scale = Vec3{0}},
                                     TrialObject{.name = "B", .position = {0, 0, 6}, .scale = Vec3{0}}));
    // With no names at all, the x list sets the count and each object is called "0".
    EXPECT_THAT(ReadObjectStrings({{"stFlPXOb", "1,2"}}),
                ElementsAre(Field(&TrialObject::name, "0"), Field(&TrialObject::name, "0")));
}

TEST(Catalogue, ListsWhatIsWellFormedAndHidesTheDevelopersCategory) {
    // `^` parts the entries and a backquote parts an id from its text. Entries without a backquote
    // are dropped, as is the empty one. C has no list of its own, so it stays a category but adds
    // no trials.
    const Table catalogue{{"TTDropChoices", "A`Easy^StrButDev`Dev^broken^^B`Hard^C`Missing"},
                          {"A", "1`One\\nline two^no quote^2`In the Future"},
                          {"StrButDev", "X`Secret"},
                          {"B", "3`Three^1`One again"}};
    const auto categories = ReadCategories(catalogue, false);
    EXPECT_THAT(categories,
                ElementsAre(CatalogueEntry{"A", "Easy"}, CatalogueEntry{"B", "Hard"}, CatalogueEntry{"C", "Missing"}));
    EXPECT_EQ(ReadCategories(catalogue, true).at(1).text, "Dev");

    const auto order = TrialOrder(catalogue, categories);
    // Trials follow the order of the categories, and a repeated id keeps its first text: B's "One
    // again" does not replace A's "One". The backslash and n in the stored text become a line
    // break.
    ASSERT_THAT(order, ElementsAre(CatalogueEntry{"1", "One\nline two"}, CatalogueEntry{"2", "In the Future"},
                                   CatalogueEntry{"3", "Three"}));
    EXPECT_FALSE(order[0].IsFuture());
    EXPECT_TRUE(order[1].IsFuture());
}

TEST(Ranking, ListsEachWholeNameOnce) {
    const auto result = [](const char* name, float secs) {
        return services::Document{"", {{"usr_Display", name}, {"Secs_Fl", secs}, {"UnixTimeSecs", 1614950000}}};
    };
    // Al must survive although Alice, listed before, contains that name. Alice's slower 94 and the
    // nameless result are left out, so five results make three lines.
    const auto ranking = RankResults(
        {result("Alice", 93.456f), result("Al", 93.5f), result("Alice", 94), result("", 95), result("<b>Bo", 96)});
    ASSERT_EQ(ranking.size(), 3u);
    EXPECT_EQ(ranking[0].Title(1) + ranking[0].date, "1. Alice   (93.46) 05 Mar 2021");
    EXPECT_EQ(ranking[1].Title(2), "2. Al   (93.5) ");
    // Markup typed into a name must show as plain characters and not style the line.
    EXPECT_EQ(engine::ui::PlainText(ranking[2].Title(3)), "3. <b>Bo   (96) ");
}

TEST(Ranking, ResultsRoundHalvesToTheEvenHundredth) {
    // Both inputs are exact in binary, so they are true halves: 8312.5 hundredths go down to 8312,
    // and 8337.5 go up to 8338.
    EXPECT_EQ(engine::NumberText(RoundedResult(83.125f)), "83.12");
    EXPECT_EQ(engine::NumberText(RoundedResult(83.375f)), "83.38");
}

}  // namespace
}  // namespace Kestrane::sail
