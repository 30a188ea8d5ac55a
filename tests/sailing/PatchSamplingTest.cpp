/*
 * Lays small wind and tide patches over one another and checks which of them a sample from above
 * returns. Patches hang from one sea object, so a table of cases can clear the water between rows.
 * Samples are taken either directly or through an indicator component, which does its reading when
 * a frame passes. The remaining tests cover tides whose direction depends on the base wind or is
 * given by where they come from.
 */
#include "sailing/wind/PatchSampling.h"

#include "content/course/CourseShapes.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/wind/Tide.h"
#include "sailing/wind/TideDetection.h"
#include "sailing/wind/TideMaster.h"
#include "sailing/wind/Wind.h"
#include "sailing/wind/WindDetection.h"
#include "support/basics/EngineTest.h"

namespace Kestrane::sail {
namespace {

// Samples start well above the water, where the patches lie.
constexpr Vec3 above{0, 30, 0};

struct Patch {
    int priority;
    float speed;
};

// One row: patches in the order they are laid, then the direction and priority that must win. As
// each patch has its own direction, the direction tells which one was chosen.
struct Overlap {
    const char* what;
    std::vector<Patch> patches;  // the nth has the direction 10 n
    float direction;
    int priority;
};

class PatchSampling : public support::EngineTest {
protected:
    // Each patch is laid around the origin, so patches overlap fully unless a test moves one.
    Wind& LayWind(Patch patch, float direction) {
        Wind& wind = *content::AddWindPatch(*sea, "Wind", Vec3{0}, Vec2{20}, patch.priority).GetComponent<Wind>();
        wind.Blow(direction, patch.speed);
        return wind;
    }
    Tide& LayTide(Patch patch, float direction) {
        Tide& tide = *content::AddTidePatch(*sea, "Tide", Vec3{0}, Vec2{20}, patch.priority).GetComponent<Tide>();
        tide.tideDirection = direction;
        tide.tideSpeedRaw = patch.speed;
        return tide;
    }
    void ClearSea() {
        // The old patches must be gone at once, because the next row lays its own and samples them
        // without a frame in between.
        sea->DestroyImmediate();
        sea = GameObject::Create("Sea");
    }

    ObjectHandle sea = GameObject::Create("Sea");
};

TEST_F(PatchSampling, OverlappingWindsAreSettledByPriorityThenSpeed) {
    // The higher priority wins, even if slower. Among equals the faster wins at priority 8 but the
    // slower at 2, and the first laid wins a full tie. A patch without a positive priority takes
    // over only by being faster, as 5 over 4 does, and yields to a later one that has priority.
    const Overlap cases[] = {
        {"no patch", {}, 0, 0},
        {"a slower gust beats the base wind", {{1, 10}, {8, 4}}, 20, 8},
        {"in either order", {{8, 4}, {1, 10}}, 10, 8},
        {"the faster gust", {{8, 4}, {8, 9}, {8, 5}}, 20, 8},
        {"the deeper shadow", {{2, 4}, {2, 3}, {2, 5}}, 20, 2},
        {"the first of equals", {{8, 4}, {8, 4}}, 10, 8},
        {"a calm with priority", {{1, 0}}, 10, 1},
        {"no priority, but faster", {{8, 4}, {0, 5}}, 20, 8},
        {"no priority, and slower", {{1, 4}, {-1, 3}}, 10, 1},
        {"priority after none", {{0, 20}, {1, 3}}, 20, 1},
    };
    for (const Overlap& item : cases) {
        ClearSea();
        float direction = 0;
        // The direction grows before it is passed, so the first patch gets 10 and the second 20.
        for (const Patch patch : item.patches) LayWind(patch, direction += 10);
        const WindSample wind = SampleWind(above);
        EXPECT_EQ(wind.direction, item.direction) << item.what;
        EXPECT_EQ(wind.priority, item.priority) << item.what;
        // The expected speed is found from the direction: 20 / 10 - 1 = 1, the second patch. With
        // no patch at all the speed is 1, not 0.
        EXPECT_EQ(wind.speed, item.patches.empty() ? 1 : item.patches.at(int(item.direction) / 10 - 1).speed);
    }
}

TEST_F(PatchSampling, OverlappingTidesAreSettledByPriorityThenSpeed) {
    // Tides differ from winds: without a positive priority they do not count at all, and at
    // priority 2 the faster one wins. A speed of 0 still wins by priority.
    const Overlap cases[] = {
        {"no priority", {{0, 3}, {-1, 3}}, 0, 0},
        {"slack water of higher priority", {{1, 3}, {5, 0}, {4, 2}}, 20, 5},
        {"the faster, also at priority 2", {{2, 1}, {2, 2}, {2, 2}}, 20, 2},
    };
    for (const Overlap& item : cases) {
        ClearSea();
        float direction = 0;
        for (const Patch patch : item.patches) LayTide(patch, direction += 10);
        EXPECT_EQ(SampleTide(above).direction, item.direction) << item.what;
        EXPECT_EQ(SampleTide(above).priority, item.priority) << item.what;
    }
}

TEST_F(PatchSampling, AWindIndicatorSkipsPatchesThatAreUnsetOrElsewhere) {
    LayWind({1, 6}, 70);
    // Both stronger patches would win by priority, were one not marked as unset and the other
    // moved 40 away, beyond its width of 20.
    LayWind({9, 20}, 200).initComplete = false;
    LayWind({9, 20}, 300).Object().SetPosition({40, 0, 0});
    auto& indicator = sea->AddChild("Flag", above).AddComponent<WindDetection>();
    // One object serves both as the start of the ray and as the thing that is turned, so its own
    // rotation shows the result.
    indicator.WindRayStart = indicator.WindEffectOn = indicator.Object();
    Frame();
    EXPECT_EQ(indicator.windSpeedG, 6);
    EXPECT_NEAR(indicator.Object().Euler().y, 70, 0.01);
}

TEST_F(PatchSampling, ARelativeTideFollowsTheBaseWindOnlyUnderAnIndicator) {
    auto& environment = GameObject::Create(std::string(scriptsObjectName)).AddComponent<EnviromentWindEtc>();
    environment.baseWindDir = 300;
    Tide& tide = LayTide({1, -2}, 0);
    tide.tidePatch = true;
    tide.tideDirectionOffset = 90;
    // The offset is added to the base wind and wrapped: 300 + 90 = 390, which is 30.
    EXPECT_EQ(SampleTide(above).direction, 30);

    environment.baseWindDir = 10;
    environment.raceBaseNumber = 2;
    // A plain sample does not work the direction out again, so it still gives the 30 of the old
    // wind.
    EXPECT_EQ(SampleTide(above).direction, 30);

    auto& indicator = sea->AddChild("Buoy", above).AddComponent<TideDetection>();
    indicator.tideRayStart = indicator.tideEffectOnRotation = indicator.tideEffectOnLength = indicator.Object();
    Frame();
    // The indicator's frame brings the tide up to date with the new base wind: 10 + 90 = 100.
    EXPECT_EQ(indicator.tideDirectionG, 100);
    EXPECT_EQ(indicator.tideSpeedG, 0) << "a negative speed shows as none";
    EXPECT_FALSE(tide.initComplete) << "a new race has it initialised afresh";
}

TEST_F(PatchSampling, ATrialsTideIsGivenByWhereItComesFrom) {
    auto& master = sea->AddComponent<TideMaster>();
    master.patch = LayTide({0, 0}, 0).Object();
    master.graphic = sea->AddChild("Arrow");
    master.UpdatePatch(350, 3, 2);
    // The tide comes from 350 and so runs the opposite way: 350 + 180 - 360 = 170.
    EXPECT_EQ(SampleTide(above).direction, 170);
    EXPECT_EQ(SampleTide(above).speed, 3);
    // The arrow is stretched along z by the speed, here 3, while its other sides keep their size.
    EXPECT_EQ(master.graphic->LocalScale(), Vec3(1, 1, 3));
}

}  // namespace
}  // namespace Kestrane::sail
