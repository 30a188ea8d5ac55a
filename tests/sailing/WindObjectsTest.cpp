/*
 * Checks how wind, tide and ripples come from objects in the scene and what is felt at a point. A
 * WindTable given to EnviromentWindEtc becomes moving or resting wind, while islands and loose
 * patches add shade, bends and streams; SampleWind and SampleTide then tell what reaches a place.
 * Wait lets the objects drift, turn and expire between two samples. Wind and islands also carry
 * the mark of the race they were made for and vanish once the environment moves on to another.
 */
#include "content/course/CourseShapes.h"
#include "content/course/CourseTemplates.h"
#include "content/course/Islands.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/environment/IslandManagerV2.h"
#include "sailing/wind/PatchSampling.h"
#include "sailing/wind/Tide.h"
#include "sailing/wind/Wavelet.h"
#include "sailing/wind/WaveletSensor.h"
#include "sailing/wind/Wind.h"
#include "sailing/wind/WindMaster.h"
#include "support/basics/EngineTest.h"

namespace Kestrane::sail {
namespace {

class WindObjects : public support::EngineTest {
protected:
    WindObjects() {
        environment.gustPrefab = content::WindTemplate();
        // Matches the myEnviroStr of the tables used below; a gust whose string differs from the
        // environment's removes itself.
        environment.myEnviroStr = "1";
    }

    /// A gust of 12 knots from the east, 100 units upwind of the origin.
    static WindTable Gust() {
        // With the wind from 90 and an offset of 100, the gust starts centred on x = 100, z = 0.
        // Its middle samples one priority above windPri, 9 against 8 at the edges.
        return {.windTypeRaw = WindType::GustCombo,
                .windDirectionBase = 90,
                .windDirectionRaw = 90,
                .windSpeedRaw = 12,
                .moveSpeed = 5,
                .windSize = {20, 1, 10},
                .spawnPositionOff = {0, 100},
                .windLifetime = 10,
                .rotateDeg = 0,
                .edgeLiftDeg = 20,
                .myEnviroStr = "1",
                .windPri = 8};
    }
    static WindSample WindAt(float x, float z) { return SampleWind({x, 30, z}); }

    static std::vector<Vec3> Ripples() {
        std::vector<Vec3> places;
        ForEachComponent<Wavelet>([&](const Wavelet& ripple) { places.push_back(ripple.Object().Position()); });
        return places;
    }
    static WaveletSensor& AddSensor(Vec3 position) {
        auto& sensor = GameObject::Create("Sensor").AddComponent<WaveletSensor>();
        sensor.Object().SetPosition(position);
        sensor.waveletPrefab = content::WaveletTemplate();
        return sensor;
    }

    EnviromentWindEtc& environment =
        GameObject::Create(std::string(scriptsObjectName)).AddComponent<EnviromentWindEtc>();
};

TEST_F(WindObjects, TheBaseWindCoversTheLargestCourseAndStaysPutUntilItExpires) {
    WindTable base = WindTable::Base(200, 7, "1");
    // A drift and a turn of 50 would carry a gust far off, but after 29 s the base wind still
    // blows from 200 at both ends of the course, so it heeds neither.
    base.moveSpeed = base.rotateDeg = 50;
    base.windLifetime = 30;
    environment.CreateWindLocally(base);
    Wait(29);
    for (const float x : {-750.0f, 0.0f, 750.0f}) {
        EXPECT_EQ(WindAt(x, x).speed, 7);
        EXPECT_EQ(WindAt(x, x).direction, 200);
    }
    // The total is now 30.5 s, past the lifetime of 30. Priority 0 is what a point without a wind
    // patch reports.
    Wait(1.5);
    EXPECT_EQ(WindAt(0, 0).priority, 0);
}

TEST_F(WindObjects, AGustFansOutAtItsEdgesAndDriftsDownwind) {
    environment.CreateWindLocally(Gust());
    EXPECT_EQ(WindAt(100, 0).priority, 9);
    EXPECT_EQ(WindAt(105, -28).priority, 8);
    // The edges turn by edgeLiftDeg to either side of the gust's direction: 90 - 20 = 70 here and
    // 90 + 20 = 110 on the northern edge.
    EXPECT_EQ(WindAt(105, -28).direction, 70) << "the southern edge blows away to the south";
    EXPECT_EQ(WindAt(105, 28).direction, 110);

    // At a moveSpeed of 5, 8 s carry the gust 40 units west, from x = 100 to x = 60.
    Wait(8);
    EXPECT_EQ(WindAt(100, 0).priority, 0);
    EXPECT_EQ(WindAt(60, 0).speed, 12);
}

TEST_F(WindObjects, AGustTurnsAtEachReAimAndGoesWithItsEnvironment) {
    WindTable table = Gust();
    table.rotateDeg = 1;
    environment.CreateWindLocally(table);
    // The handle turns false when its object is destroyed, which the end of the test relies on.
    const Handle<WindMaster> gust = FindComponent<WindMaster>();
    Wait(3);
    // The gust turns by rotateDeg at each re-aim, 0.15 s apart: 3 / 0.15 = 20 turns of one degree,
    // from 90 to about 110. The margin of 2 absorbs the timing of frames.
    EXPECT_NEAR(gust->Object().Euler().y, 90 + 3 / 0.15, 2);
    EXPECT_EQ(gust->gustLeft->GetComponent<Wind>()->windDirectionRaw, gust->windDirectionRaw - 20);

    environment.myEnviroStr = "2";
    Wait(0.2);
    EXPECT_FALSE(gust);
}

TEST_F(WindObjects, ATrialsWindKeepsTheSizeOfItsGraphicAndNeverExpires) {
    GameObject& object = GameObject::Create("TTWind");
    object.SetLocalScale({2, 1, 4});
    auto& wind = object.AddComponent<WindMaster>();
    wind.patchWind = content::AddWindPatch(object, "Patch", Vec3{0}, Vec2{4}, 0);
    wind.patchGraphic = object.AddChild("Area");
    wind.subGraphic = object.AddChild("Arrow");
    // The direction is brought back into one turn, so 370 samples as 10.
    wind.UpdatePatch(370, 10, 2);
    Wait(1);
    EXPECT_EQ(WindAt(0, 0).direction, 10);
    EXPECT_EQ(WindAt(0, 0).priority, 2);
    EXPECT_EQ(wind.patchGraphic->LocalScale(), Vec3(2, 1, 3));
}

TEST_F(WindObjects, AnIslandShadesTheTideAndOnlyATallOneTheWind) {
    environment.CreateWindLocally(WindTable::Base(90, 10, "1"));
    environment.raceBaseNumber = 4;
    const Handle<IslandManagerV2> island = content::RoundIslandTemplate().Instantiate().GetComponent<IslandManagerV2>();
    // The island lives as long as its number equals the environment's. It outlasts a second with
    // both at 4, and goes within 0.14 s once the environment changes to 5.
    island->raceBaseNumber = 4;
    island->SetWindGroup(10, 90);
    island->SetTideGroup(2, 180);
    island->ShowIslandFeatures(false, true, false, false, false);

    EXPECT_EQ(WindAt(-12, 0).speed, 2) << "close under its lee";
    EXPECT_EQ(WindAt(-45, 0).speed, 8) << "far in its lee";
    EXPECT_EQ(WindAt(20, 0).speed, 10) << "to windward";
    EXPECT_EQ(WindAt(5, -13).direction, 70) << "bent along its side";
    // The tide runs towards 180, so its shade lies at negative z. It recovers with distance from
    // nothing through 20, 50 and 80 per cent of the full speed of 2.
    for (const auto& [z, speed] : {std::pair{-12.0f, 0.0f}, {-22.0f, 0.4f}, {-30.0f, 1.0f}, {-39.0f, 1.6f}}) {
        const TideSample tide = SampleTide({0, 30, z});
        EXPECT_FLOAT_EQ(tide.speed, speed) << z;
        EXPECT_EQ(tide.direction, 180);
    }

    // With the first flag set instead of the second, the wind under the lee is back at its full
    // 10.
    island->ShowIslandFeatures(true, false, false, false, false);
    EXPECT_EQ(WindAt(-12, 0).speed, 10);
    Wait(1);
    ASSERT_TRUE(island);
    environment.raceBaseNumber = 5;
    Wait(0.14);
    EXPECT_FALSE(island);
}

TEST_F(WindObjects, SensorsShareOneRipplePerGridPointAndKeepItAlive) {
    // The grid has a spacing of 8. The first sensor lies at 2.5 and 3.5 steps, which round to 2
    // and 4; the second at 1.875 and 4.125 rounds to the same, so both arrive at (16, 32).
    WaveletSensor* sensors[] = {&AddSensor({20, 5, 28}), &AddSensor({15, 5, 33})};
    for (int tick = 0; tick < 6; ++tick) {
        for (WaveletSensor* sensor : sensors) sensor->WaveletDetection();
        Wait(0.5);
        EXPECT_EQ(Ripples(), std::vector{Vec3(16, 0.6f, 32)}) << "halves go to the even grid line";
    }
    EXPECT_TRUE(sensors[0]->foundWavelet);
    // The ripple lasted 3 s while detection was repeated every 0.5 s; left without it, the ripple
    // is gone 1.5 s after the last call.
    Wait(1);
    EXPECT_TRUE(Ripples().empty());
}

TEST_F(WindObjects, ARippleFacesTheFirstOfEqualWindsAndDriftsWithAnyTide) {
    GameObject& sea = GameObject::Create("Sea");
    // Both winds have priority 8, and the one laid first wins although the second is three times
    // as fast.
    content::AddWindPatch(sea, "Slow", Vec3{0}, Vec2{50}, 8).GetComponent<Wind>()->Blow(40, 3);
    content::AddWindPatch(sea, "Fast", Vec3{0}, Vec2{50}, 8).GetComponent<Wind>()->Blow(80, 9);
    content::AddTidePatch(sea, "Tide", Vec3{0}, Vec2{50}, 0).GetComponent<Tide>()->Flow(90, 2);
    const GameObject& ripple = content::WaveletTemplate().Instantiate();
    Wait(0.52);
    EXPECT_NEAR(ripple.Euler().y, 40, 0.01);
    // A tide of 2 towards 90 moves the ripple along x by about 2 * 0.52 = 1.04 units.
    EXPECT_NEAR(ripple.Position().x, 1, 0.05);
}

}  // namespace
}  // namespace Kestrane::sail
