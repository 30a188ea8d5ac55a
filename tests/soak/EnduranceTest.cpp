/*
 * Repeats the same activities many times and compares the number of objects and the heap in use
 * with an earlier round. The first round goes unmeasured because it fills caches; the second is
 * the yardstick for the last. One test goes round the activities within a sailing scene, the other
 * leaves the room and comes back. The length of the run decides how many rounds there are.
 */
#include <malloc.h>

#include "drive/TrialPilot.h"
#include "engine/scene/World.h"
#include "soak/Length.h"
#include "support/play/RaceTest.h"

#ifdef ORVELA_SANITIZE
#include <sanitizer/allocator_interface.h>
#endif

namespace Kestrane::sail {
namespace {

/// What has been allocated and not freed.
std::size_t HeapBytes() {
#ifdef ORVELA_SANITIZE
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    // Large blocks are mapped on their own and missing from uordblks, so hblkhd is added.
    return heap.uordblks + heap.hblkhd;
#endif
}

// How far two measurements may differ by what comes and goes with the moment, such as gusts and cached pages.
constexpr std::size_t passingObjects = 12;
constexpr std::size_t passingBytes = 400'000;

// The initialisers do the measuring: declaring a Footprint takes the count and the bytes at that
// moment.
struct Footprint {
    std::size_t objects = engine::World::Current().ObjectCount();
    std::size_t bytes = HeapBytes();
};

/// Laps of every activity in one sailing scene. Each ends in the same state, so what a lap adds, it has leaked.
class Endurance : public support::RaceTest {
protected:
    void Go(std::string_view entry) {
        game->Tap("ButGoMenu");
        game->Tap(entry);
    }

    void Race() {
        InviteRival();
        RaceFrom(-6);
        ASSERT_TRUE(AwaitClock(-4));
        drive::Autopilot pilot(*game);
        // A short run just steers for a while after the start sequence; a long one sails the whole
        // course and waits for the next race.
        if (soak::ShortOrLong(false, true)) {
            // Read before the race is sailed, so that the wait below can tell the next race from
            // this one.
            const int number = Environment().raceBaseNumber;
            EXPECT_TRUE(CrossStartLine(pilot) && RoundTopMark(pilot) && RoundBottomMark(pilot) && RoundTopMark(pilot) &&
                        Finish(pilot));
            pilot.Release();
            EXPECT_TRUE(AwaitRace(number + 1, 70));
        } else {
            pilot.Helm(52, 15);
        }
        RivalLeaves();
    }

    void Train() {
        for (const char* group : {"SelControls", "SelChaseYellowTail", "SelPontoonReturn"}) {
            Go("GoMenuTrain");
            game->Tap(group);
            game->Wait(3);
        }
    }

    void SailTrials() {
        for (const char* id : {"1", "7"}) {
            drive::TrialPilot pilot(*game);
            pilot.Open(id);
            pilot.Sail(soak::ShortOrLong(3.0f, 180.0f));
            game->Wait(2);
        }
    }

    void ChangeBoats() {
        Go("GoMenuExplore");
        for (const char* boat : {"TogBoatRIB", "TogBoatYachtJib", "TogBoatCatamaran", "TogBoatOrigFull"}) {
            game->Tap("ButBoatSel");
            game->Tap(boat);
            game->Wait(2);
        }
    }

    Footprint Lap() {
        Race();
        Train();
        SailTrials();
        ChangeBoats();
        // Lets what the last activity left in passing go away before the measurement.
        game->Wait(5);
        const Footprint footprint;
        fmt::print("{:5.0f} s: {} objects, {} kB\n", Time::Now(), footprint.objects, footprint.bytes / 1000);
        return footprint;
    }
};

TEST_F(Endurance, RacesAndChangesOfActivityLeaveObjectsAndMemoryFlat) {
    EnterRoom();
    Lap();  // fills the caches
    const Footprint settled = Lap();
    // In a short run the end is already reached, so the loop below adds nothing and three laps are
    // sailed in total. A long run goes on for 7200 s, or until something fails.
    const double end = Time::Now() + soak::ShortOrLong(0, 2 * 60 * 60);
    Footprint last = Lap();
    while (Time::Now() < end && !HasFailure()) last = Lap();
    EXPECT_LE(last.objects, settled.objects + passingObjects);
    EXPECT_LE(last.bytes, settled.bytes + passingBytes);
}

TEST_F(Endurance, VisitsToTheWaterLeaveObjectsAndMemoryFlat) {
    const auto visit = [&] {
        GoToWater();
        GoRacing();
        game->Wait(2);
        Hub().hasLeftFeedback = true;  // or a request for a review would come between
        game->Tap("LeaveMyRoom");
        SignIn();
        game->Wait(1);
        // Measured after signing in again, so that visits are compared at the same point.
        return Footprint{};
    };
    Start();
    visit();
    const Footprint settled = visit();
    Footprint last;
    for (int visits = soak::ShortOrLong(2, 100); visits > 0; --visits) last = visit();
    fmt::print("objects {} to {}, kB {} to {}\n", settled.objects, last.objects, settled.bytes / 1000,
               last.bytes / 1000);
    // Must match exactly, without the allowance for passing objects that the laps get; the bytes
    // keep theirs.
    EXPECT_EQ(last.objects, settled.objects);
    EXPECT_LE(last.bytes, settled.bytes + passingBytes);
}

}  // namespace
}  // namespace Kestrane::sail
