#include "drive/RacePilot.h"

#include "content/course/Course.h"
#include "game/hub/GameManager.h"
#include "online/race/RaceControl.h"
#include "online/race/RaceProgress.h"
#include "sailing/environment/EnviromentWindEtc.h"

namespace drive {

using namespace Kestrane::sail;

namespace {

/// The start from behind the line takes about this long, in seconds of the race clock.
constexpr float startRun = -4;
/// How far out the boat rounds a mark, and how far ahead round it she aims, in degrees of bearing from the mark.
constexpr float roundingRadius = 9;
constexpr float aimAhead = 50;
// In the course's space: through the line from behind it, back behind it after a start before the gun, and beyond it
// after the finish.
constexpr Vec3 overTheLine{-6, 0, 7};
constexpr Vec3 behindTheLine{-6, 0, -7};
constexpr Vec3 pastTheFinish{-8, 0, -20};

/// Both marks are left to port, so she goes round each with her bearing from it falling.
Vec3 RoundingAim(Vec3 boat, Vec3 mark) {
    const Vec3 off = boat - mark;
    const float bearing = std::atan2(off.x, off.z) * engine::radToDeg - aimAhead;
    return mark + Vec3{std::sin(bearing * engine::degToRad), 0, std::cos(bearing * engine::degToRad)} * roundingRadius;
}

}  // namespace

void RacePilot::Step() {
    const GameManager* hub = GameManager::Instance ? &*GameManager::Instance : nullptr;
    const RaceProgress* progress = hub ? hub->OnMyBoat<RaceProgress>() : nullptr;
    if (!progress || hub->mode != Activity::Race) return autopilot_.Release(), driver_.Frame();

    const auto& environment = hub->Partner<EnviromentWindEtc>();
    const GameObject& course = *environment.goCourseAll;
    const Vec3 boat = course.InverseTransformPoint(Vec3{Autopilot::Position().x, 0, Autopilot::Position().y});
    const Vec3 topMark = environment.goCourseTopMark->LocalPosition() * Vec3{1, 0, 1};
    const float clock = hub->Partner<RaceControl>().raceClock;

    std::optional<Vec3> aim;
    switch (progress->courseIndex) {
        case RaceProgress::behindLine:
        case RaceProgress::startLine:
            // The line counts only when crossed from behind it, and the start only after the gun, so from beyond it she
            // goes back and comes again.
            if (clock >= startRun) aim = boat.z > 1 ? behindTheLine : overTheLine;
            break;
        case RaceProgress::startLine + 1:
        case RaceProgress::mark1:
        case RaceProgress::mark2 + 1:
        case RaceProgress::mark3: aim = RoundingAim(boat, topMark); break;
        case RaceProgress::mark1 + 1:
        case RaceProgress::mark2: aim = RoundingAim(boat, content::course::bottomMark); break;
        case RaceProgress::mark3 + 1:
        case RaceProgress::finishLine: aim = pastTheFinish; break;
        default: break;
    }
    if (!aim || clock == RaceControl::noRace) return autopilot_.Release(), driver_.Frame();
    const Vec3 point = course.TransformPoint(*aim);
    autopilot_.StepTowards({point.x, point.z});
}

void RacePilot::Sail(float seconds, float every, const std::function<void()>& sample) {
    const double start = Time::Now();
    const long samples = std::max(1L, std::lround(seconds / every));
    for (long taken = 1; taken <= samples; ++taken) {
        while (Time::Now() < start + static_cast<double>(taken) * every) Step();
        sample();
    }
    autopilot_.Release();
}

}  // namespace drive
