/*
 * Puts a chosen boat into a steady wind and measures how it sails. Launch starts the game, lays
 * the wind, swaps the boat and places it, and SettledSpeed then steers it through the autopilot.
 * The pilot is bound to one running game, so it is dropped before that game is replaced or closed.
 */
#include "support/play/BoatTest.h"

#include <map>

#include "sailing/wind/Wind.h"

namespace support {

using namespace Kestrane::sail;

void BoatTest::Launch(BoatType type, float windKnots) {
    pilot.reset();
    StartOnWater();
    game->Press("ButGoSailing");
    pilot.emplace(*game);
    wind = LayWind(Vec3{0}, 5000, windKnots, 100);
    Choose(type);
    game->Wait(1);
    // Comes after the wait, during which the new boat is free to move off.
    Place(90);
}

void BoatTest::Choose(BoatType type) {
    static const std::map<BoatType, const char*> toggles{
        {BoatType::Person, "TogBoatPerson"},
        {BoatType::Dinghy, "TogBoatOrigFull"},
        {BoatType::Rib, "TogBoatRIB"},
        {BoatType::YachtWheel, "TogBoatYachtJib"},
        {BoatType::SuperYacht, "TogBoatLargeYacht"},
        {BoatType::Catamaran, "TogBoatCatamaran"},
        {BoatType::Ship, "TogBoatShip"},
        {BoatType::SpeedMachine, "TogBoatRC"},
        {BoatType::PowerCruiser, "TogBoatPowerCruiser"},
        {BoatType::Helicopter, "TogBoatHelicopter"},
        {BoatType::YachtTiller, "TogBoatYachtJibTiller"},
        {BoatType::YachtForces, "TogBoatYachtForces"},
    };
    // The boat in use needs no rebuild, so its toggle is left alone.
    if (Hub().boatType == type) return;
    pilot->Release();
    game->Press(toggles.at(type));
    // The type alone is not enough, as the new boat may still be loading.
    ASSERT_TRUE(game->WaitUntil([&] { return Manager().boatType == type && !Manager().loadingNewBoatType; }));
    SetActive(Hub().goTrainingArea, false);
}

void BoatTest::Place(float windAngle) {
    Boat().Object().SetPosition(Vec3{0});
    Boat().PutMyBoatOnCourse(-windAngle);
    game->Wait(2 * Time::fixedDelta);
}

float BoatTest::SettledSpeed(float windAngle) {
    constexpr int samples = 60;
    // By way of a reach, so that a run has its boom on the right side.
    Place(std::copysign(90.0f, windAngle));
    // The sign keeps the boat on one tack: for -170 it first sails at -90, not at 90.
    pilot->Helm(std::copysign(90.0f, windAngle), 20);
    pilot->Helm(windAngle, 30);
    float sum = 0;
    for (int i = 0; i < samples; ++i) {
        // Sixty samples a quarter of a second apart average the speed over 15 seconds, which evens
        // out small swings.
        pilot->Helm(windAngle, 0.25f);
        sum += Boat().boatSpeedF;
    }
    return sum / samples;
}

GameObject& BoatTest::LayPatch(const char* tag, Vec3 centre, float size) {
    GameObject& patch = GameObject::Create("TestPatch");
    patch.SetTag(tag);
    patch.SetPosition(centre);
    patch.AddComponent<Collider>(engine::Shape::Box, Vec3{size, 1, size}).raysOnly = true;
    return patch;
}

Wind& BoatTest::LayWind(Vec3 centre, float size, float knots, int priority) {
    auto& patch = LayPatch("wind", centre, size).AddComponent<Wind>();
    patch.windPri = priority;
    patch.Blow(windDirection, knots);
    return patch;
}

void BoatTest::TearDown() {
    pilot.reset();
    GameTest::TearDown();
}

}  // namespace support
