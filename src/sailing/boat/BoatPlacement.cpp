// Putting the boat somewhere: at a spawn point, on the start line, beside a coach.

#include <algorithm>

#include "game/hub/GameManager.h"
#include "sailing/boat/BoatMath.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/funcAngVec.h"
#include "services/rooms/Network.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {

// Players line up alternately to starboard and to port: 2, -6, 6, -10 and so on.
void MyBoatCalcs::CalcOffsetX() {
    const int number = services::Network::LocalPlayer().number;
    const float outwards = 2 * static_cast<float>(number);
    // Player 2 gets -2 - 4 = -6. Number 0 is even too, and without its own test would land at -2
    // instead of on the spawn point itself.
    spawnOffsetX = number == 0 || number % 2 == 1 ? outwards : -2 - outwards;
    if (scripts && Hub().mode == Activity::TimeTrial) spawnOffsetX *= 5;
}

// With an empty or unknown spawn name the boat stays where it is, but spawnOffsetX has already
// been worked out afresh.
void MyBoatCalcs::RelocateMyBoat(std::string_view spawnName, bool plusOffset, bool /*changeHeight*/, bool rotateToWind,
                                 float degOffWind) {
    spawnOffsetX = 0;
    if (plusOffset) CalcOffsetX();
    Log::Debug("Relocating boat ++++++++++++++++: {}", spawnName);
    if (spawnName.empty()) return;
    const GameObject* spawn = GameObject::Find(spawnName);
    if (!spawn) {
        Log::Debug("Oops, didn't find it +++++++++++++++");
        return;
    }

    const Activity mode = scripts ? Hub().mode : Activity::None;
    // Held until something other than the count-down frees it, since RelocateCountdown leaves
    // allowMove alone in a time trial.
    if (mode == Activity::TimeTrial) allowMove = false;
    myBoat->SetPosition(spawn->Position());
    myBoat->SetRotation(spawn->Rotation());
    myBoat->Translate({spawnOffsetX, 0, 0});
    if (capsized) {
        // Zeroed before the call, so that the recovery finds no waiting time left.
        capsizeRecovTimeToGo = 0;
        CapsizeRecovery();
    }
    if (rotateToWind) PutMyBoatOnCourse(degOffWind);
    ResetCollisions();
    if (mode == Activity::Race) RelocateCountDown();
}

// Adds the angle to the wind's direction and wraps the sum: wind from 10 with -30 gives -20, which
// becomes a heading of 340. Pitch and roll are set to zero as well.
void MyBoatCalcs::PutMyBoatOnCourse(float degreesOffWindDirection) {
    myBoat->SetEuler({0, funcAngVec::ChangeWithin0To360(FiniteOrZero(windDirectionG + degreesOffWindDirection)), 0});
}

// The position is bounded and the angles are checked, so a NaN becomes 0 and never reaches the
// boat's transform. A toWind of 1 replaces the heading rotCY with one taken from the wind.
void MyBoatCalcs::RelocateToCoach(float locCX, float locCZ, float rotCY, int toWind, float toWindAngle) {
    CalcOffsetX();
    myBoat->SetPosition(WithinWorld({locCX, 0, locCZ}));
    myBoat->SetEuler({0, funcAngVec::ChangeWithin0To360(FiniteOrZero(rotCY)), 0});
    myBoat->Translate({spawnOffsetX, 0, 3});
    if (toWind == 1) PutMyBoatOnCourse(toWindAngle);
}

void MyBoatCalcs::RelocateToStartArea() {
    // Looks for the scene items on demand, and gives up if they are still not found, because all
    // that follows needs the hub.
    if (!scripts) FindSceneItems();
    if (!scripts) return;
    GameManager& hub = Hub();
    if (hub.mode == Activity::TimeTrial) {
        Log::Debug("rrrrrrrrr RelocateMyBoat(SpawnTimeTrial,");
        RelocateMyBoat("SpawnTimeTrial", false, true, true, Partner<TimeTrial>().boatStartingAngle);
        hub.UpdateLeftText("Ready for time trial", false, false, false);
        return;
    }
    if (hub.mode != Activity::Race) return;

    // In race mode this also starts the count-down. FaceStartLine must come after it, as it
    // corrects the heading set here.
    RelocateMyBoat("RaceSpawnPoint", true, true, true, -30);
    hub.UpdateLeftText("relocated to Starting area", false, false, false);
    FaceStartLine();

    myMainsheet = 0;
    CentreboardJoystickMoved(0, -1000);
    mySailorForeAft = mySailorAcross = 0;
    myVang = myOuthaul = 0.5f;
    myMainCunno = 0;
    hub.ShowWindShadows();
}

void MyBoatCalcs::FaceStartLine() {
    const GameObject* target = GameObject::Find("StartLineTarget");
    if (!target) {
        Log::Debug("77777777777 relocation failed, no start line target");
        Hub().UpdateLeftText("relocation failed, try again", false, false, false);
        return;
    }
    const Vec3 offBow = myBoat->InverseTransformPoint(target->Position());
    const float bearing = funcAngVec::AnglePlusMinusFrom360(funcAngVec::DirectionOf(offBow));
    // The bearing is measured from the bow, so turning by it brings the target dead ahead. At 25
    // degrees the boat is left as it is, at -70 it turns by -70.
    if (std::abs(bearing) > 40) myBoat->Rotate({0, bearing, 0});
}

void MyBoatCalcs::PrepareForNewRace(float baseWindDir) {
    windDirectionG = baseWindDir;  // The start must face the race's wind before the next sample brings it.
    RelocateToStartArea();
    motorUsedThisRace = false;
}

// Starts the count-down; RelocateCountdown, spelt with a small d, is the one that runs it down.
void MyBoatCalcs::RelocateCountDown() {
    allowMove = false;
    // A longer count already running is kept: 8 stays 8, while 2 is raised to 5.
    relocateCount = std::max(relocateCount, 5.0f);
    ShowCountdown("Ready?");
}

void MyBoatCalcs::RelocateCountdown() {
    // A fixed step for each call, so the count matches real seconds if it is called ten times a
    // second. From 5 it takes about 49 calls.
    relocateCount -= 0.1f;
    if (relocateCount > 0.1f) {
        ShowCountdownTime(relocateCount);
        return;
    }
    SetActive(countdownPanel, false);
    // The hub ends the count-down at every rebuild too; in a time trial only the play button may free the boat.
    if (!scripts || Hub().mode != Activity::TimeTrial) allowMove = true;
    relocateCount = -1;
}

}  // namespace Kestrane::sail
