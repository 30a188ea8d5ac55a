/*
 * Builds the whole harbour once per test and checks it as a player would meet it. Sea room is
 * measured with rays that count as blocked when they meet something tagged land or hardObject. The
 * other tests place a patch of wind and wait for the scenery to turn, or point a camera round the
 * compass and add up what would be drawn. The tests share only the fixture, which builds a new
 * harbour for each of them.
 */
#include "content/harbour/Harbour.h"

#include "content/harbour/Chart.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "sailing/wind/Wind.h"
#include "support/basics/EngineTest.h"

namespace content {
namespace {

class HarbourTest : public support::EngineTest {
protected:
    HarbourTest() {
        const engine::BuildScope scope;
        harbour = BuildHarbour();
    }

    /// Whether a boat going that far on that heading would run into something.
    static bool Blocked(Vec3 from, float heading, float distance) {
        // A heading is a yaw in degrees, so 0 looks along axisForward. All hits are searched
        // rather than just the first, so that an object with another tag in front does not hide
        // land behind it.
        const auto hits = Physics::RaycastAll(from, engine::FromYaw(heading) * engine::axisForward, distance);
        return std::any_of(hits.begin(), hits.end(), [](const engine::RayHit& hit) {
            return hit.object->Tag() == "land" || hit.object->Tag() == "hardObject";
        });
    }

    Harbour harbour;
};

TEST_F(HarbourTest, EverySpawnPointHasSeaRoomForAFullRoomOfPlayers) {
    const struct {
        const char* name;
        float room;
        float sideways;
    } spawns[] = {
        {"SpawnTutarea", 18, 42},       {"SpawnIsland", 15, 42},
        {"SpawnStepLearn", 150, 42},    {"SpawnEndReachPath", 100, 42},
        {"SpawnStepControls", 150, 42}, {"SpawnShipArea", 100, 42},
        {"SpawnMooringArea", 70, 0},    {"SpawnTimeTrial", chart::openWaterRadius, 0},
    };
    for (const auto& [name, room, sideways] : spawns) {
        const GameObject* spawn = GameObject::Find(name);
        // An assertion and not an expectation, because the lines below dereference the spawn.
        ASSERT_TRUE(spawn) << name;
        // With 42 sideways this tries 15 places, from -42 to 42 in steps of 6, for boats lying
        // side by side. With 0 it runs once, at the spawn point itself.
        for (float offset = -sideways; offset <= sideways; offset += 6) {
            const Vec3 start = spawn->Position() + spawn->Right() * offset;
            for (float heading = 0; heading < 360; heading += 1) {
                ASSERT_FALSE(Blocked(start, heading, room)) << name << " at " << offset << " towards " << heading;
            }
        }
    }
    for (float heading = 268; heading <= 283; heading += 0.5f) {
        EXPECT_FALSE(Blocked(chart::freeSailing, heading, 600))
            << "left alone, the boat sails under the bridge: " << heading;
    }
}

TEST_F(HarbourTest, TheOnlyWayOutIsBetweenTheHeads) {
    for (float heading = 0; heading < 360; heading += 0.1f) {
        // Headings from 74 to 99 are left unchecked here, as the shores of the opening may or may
        // not be hit there. The single ray at 87 below proves that the opening exists.
        if (heading < 74 || heading > 99) {
            EXPECT_TRUE(Blocked({}, heading, 2000)) << heading;
        }
    }
    EXPECT_FALSE(Blocked({}, 87, 2000));
}

TEST_F(HarbourTest, FlagsMooredBoatsAndWavesComeRoundToTheWind) {
    GameObject& patch = GameObject::Create("Wind");
    patch.SetTag("wind");
    patch.AddComponent<Collider>(engine::Shape::Box, Vec3{1500, 1, 1500});
    auto& wind = patch.AddComponent<Wind>();
    wind.windDirectionRaw = 250;
    wind.windSpeedRaw = 12;
    wind.windPri = 1;
    wind.initComplete = true;
    // Flagpole and boat need time to swing round, and may still be 5 degrees off afterwards. The
    // environment has to show the exact values of the patch.
    Wait(10);
    for (const char* name : {"Flagpole", "MooredBoat"}) EXPECT_NEAR(GameObject::Find(name)->Euler().y, 250, 5) << name;
    EXPECT_EQ(engine::Environment::Current().windDirection, 250);
    EXPECT_EQ(engine::Environment::Current().windSpeed, 12);
}

TEST_F(HarbourTest, TheSceneryLeavesMostOfTheFrameBudgetToTheBoatsInARace) {
    harbour.goTrainingArea->SetActive(false);
    engine::Screen::SetSize(1280, 720);
    auto& camera = GameObject::Create("Camera").AddComponent<engine::Camera>();
    camera.fieldOfView = 66;
    camera.Object().SetPosition({0, 6, 0});
    engine::DrawList list;
    for (float heading = 0; heading < 360; heading += 15) {
        camera.Object().SetEuler({20, heading, 0});
        list.Gather(camera);
        // The count starts again for each of the 24 headings, so the limit holds for a single view
        // and not for their sum.
        int triangles = 0;
        for (const auto& batch : list.Batches()) triangles += batch.TriangleCount();
        EXPECT_LE(triangles, 13000) << heading;
        EXPECT_LE(list.Batches().size(), 35u) << heading;
    }
}

}  // namespace
}  // namespace content
