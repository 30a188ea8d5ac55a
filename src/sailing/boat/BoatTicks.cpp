// The 0.1 s and 0.5 s ticks, and what they show: point of sail, readouts, wake, sounds and stream values.

#include <algorithm>
#include <array>

#include "engine/render/ParticleEmitter.h"
#include "game/WidgetAccess.h"
#include "game/boat/BoatManager.h"
#include "game/hub/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/training/StepLearner.h"
#include "game/training/StepSelection.h"
#include "online/front/NewsScene.h"
#include "online/streams/NetUpOccassional.h"
#include "online/streams/NetUpRegular.h"
#include "sailing/boat/BoatMath.h"
#include "sailing/boat/ModelParts.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/sails/SetMySail.h"
#include "services/rooms/Network.h"

namespace Kestrane::sail {
namespace {

using Course = BoatCourseDescription;

/// What the slow tick takes off its timers, whatever time has really passed.
constexpr float timeDelta05 = 0.49f;

std::string Tenths(float value) {
    return NumberText(Truncated(value, 10));
}

void SetDrift(const ObjectHandle& wake, float drift) {
    if (auto* particles = ComponentOf<engine::ParticleEmitter>(wake)) particles->drift = {0, 0, drift};
}

float WaterVolume(float boatSpeed) {
    return boatSpeed < 0.5f ? 0 : std::min(boatSpeed / 20, 0.5f);
}

float FlappingVolume(float windSpeed) {
    if (windSpeed < 1) return 0.01f;
    return windSpeed < 20 ? windSpeed / 50 : 0.8f;
}

}  // namespace

void MyBoatCalcs::Every01() {
    if (!Simulates()) return;
    if (manager_->moveCrewWeight && autoWeight) AutoWeight();
    SetMyWindIndicatorQuaternion(windAppDirectionLocal);
    if (!manager_->holdCourse) {
        if (!Hub().noRudderNow) slewRudderToCentre();
        UpdateSails();
    }
    if (manager_->hasMainsail) UpdateBoatDescriptions();
    setVang();
    if (Partner<StepLearner>().intStepLearn >= 1) LearnerSteps();
    UpdateOnlineRegular();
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
    if (hitHardTimer <= 1 && InHardContact()) BumpMyBoat();
}

void MyBoatCalcs::SetMyWindIndicatorQuaternion(float Degrees) {
    for (const ObjectHandle& indicator : {myWindIndicator, myWindIndicatorDS, myWindIndicatorDP}) {
        TurnPart(indicator, Degrees);
    }
}

void MyBoatCalcs::UpdateBoatDescriptions() {
    windwardSide = boomOnPortSide ? WindwardSide::StarboardSide : WindwardSide::PortSide;
    if (std::abs(windAppDirectionLocalPlusMinus) < 5) windwardSide = WindwardSide::WindwardUnClear;
    telltalesPerfect =
        IsActive(setMySail->goTTPortN) && IsActive(setMySail->goTTStarN) && !mainSailFlapping && !mainSailLuffing;
    boatCourse = PointOfSail();
}

BoatCourseDescription MyBoatCalcs::PointOfSail() const {
    if (capsized) return Course::Capsized;
    const float offBow = std::abs(windAppDirectionLocalPlusMinus);
    if (offBow < setMySail->sailFlapAngle) return Course::HeadToWind;
    if (offBow < setMySail->sailLuffAngle) return Course::Luffing;
    if (offBow < setMySail->sailLuffAngle + 10) return Course::CloseHauled;
    if (offBow < 45) return Course::CloseReach;
    if (offBow < 75) return Course::Reach;

    const float roundWindwardSide = boomOnPortSide ? windDirectionApp : 360 - windDirectionApp;
    if (roundWindwardSide < 145) return Course::BroadReach;
    return roundWindwardSide < 180 ? Course::Run : Course::ByTheLee;
}

// A strong wind twists the sail open against the vang.
void MyBoatCalcs::setVang() {
    const float myVangWind = Clamp((windSpeedApp - 10) * 0.04f, 0, 0.5f);
    myVangAfterWindEffect = Clamp01(std::max(myVangIncMainsheet, myVang) - myVangWind);
}

void MyBoatCalcs::CreateWakeStream() {
    const bool lineOnly = manager_->wakeLineOnly;
    const bool ahead = !lineOnly && boatSpeedF >= 0;
    const bool planing = ahead && boatSpeedF >= 5;
    const bool sternDragging = ahead && !planing && pitchAngleAb < pitchAnglePerfect;
    SetActive(wakeBubble, sternDragging);
    SetActive(wakeStream, lineOnly || (ahead && !sternDragging));
    SetActive(wakePlanning, planing);

    SetDrift(wakeBubble, wakeMultiplier);
    SetDrift(wakeStream, wakeMultiplier);
    for (std::size_t i = 0; wakePlanning && i < 3; ++i) SetDrift(wakePlanning->Child(i), wakeMultiplier);
}

void MyBoatCalcs::UpdateUI() {
    SetText(WindSpeedUI, "Wind: " + Tenths(windSpeedG) + (UIDetailed ? "/" + Tenths(windSpeedApp) : " kn"));
    SetText(BoatSpeedUI,
            "Boat: " + NumberText(Truncated(boatSpeedF, 100)) + (UIDetailed ? "/" + Tenths(boatSpeedS) : ""));

    std::string tackUIStr = boomOnPortSide ? "Starboard Tack" : "Port Tack";
    if (boatCourse == Course::Capsized) tackUIStr = "Capsized";
    if (NewsScene::devMode) tackUIStr += " T:" + NumberText(tideDirectionG) + "/" + NumberText(tideSpeedG);
    SetText(tackUI, tackUIStr);
    SetText(tackDescriptionUI, TackDescription());

    if (!IsActive(testInfoPanel)) return;
    const std::array values{windSpeedG, 1.0f, boatSpeedS, earthSpeedS, earthSpeedF, 1.0f};
    for (std::size_t i = 0; i < values.size(); ++i) SetText(testInfoRefs[i], NumberText(values[i]));
}

std::string_view MyBoatCalcs::TackDescription() const {
    switch (boatCourse) {
        case Course::Capsized: return "Oops!";
        case Course::HeadToWind: return boatSpeedF <= minBoatSpeedEasy ? "Head To Wind & 'In Irons'" : "Head To Wind";
        case Course::Luffing: return "'Close Hauled' but 'luffing'";
        case Course::CloseHauled: return telltalesPerfect ? "'Close Hauled' perfect 'VMG'" : "'Close Hauled'";
        case Course::CloseReach: return "'Close Reaching'";
        case Course::Reach: return "'Reaching'";
        case Course::BroadReach: return "'Broad Reaching'";
        case Course::Run: return "'Running'";
        case Course::ByTheLee: return "'By the Lee'";
    }
    return {};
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

bool MyBoatCalcs::BoatSoundsOn() const {
    return boatSounds == 1 && !IsActive(Partner<StepSelection>().goStepSelectionPanel);
}

void MyBoatCalcs::PlayBoatSound(std::string_view name) const {
    if (audioManager && BoatSoundsOn()) audioManager->Play(name);
}

void MyBoatCalcs::PlaySounds() {
    if (!audioManager) return;
    const bool audible = BoatSoundsOn();
    if (audible) {
        audioManager->Volume("Water", WaterVolume(boatSpeedF));
    } else {
        audioManager->Stop("Water");
    }
    if (audible && mainSailFlapping && !manager_->hasMotor) {
        audioManager->Volume("SailFlapping", FlappingVolume(windSpeedApp));
    } else {
        audioManager->Stop("SailFlapping");
    }
}

void MyBoatCalcs::ShowSailor(float timeRepeated) {
    if (!IsActive(goMySailor)) {
        goMySailorTimer -= timeRepeated;
        if (goMySailorTimer > 0) return;
    }
    SetActive(goMySailor, !NewsScene::hideSailor);
}

}  // namespace Kestrane::sail
