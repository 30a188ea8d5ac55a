// The 0.1 s and 0.5 s ticks, with the point of sail and the values that they hand to the streams.

#include <algorithm>

#include "game/boat/BoatManager.h"
#include "game/hub/GameManager.h"
#include "game/training/StepLearner.h"
#include "online/streams/NetUpOccassional.h"
#include "online/streams/NetUpRegular.h"
#include "sailing/boat/ModelParts.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/sails/SetMySail.h"
#include "services/rooms/Network.h"

namespace Kestrane::sail {
namespace {

using Course = BoatCourseDescription;

/// What the slow tick takes off its timers, whatever time has really passed.
constexpr float timeDelta05 = 0.49f;

}  // namespace

// Does the work that need not run in each physics step, at two rates and only on a boat that
// simulates. The fast tick trims the sails when the auto-helm is off, then names the point of sail
// and streams the angles that other players see. The slow tick senses wind and tide, refreshes the
// display and sounds, and runs the timers for capsize and hard contact. UpdateSails has to come
// before UpdateBoatDescriptions, which reads the boom side and the flapping flags.
void MyBoatCalcs::Every01() {
    if (!Simulates()) return;
    if (manager_->moveCrewWeight && autoWeight) AutoWeight();
    SetMyWindIndicatorQuaternion(windAppDirectionLocal);
    if (!manager_->holdCourse) {
        if (!Hub().noRudderNow) slewRudderToCentre();
        UpdateSails();
    }
    if (manager_->hasMainsail) UpdateBoatDescriptions();
    // Coming after UpdateSails, the new vang value reaches the sail at its next update.
    setVang();
    if (Partner<StepLearner>().intStepLearn >= 1) LearnerSteps();
    UpdateOnlineRegular();
    // A relocateCount of -0.5 or less means that no countdown is running.
    if (relocateCount > -0.5f) RelocateCountdown();
    if (manager_->doYawCalcs) ShowYawArrows();
}

void MyBoatCalcs::Every05() {
    if (!Simulates()) return;
    WindDetection();
    TideDetection();
    CreateWakeStream();
    UpdateUI();
    OnBoardCoach(timeDelta05);
    UpdateOnlineOccas();
    PlaySounds();
    CapsizeCheck(timeDelta05);
    PumpCheck();
    ShowSailor(timeDelta05);
    if (hitHardTimer > 0) hitHardTimer -= timeDelta05;
    // Left to run down from 2, the timer reads 1.51, 1.02 and 0.53, so a boat still in hard
    // contact is first bumped on the third tick.
    if (hitHardTimer <= 1 && InHardContact()) BumpMyBoat();
}

void MyBoatCalcs::UpdateBoatDescriptions() {
    windwardSide = boomOnPortSide ? WindwardSide::StarboardSide : WindwardSide::PortSide;
    // Within 5 degrees of the bow the side is too uncertain to name, whatever the boom says.
    if (std::abs(windAppDirectionLocalPlusMinus) < 5) windwardSide = WindwardSide::WindwardUnClear;
    telltalesPerfect =
        IsActive(setMySail->goTTPortN) && IsActive(setMySail->goTTStarN) && !mainSailFlapping && !mainSailLuffing;
    boatCourse = PointOfSail();
}

// The tests run from the bow aft, and each relies on the ones before it having failed. With a luff
// angle of 30, CloseHauled covers 30 to 40 and CloseReach what is left up to 45.
BoatCourseDescription MyBoatCalcs::PointOfSail() const {
    if (capsized) return Course::Capsized;
    const float offBow = std::abs(windAppDirectionLocalPlusMinus);
    if (offBow < setMySail->sailFlapAngle) return Course::HeadToWind;
    if (offBow < setMySail->sailLuffAngle) return Course::Luffing;
    if (offBow < setMySail->sailLuffAngle + 10) return Course::CloseHauled;
    if (offBow < 45) return Course::CloseReach;
    if (offBow < 75) return Course::Reach;
    // offBow cannot exceed 180, so it cannot tell a run from sailing by the lee. With the boom to
    // port and the wind at 200, the angle round the windward side is 200, which is ByTheLee; with
    // the boom to starboard it is 160, a Run.
    if (WindRoundWindwardSide() < 145) return Course::BroadReach;
    return WindRoundWindwardSide() < 180 ? Course::Run : Course::ByTheLee;
}

// A strong wind twists the sail open against the vang.
void MyBoatCalcs::setVang() {
    // Nothing is lost up to 10 knots. At 20 knots the loss is 0.4, which takes a vang of 0.5 down
    // to 0.1, and from 22.5 knots it stays at 0.5.
    const float myVangWind = Clamp((windSpeedApp - 10) * 0.04f, 0, 0.5f);
    myVangAfterWindEffect = Clamp01(std::max(myVangIncMainsheet, myVang) - myVangWind);
}

void MyBoatCalcs::UpdateOnlineRegular() {
    auto& stream = *GetComponent<NetUpRegular>();
    stream.UpdateStreamSailRotation(myMainsailAngle);
    stream.UpdateStreamRudder(myRudderAngle);
    stream.UpdateStreamWindApp(windAppDirectionLocal);
}

void MyBoatCalcs::UpdateOnlineOccas() {
    auto& stream = *GetComponent<NetUpOccassional>();
    const Vec3 sailor = PartPosition(mySailor);
    stream.UpdateStreamSailorSideFor(sailor.x, sailor.z);
    // The stream carries how far the board is raised: 0 when fully down, 0.7 when fully up.
    stream.UpdateStreamCentreboard(myCentreboardPositionMax - myCentreboardPosition);
    if (myMainsail) stream.UpdateStreamMainsailScale(myMainsail->LocalScale().y);
    stream.m_boatType = static_cast<int>(manager_->boatType);
    stream.m_windApp = windAppDirectionLocal;
    stream.m_windDirG = windDirectionG;
    stream.m_windSpeedG = windSpeedG;
    stream.m_windDirVar = windDirVar;
    // Writing the stream does this too, but nothing is written for an empty room.
    if (services::Network::PlayerCount() < 2) stream.UpdateWindShadows();
}

}  // namespace Kestrane::sail
