/*
 * Counts what the test program takes from the plain forms of global operator new, and uses the
 * count to require that the physics steps of a boat and its two sails allocate nothing. A second
 * test feeds NaN, infinite, huge and zero values into the boat's inputs and requires its state to
 * stay finite. Both tests launch one game through the shared fixture and then switch the boat's
 * type in it, so state carries over from type to type unless a loop resets it.
 */
#include <cstdlib>
#include <limits>
#include <new>

#include "game/PrefKeys.h"
#include "sailing/sails/SetMyJib.h"
#include "sailing/sails/SetMySail.h"
#include "sailing/wind/Tide.h"
#include "sailing/wind/Wind.h"
#include "support/play/BoatTest.h"

namespace {
// One counter per thread: work on other threads can't disturb a difference taken on the test's
// thread, and the increments need no lock.
thread_local std::size_t allocations = 0;
}

// Replaced for the whole test program, to count.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
// Reports failure as null where the form above throws, and counts too, so that a nothrow
// allocation in a step is noticed as well.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}
// Replaced together with new, because memory from malloc must go back through free. Null is fine
// for both.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace Kestrane::sail;
using BoatRobustness = support::BoatTest;

TEST_F(BoatRobustness, ThePhysicsStepAllocatesNothing) {
    Launch();
    for (const BoatType type : {BoatType::Dinghy, BoatType::YachtWheel, BoatType::YachtForces, BoatType::Ship}) {
        Choose(type);
        std::size_t allocated = 0;
        // An extra step in every frame, through a reach, a tack and a gybe.
        const auto step = [&] {
            // The difference spans just the three calls, so what the pilot, the frame or the test
            // itself allocates between steps stays out of the sum.
            const std::size_t before = allocations;
            Boat().FixedUpdate();
            Boat().GetComponent<SetMySail>()->FixedUpdate();
            Boat().GetComponent<SetMyJib>()->FixedUpdate();
            allocated += allocations - before;
            return false;
        };
        // A first leg without the counted step, so that what is allocated while the new boat
        // settles is not held against it.
        pilot->Helm(90, 1);
        for (const float windAngle : {60.0f, -60.0f, -150.0f, 110.0f}) pilot->Helm(windAngle, 3, step);
        EXPECT_EQ(allocated, 0u) << static_cast<int>(type);
    }
    // Shows that the replaced operators are in use. Without them the counter would stay at zero
    // and the checks above would pass for nothing.
    EXPECT_GT(allocations, 0u);
}

// One infinite or NaN number is enough to fail. The forward vector is included because a broken
// rotation need not show in the angles.
bool IsSound(const MyBoatCalcs& boat) {
    const float numbers[] = {boat.boatHeadingWorld, boat.boatSpeedF,   boat.boatSpeedS,
                             boat.windSpeedG,       boat.windSpeedApp, boat.windDirectionApp,
                             boat.heelAngleAb,      boat.pitchAngleAb, boat.myRudderAngle,
                             boat.myMainsailAngle,  boat.myMainsheet,  boat.myVangAfterWindEffect};
    return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); }) &&
           engine::IsFinite(boat.Object().Position()) && engine::IsFinite(boat.myOnBoard->Forward());
}

TEST_F(BoatRobustness, NoInputMakesItsStateNaN) {
    using Limits = std::numeric_limits<float>;
    Launch();
    auto& tide = LayPatch("tide", Vec3{0}, 5000).AddComponent<Tide>();
    tide.tidePri = 100;

    // The name goes into the failure message. Boat() is called at the time of feeding rather than
    // captured, so an entry acts on the boat then in play.
    const std::pair<const char*, std::function<void(float)>> inputs[] = {
        {"wind", [&](float value) { wind->Blow(value, value); }},
        {"tide", [&](float value) { tide.Flow(value, value); }},
        {"flicks",
         [](float value) {
             Boat().flickOn = true;
             Boat().SetFlickVars(0, 0, value, value);
         }},
        {"sticks",
         [](float value) {
             for (const auto stick : {&MyBoatCalcs::RudderJoystickMoved, &MyBoatCalcs::SailorJoystickMoved,
                                      &MyBoatCalcs::MainsheetJoystickMoved, &MyBoatCalcs::CentreboardJoystickMoved,
                                      &MyBoatCalcs::VangOutJoystickMoved, &MyBoatCalcs::MainHalJoystickMoved}) {
                 (Boat().*stick)(value, value);
             }
             Boat().GetComponent<SetMyJib>()->JibPortJoystickMoved(value, value);
         }},
        {"setters",
         [](float value) {
             Boat().SetMyMainsheet(value);
             Boat().SetMyMainsailHalyard(value);
             Boat().SetMyMainsailVang(value);
             Boat().SetThrottleValue(value);
         }},
        {"placement",
         [](float value) {
             Boat().RelocateToCoach(value, value, value, 1, value);
             Boat().PrepareForNewRace(value);
         }},
        {"preferences",
         [](float value) {
             for (const char* key : {prefkey::sensitivity, prefkey::setWindAdj, prefkey::setTideAdj}) {
                 Prefs::SetFloat(key, value);
             }
             Prefs::SetFlag(prefkey::useWindAdj, true);
             Prefs::SetFlag(prefkey::useTideAdj, true);
             Boat().PrefsUpdated(GameManager::aidChanged, false);
         }},
    };
    for (const BoatType type : {BoatType::Dinghy, BoatType::YachtForces, BoatType::Rib}) {
        Choose(type);
        for (const auto& [name, feed] : inputs) {
            // The largest floats are finite themselves, but their squares overflow to infinity.
            // Zero comes last, so an input is left at a finite value before the next one is tried
            // and a failure carries the right name.
            for (const float value : {Limits::quiet_NaN(), Limits::infinity(), -Limits::max(), Limits::max(), 0.0f}) {
                // Undoes a place that the value before may have thrown far away.
                Boat().Object().SetPosition(Vec3{0});
                feed(value);
                game->Wait(0.8f);
                // Stops at the first failure, since a NaN tends to stay in the state and would
                // fail the inputs after it too.
                ASSERT_TRUE(IsSound(Boat())) << name << " " << value << " type " << static_cast<int>(type);
            }
        }
    }
}

}  // namespace
