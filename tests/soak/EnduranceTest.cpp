#include <malloc.h>

#include "content/course/Course.h"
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
    return heap.uordblks + heap.hblkhd;
#endif
}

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
        if (soak::ShortOrLong(false, true)) {
            const int finishedBefore = Hub().intRacesFinished;
            const int number = Environment().raceBaseNumber;
            SailCourse(pilot);
            pilot.Release();
            EXPECT_EQ(Hub().intRacesFinished, finishedBefore + 1);
            EXPECT_TRUE(AwaitRace(number + 1, 70));
        } else {
            pilot.Helm(52, 15);
        }
        RivalLeaves();
    }

    void SailCourse(drive::Autopilot& pilot) {
        pilot.arrivalRadius = 4;
        const auto sail = [&](Vec3 origin, std::initializer_list<Vec2> offsets) {
            for (const Vec2 offset : offsets) {
                const Vec3 point = Environment().goCourseAll->TransformPoint(origin + Vec3(offset.x, 0, offset.y));
                pilot.SailTo({point.x, point.z}, 120, {});
            }
        };
        const Vec3 top = Environment().goCourseTopMark->LocalPosition();
        sail(Vec3{0}, {{-6, 7}});
        sail(top, {{9, -2}, {0, 8}, {-9, 2}});
        sail(content::course::bottomMark, {{-9, 2}, {0, -8}, {10, -3}});
        sail(top, {{9, -2}, {0, 8}, {-9, 2}});
        sail(Vec3{0}, {{-8, -20}});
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
    const double end = Time::Now() + soak::ShortOrLong(0, 2 * 60 * 60);
    Footprint last = Lap();
    while (Time::Now() < end && !HasFailure()) last = Lap();
    EXPECT_LE(last.objects, settled.objects);
    EXPECT_LE(last.bytes, settled.bytes + 500'000);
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
        return Footprint{};
    };
    Start();
    visit();
    const Footprint settled = visit();
    Footprint last;
    for (int visits = soak::ShortOrLong(2, 100); visits > 0; --visits) last = visit();
    fmt::print("objects {} to {}, kB {} to {}\n", settled.objects, last.objects, settled.bytes / 1000,
               last.bytes / 1000);
    EXPECT_EQ(last.objects, settled.objects);
    EXPECT_LE(last.bytes, settled.bytes + 500'000);
}

}  // namespace
}  // namespace Kestrane::sail
