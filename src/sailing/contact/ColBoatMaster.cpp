/*
 * Sorts hull contacts by the tag of what was touched. For the own boat, an entry first goes
 * through `RegisterContact`, which deals with land, bumps and nearby areas; lines to cross are
 * then reported for whichever boat has contacts switched on. Bumps are stored by hull part and
 * collider, so that the exit can undo what the entry began. No contact reaches the boat model
 * until `SetCollisionProcess(true)` has found it.
 */
#include "sailing/contact/ColBoatMaster.h"

#include "game/boat/BoatManager.h"
#include "game/hub/GameManager.h"
#include "online/launcher/LauncherT.h"
#include "online/race/RaceProgress.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/contact/ContactTags.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/environment/MarkMaster.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {

namespace {

// Room reserved up front, not a limit: a ninth bump at the same time still fits, after a
// reallocation.
constexpr std::size_t usualBumpCount = 8;
constexpr int markCelebration = 1;

constexpr const char* keepClear = "Refer to sailing rules to keep clear";

// The feed line for running into something solid of that tag; null for what is not solid.
const char* BumpLine(std::string_view otherTag) {
    if (otherTag == tag::startBoat) return "Hitting boats is bad!";
    if (otherTag == tag::hardObject) return "That was hard & $$$!";
    if (otherTag == tag::mark) return "Oops, bad idea to hit rounding marks";
    if (otherTag == tag::boat) return LauncherT::privateRoom ? keepClear : nullptr;
    // A ghost is solid only while a `TimeTrial` exists and has `colideOnTTOther` set.
    if (otherTag != tag::ghost) return nullptr;
    const auto* trial = FindComponent<TimeTrial>();
    return trial && trial->colideOnTTOther ? keepClear : nullptr;
}

// A tag other than these three changes nothing, so callers can pass whatever is left over.
void SetNear(MyBoatCalcs& boat, std::string_view otherTag, bool near) {
    if (otherTag == tag::nearMooringRope) boat.nearMooringRope = near;
    if (otherTag == tag::nearPontoon) boat.nearPontoon = near;
    if (otherTag == tag::nearBeach) boat.nearBeach = near;
}

void Tell(const char* line) {
    if (GameManager::Instance) GameManager::Instance->UpdateLeftText(line, false, false, false);
}

}  // namespace

// Switching off leaves `bumps_` as it is; later exits still take their entries out.
void ColBoatMaster::SetCollisionProcess(bool AllowCollisions) {
    boatTypeValid = AllowCollisions;
    if (!AllowCollisions) return;
    goBoatScripts = Object().Parent()->Parent()->Parent();
    bumps_.reserve(usualBumpCount);
}

MyBoatCalcs* ColBoatMaster::Boat() const {
    return boatTypeValid && goBoatScripts ? goBoatScripts->GetComponent<MyBoatCalcs>() : nullptr;
}

void ColBoatMaster::OnTriggerEnterMaster(int boatCollider, Collider& other) {
    MyBoatCalcs* boat = Boat();
    if (!boat) return;
    if (boat->IsMineInstance) RegisterContact(*boat, boatCollider, other);

    const GameObject& object = other.Object();
    if (object.Tag() == tag::trainingFinish) {
        boat->TrainingFinishTrigger(true, boatCollider);
    } else if (object.Tag() == tag::upwindFinish) {
        boat->UpwindFinishTrigger(true, boatCollider);
    } else if (object.Tag() == tag::courseItem) {
        boat->GetComponent<RaceProgress>()->CourseItem(object.Name());
    } else if (object.Tag() == tag::gate) {
        boat->GetComponent<RaceProgress>()->GateContact(object.Name());
    } else if (object.Tag() == tag::trialFinish && GameManager::Instance) {
        GameManager::Instance->CrossedFinishLine();
    }
}

void ColBoatMaster::RegisterContact(MyBoatCalcs& boat, int boatCollider, const Collider& other) {
    const std::string& otherTag = other.Object().Tag();
    if (otherTag == tag::addedMark) {
        HitAddedMark(boat, boatCollider, other);
    } else if (otherTag == tag::land) {
        boat.LandTrigger(true, boatCollider);
        Tell("Oops, just ran into land");
    } else if (const char* line = BumpLine(otherTag)) {
        StartBump(boat, boatCollider, other);
        Tell(line);
    } else if (otherTag == tag::boat) {
        // Reached only when `BumpLine` gave null for a boat, that is outside a private room: the
        // player gets a message, but no bump starts.
        Tell("Sailing boat collisions off in public mode");
    } else {
        SetNear(boat, otherTag, true);
    }
}

void ColBoatMaster::HitAddedMark(MyBoatCalcs& boat, int boatCollider, const Collider& other) {
    const auto* mark = other.Object().GetComponentInParent<MarkMaster>();
    // Two parts of the hull may reach a mark in one step; the first pops it, and hides it.
    if (!mark || !mark->Object().ActiveInHierarchy()) return;
    // A mark that cannot pop is solid only to a boat without a motor. With `markPopable` false and
    // `hasMotor` true the test fails, and the mark is celebrated like a poppable one.
    if (!mark->markPopable && !boat.GetComponent<BoatManager>()->hasMotor) {
        StartBump(boat, boatCollider, other);
    } else if (auto* environment = FindComponent<EnviromentWindEtc>()) {
        const Vec3 place = mark->Object().Position();
        environment->DestroyMarkCelebrate(mark->Object().Name(), place.x, place.y, place.z, markCelebration);
    }
}

void ColBoatMaster::StartBump(MyBoatCalcs& boat, int boatCollider, const Collider& other) {
    // The collider's address serves only as an identity to compare on exit; it is never
    // dereferenced from here.
    bumps_.push_back({boatCollider, &other});
    boat.HardObjectTrigger(true, boatCollider);
}

void ColBoatMaster::OnTriggerStayMaster(int boatCollider, Collider& other) {
    MyBoatCalcs* boat = Boat();
    if (!boat) return;
    const std::string& otherTag = other.Object().Tag();
    // This area is reported only while the hull stays in it, not on entry, whereas the upwind
    // finish is reported on both.
    if (otherTag == tag::yellowTailArea) boat->YellowTailTrigger(true, boatCollider);
    if (otherTag == tag::upwindFinish) boat->UpwindFinishTrigger(true, boatCollider);
}

void ColBoatMaster::OnTriggerExitMaster(int boatCollider, Collider& other) {
    // Erased before the boat is looked up, so that an entry does not linger when contacts were
    // switched off between touch and release.
    const bool wasBump = std::erase(bumps_, Bump{boatCollider, &other}) > 0;
    MyBoatCalcs* boat = Boat();
    if (!boat) return;
    const std::string& otherTag = other.Object().Tag();
    // What the entry recorded decides, not the tag: a boat touched in a private room is still
    // released as a bump if `privateRoom` has turned false since.
    if (wasBump) {
        boat->HardObjectTrigger(false, boatCollider);
    } else if (otherTag == tag::land) {
        boat->LandTrigger(false, boatCollider);
    } else {
        SetNear(*boat, otherTag, false);
    }
}

}  // namespace Kestrane::sail
