/*
 * Checks the round trip of a race through a room's table: MakeRoomTable turns a NextRace into keys
 * and values, and ReadRoomTable rebuilds the race with its base wind or refuses the table as a
 * whole. Several tests take the table of one sound race, change an entry and look at the verdict,
 * and some also want a single warning that names the key. The last two draw random races from
 * EnviromentWindEtc and ask the room's rights when a table amounts to a complete race.
 */
#include "sailing/environment/RaceSettings.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "sailing/environment/EnviromentWindEtc.h"
#include "services/Value.h"
#include "services/rooms/RoomRights.h"
#include "support/basics/EngineTest.h"
#include "support/basics/LogCapture.h"

namespace Kestrane::sail {
namespace {

using services::Table;
using services::Value;
using testing::AllOf, testing::Ge, testing::Le;

class RaceSettings : public support::EngineTest {
protected:
    /// A race that the options could have made.
    static NextRace Sound() {
        NextRace race{._raceBaseNumber = 5, ._baseWindDir = 40, ._baseTide = -1, ._islandTRLong = true};
        race._gustTimeToNextMin = 20, race._gustTimeToNextMax = 30;
        race._gustSizeDepthDivMax = 3;
        return race;
    }
    /// Published at network time 12, and read 2 s later, as the set-up does.
    static Table Published() { return MakeRoomTable(Sound(), 12, true); }
    static constexpr double readAt = 14;

    // Gathers warnings from one read to the next, so a test that expects exactly one has to clear
    // it before the read.
    support::LogCapture log;
};

TEST_F(RaceSettings, APublishedRaceReadsBack) {
    const Table table = Published();
    // The count includes islandTRLong, which a reader can do without; the last test finds RaceKeys
    // one shorter.
    EXPECT_EQ(table.size(), 53U);
    const auto read = ReadRoomTable(table, readAt);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->race.raceBaseNumber, 5);
    // The gun is set 30 s after publishing, 12 + 30 = 42, and reading at 14 does not shift it.
    EXPECT_EQ(read->race.raceStartTime, 42);
    EXPECT_EQ(read->race.baseWindDir, 40);
    EXPECT_EQ(read->race.baseTide, -1);
    EXPECT_TRUE(read->race.islandTRLong);
    EXPECT_TRUE(read->learnGraphics);
    EXPECT_EQ(read->baseWind.myEnviroStr, "5");
    EXPECT_EQ(read->baseWind.windDirectionBase, 40);
}

TEST_F(RaceSettings, TheGunOfARoomOpenForMonthsOrYearsKeepsItsCountDown) {
    for (const double now : {12.25, 1.0e7 + 0.3, 1.7e7 + 0.6, 3.2e7 + 0.9, 4.0e8 + 0.1}) {
        const auto read = ReadRoomTable(MakeRoomTable(Sound(), now, false), now + 2);
        // The gun may be rounded up but not down, or the count-down would fall short of 30 s. At
        // 4.0e8 neighbouring floats lie 32 apart, within the 50 s that now / 8e6 allows; at 12.25
        // the floor of 0.01 applies.
        ASSERT_TRUE(read) << now;
        // A float is as fine as one part in 2^23 of itself.
        EXPECT_THAT(read->race.raceStartTime, AllOf(Ge(now + 30), Le(now + 30 + std::max(0.01, now / 8e6)))) << now;
    }
}

TEST_F(RaceSettings, AnyOneBadKeySpoilsTheTable) {
    // Whatever kind of value a key normally holds, all five of these must be refused for it. 1e30f
    // is finite, so a test for NaN and infinity would not be enough.
    const Value spoilers[] = {Value(), Table(), std::numeric_limits<float>::quiet_NaN(), 1e30f,
                              Vec3(std::numeric_limits<float>::infinity())};
    const Table sound = Published();
    for (const auto& entry : sound) {
        for (const Value& spoiler : spoilers) {
            // A fresh copy for each spoiler keeps the table bad in one key at a time, so the
            // warning can be pinned on that key.
            Table table = sound;
            table[entry.first] = spoiler;
            log.warnings.clear();
            EXPECT_FALSE(ReadRoomTable(table, readAt)) << entry.first;
            EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr(entry.first)));
        }
    }
    // Being a small whole number is not enough for windType: these three values are refused too.
    for (const int windType : {-1, 2, 4}) {
        Table table = sound;
        table["windType"] = windType;
        EXPECT_FALSE(ReadRoomTable(table, readAt)) << windType;
    }
}

TEST_F(RaceSettings, AValueThatTheRaceOptionsCannotPublishSpoilsTheTable) {
    // Each row pairs the last value that must be accepted with one that must not. A key with two
    // rows is held at both ends: windDir takes 0 and 359 but neither -1 nor 359.5, and windSpeed
    // runs from 2 to 25.
    const struct {
        const char* key;
        float furthest;  // that the options publish
        float beyond;
    } cases[] = {
        {"windDir", 359, 359.5f},
        {"windDir", 0, -1},
        {"windSpeed", 25, 26},
        {"windSpeed", 2, 1},
        {"tide", -3, 1e6f},
        {"courseAngle", -90, -91},
        {"startAngle", 60, 61},
        {"courseSize", 5, 6},
        {"courseSize", 0.2f, 0},
        {"flickSecsMin", 0, -1},
        {"flickSecsMax", 10, 1e7f},
        {"flickSpeedMax", 6, 1e7f},
        {"flickDirMax", 10, 11},
        {"gustSpeedMax", 40, 41},
        {"gustSizeDepthDivMin", 0.5f, 0},
        {"gustTimeToNextMin", 5, 0.01f},
        {"gustLifetimeMax", 120, 1e6f},
        {"gustOffUpMax", 300, 301},
        {"gustEdgeDegMax", 45, 90},
        {"gustDirMin", -60, -180},
    };
    for (const auto& [key, furthest, beyond] : cases) {
        SCOPED_TRACE(key);
        Table table = Published();
        table[key] = furthest;
        EXPECT_TRUE(ReadRoomTable(table, readAt)) << furthest;
        // Overwrites the accepted value in the same table, so the refusal can come from nothing
        // but this key.
        table[key] = beyond;
        log.warnings.clear();
        EXPECT_FALSE(ReadRoomTable(table, readAt)) << beyond;
        EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr(key)));
    }
}

TEST_F(RaceSettings, NoGunLiesFurtherAheadThanACountDownOrAtTheRoomsBirth) {
    // Publishes and reads at the same moment, so the gun less now is exactly the wait that the
    // reader has to judge.
    const auto readsWithGun = [](float gun, double now) {
        Table table = MakeRoomTable(Sound(), now, false);
        table["raceStartTime"] = gun;
        return ReadRoomTable(table, now).has_value();
    };
    // At the later time the gun passes through a coarse float: now + 30 becomes 400000032, which
    // is 31.9 s ahead and must still be accepted. At 700 the race long gone has its gun at 100,
    // still above zero, which sets it apart from the refused gun of 0.
    for (const double now : {700.0, 4.0e8 + 0.1}) {
        SCOPED_TRACE(now);
        EXPECT_TRUE(readsWithGun(static_cast<float>(now + 30), now));
        EXPECT_TRUE(readsWithGun(static_cast<float>(now - 600), now)) << "a race long gone times out";
        EXPECT_FALSE(readsWithGun(static_cast<float>(now + 1e9), now));
        EXPECT_FALSE(readsWithGun(static_cast<float>(now + 120), now));
        EXPECT_FALSE(readsWithGun(0, now)) << "it would stop the clock that times the race out";
        EXPECT_FALSE(readsWithGun(-1e9f, now));
    }
}

TEST_F(RaceSettings, ARacesBaseWindIsTheSameButForItsDirectionAndStrength) {
    Table table = Published();
    // The table is accepted with these four odd values, yet none of them reaches the wind. It is
    // built as WindTable::Base builds it, from direction 40, speed 10 and race number 5.
    table["moveSpeed"] = 1e6f;
    table["windSize"] = Vec3{1e6f, 1, 1};
    table["windLifetime"] = 0.1f;
    table["myEnviroStr"] = "vanilla";
    const auto read = ReadRoomTable(table, readAt);
    ASSERT_TRUE(read);
    const WindTable& wind = read->baseWind;
    const WindTable usual = WindTable::Base(40, 10, "5");
    EXPECT_EQ(wind.moveSpeed, usual.moveSpeed);
    EXPECT_EQ(wind.windSize, usual.windSize);
    EXPECT_EQ(wind.windLifetime, usual.windLifetime);
    EXPECT_EQ(wind.myEnviroStr, "5");
    EXPECT_EQ(wind.windSpeedRaw, 10);
}

TEST_F(RaceSettings, OlderTablesWithoutTheLongIslandOrWithNumbersAsTextAreRead) {
    Table table = Published();
    table.Erase("islandTRLong");
    // Text is converted to a number: "1.5" gives 1.5, and "ebb" gives 0, which is a permitted
    // tide, so the table is still read. The missing islandTRLong reads as false although the race
    // was published with true.
    table["courseSize"] = "1.5";
    table["tide"] = "ebb";
    const auto read = ReadRoomTable(table, readAt);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->race.islandTRLong);
    EXPECT_EQ(read->race.courseSize, 1.5f);
    EXPECT_EQ(read->race.baseTide, 0);
}

TEST_F(RaceSettings, OnlyThreeBonusesChangeARandomRace) {
    auto& race = GameObject::Create("Scripts").AddComponent<EnviromentWindEtc>();
    const auto within = [](float low, float high) { return AllOf(Ge(low), Le(high)); };
    std::set<int> bonuses;
    // Enough draws to meet all nine bonuses: if they are equally likely, the chance of missing one
    // in 300 draws is far below one in a billion.
    for (int draw = 0; draw < 300; ++draw) {
        // Set again before each draw, so the check at the end of the loop shows that the draw
        // itself clears it.
        race._islandTL = true;
        race.CreateNewRandomRoomProperties();
        bonuses.insert(race._bonus);
        // Bonus 7 moves the wind speed, 8 the start angle and 9 the tide. With another bonus the
        // wind is exactly 6, so the strongest gust, 4 above it, is 10.
        EXPECT_THAT(race._baseWindSpeed, race._bonus == 7 ? within(8, 10) : within(6, 6));
        EXPECT_THAT(race._baseStartAngle, race._bonus == 8 ? within(20, 40) : within(-10, 10));
        EXPECT_THAT(race._baseTide, race._bonus == 9 ? within(1, 1.5f) : within(-0.5f, 0.5f));
        EXPECT_THAT(race._baseCourseAngle, within(-5, 4));
        EXPECT_EQ(race._gustSpeedMax, race._baseWindSpeed + 4);
        EXPECT_FALSE(race._islandTL);
    }
    EXPECT_THAT(bonuses, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

// The host takes a player for the race's creator once it has published all of a race, as the game does.
TEST_F(RaceSettings, ARacePublishedIsWholeToTheHostButNotAnyPartOfIt) {
    Table table = Published();
    EXPECT_TRUE(services::rights::PublishesRace(table));
    table.Erase("islandTRLong");
    EXPECT_TRUE(services::rights::PublishesRace(table)) << "as older games publish it";
    for (const services::race::RaceKey& key : services::race::RaceKeys()) {
        Table part = table;
        part.Erase(key.name);
        EXPECT_FALSE(services::rights::PublishesRace(part)) << key.name;
    }
    // Each listed key has just proved indispensable, and the equal counts show that the list
    // leaves out no published key but islandTRLong: 53 - 1 = 52.
    EXPECT_EQ(services::race::RaceKeys().size(), table.size());
}

}  // namespace
}  // namespace Kestrane::sail
