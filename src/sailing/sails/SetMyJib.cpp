/*
 * Turns two sheet settings and the apparent wind into the jib's angle, state, force and bent
 * shape. Each Every01 tick picks the working sheet, derives angle, tension and depth from it, lays
 * out the fully drawn reference, reads the wind against its luff bones, and only then turns the
 * sail. AutoAdjust comes after that, so its trim takes effect at the next tick. While the jib
 * flaps, FixedUpdate moves the bones.
 */
#include "sailing/sails/SetMyJib.h"

#include <algorithm>
#include <array>

#include "engine/ui/Label.h"
#include "game/boat/BoatManager.h"
#include "online/streams/NetUpRegular.h"
#include "sailing/boat/BoatMath.h"
#include "sailing/boat/ModelParts.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/funcAngVec.h"

namespace Kestrane::sail {

using namespace funcAngVec;

namespace {

using JibState = SetMyJib::JibState;

// Must be a luff bone, so `jDepthPos` may not fall below 2, or JudgeFlow would not run and the
// state would go stale.
constexpr int jibStateTestBone = 2;
constexpr float flapAngle = 20;  // Nearer to the wind than this, the jib is on neither side.
constexpr float sideAngleStep = 30;
constexpr float maxJibLength = 2;
constexpr float sheetAutoAdj = 0.01f;

/// The same state for a jib set to starboard.
JibState AsStarboard(JibState state) {
    // The states mirror each other about Flapping at 0, so PortSideOverSheet, -4, becomes
    // S_tarSideOverSheet, 4.
    return static_cast<JibState>(std::abs(static_cast<int>(state)));
}

JibState OnSide(JibState starboardState, int side) {
    return static_cast<JibState>(static_cast<int>(starboardState) * side);
}

const char* NameOf(JibState state) {
    constexpr std::array names{"PortSideBacked",   "PortSideOverSheet",  "PortSideNormal",   "PortSideLuffing",
                               "PortSideFlapping", "Flapping",           "StarSideFlapping", "S_tarSideLuffing",
                               "S_tarSideNormal",  "S_tarSideOverSheet", "S_tarSideBacked"};
    return names[static_cast<int>(state) - static_cast<int>(JibState::PortSideBacked)];
}

}  // namespace

void SetMyJib::Awake() {
    manager_ = GetComponent<BoatManager>();
}

void SetMyJib::SetBoatTypeParts() {
    goJibSail = FindPart(ModelIn(myOnBoard), "Jib/jib11");
    goRefJib = FindPart(ModelIn(myAround), "JibRef");
    if (!BindBones()) Log::Warning("The boat's model has no complete jib");
}

void SetMyJib::SetBoatTypeValues(BoatType /*boatType*/) {
    jDepthMaxAdjBase = 0.5f;
    jDepthMaxAdjSheet = 0.5f;
    luffAngleFudge = 35;
    myJibSensitivity = 0.005f;
}

bool SetMyJib::Runs() const {
    // After a failed BindBones `liBones` is empty, which keeps both ticks from indexing it.
    return IsMineInstance && !manager_->loadingNewBoatType && manager_->hasJib && !liBones.empty() && goJibSail;
}

bool SetMyJib::IsFlapping() const {
    return AsStarboard(jibIs) <= JibState::StarSideFlapping;
}

void SetMyJib::JibPortJoystickMoved(float moveX, float /*moveY*/) {
    HaulSheet(jSheetPort, moveX);
}

void SetMyJib::JibStarJoystickMoved(float moveX, float /*moveY*/) {
    HaulSheet(jSheetStar, -moveX);
}

void SetMyJib::HaulSheet(float& sheet, float amount) const {
    if (!IsMineInstance) return;
    sheet = std::min(sheetMax, sheet + myJibSensitivity * amount * GetComponent<MyBoatCalcs>()->sensitivityMaster);
}

void SetMyJib::Every01(float wind_Direction, float windSpeed) {
    if (!Runs()) return;
    windDirectionPM = AnglePlusMinusFrom360(wind_Direction);
    flapSpeed = windSpeed / 6;

    ChooseWorkingSheet();
    jibAngle = jibSideAngle + jibSheetAngle;
    // A sheet of 0.8 with the car at 1 gives 1.6, so the floor of 1.8 holds until the sheet passes
    // 0.9.
    jTension = std::max(1.8f, maxJibLength * sheetActiveValue * jCarForward);
    jDepthMax = jDepthMaxAdjBase + (1 - sheetActiveValue) * jDepthMaxAdjSheet;
    ChooseSide();
    SetRefFullPositions();
    UpdateBones();
    SetJibAngle();
    if (autoJib) AutoAdjust();
    UpdateOnlineRegular();
}

void SetMyJib::ChooseWorkingSheet() {
    jSheetStar = Clamp(jSheetStar, sheetMin, sheetMax);
    jSheetPort = Clamp(jSheetPort, sheetMin, sheetMax);
    // Equal sheets would name no working one, so the sheet on the side away from the jib gives way
    // by 0.01. Head to wind, the last working value and side angle stay.
    if (jSheetStar == jSheetPort) {
        if (jibIs == JibState::Flapping) return;
        (jibIs > JibState::Flapping ? jSheetPort : jSheetStar) -= 0.01f;
    }
    sheetActiveValue = std::max(jSheetStar, jSheetPort);
    if (jibIs == JibState::Flapping) return;
    jibSideAngle = Bounded(jibSideAngle + (jSheetStar > jSheetPort ? sideAngleStep : -sideAngleStep), maxSideAngle);
}

void SetMyJib::ChooseSide() {
    // Uses the side of the last tick, since `jibPosition` is chosen below: a sheet of 0.8 to
    // starboard gives 20 degrees, one of 0.3 gives 70.
    if (jibPosition != 0)
        jibSheetAngleMax = Bounded((1 - sheetActiveValue) * static_cast<float>(jibPosition) * 100, 90);
    windToJibAngle = ChangeWithinPlusMinus180(goRefJib->LocalEuler().y - windDirectionPM);

    jibPosition = 0;
    if (std::abs(windDirectionPM) <= flapAngle) return;
    jibPosition = windDirectionPM < 0 ? 1 : -1;
    jibSheetAngle = jibSheetAngleMax;
}

// The state changes at the test bone, so the bones before it are placed under the last tick's.
void SetMyJib::UpdateBones() {
    if (jibPosition == 0) jibIs = JibState::Flapping;
    for (int i = 0; jibPosition != 0 && i < intBoneCount; ++i) {
        const float fullness = IsLuffBone(i) ? ReadLuffBone(i) : 1;
        const float depth = fullness * Profile(i) * static_cast<float>(jibPosition) * jDepthMax;
        if (!IsFlapping()) UpdateBonePositions(i, depth);
    }
    SetForceDirection();
}

// Returns how much of its depth the bone keeps.
float SetMyJib::ReadLuffBone(int i) {
    const auto side = static_cast<float>(jibPosition);
    // With yaw 340, jib angle 38, fudge 35 and wind -60, a jib to starboard gets 397, so 37:
    // over-sheeted. Easing the jib to 68 gives 7, which draws.
    const float boneAngleDiff =
        ChangeWithinPlusMinus180(liRefJibFull[i]->LocalEuler().y - jibAngle + luffAngleFudge * side - windDirectionPM);
    if (i == jibStateTestBone) {
        boneAngleDiffTest = boneAngleDiff;
        JudgeFlow(boneAngleDiff * side);
    }
    // Held on the windward side, it is backed whatever the flow.
    if (jibAngle * side < 0) {
        // Has to follow JudgeFlow, which would overwrite it. The state names the side where the
        // sail lies: `jibPosition` 1 with a negative angle gives PortSideBacked.
        jibIs = OnSide(JibState::S_tarSideBacked, -jibPosition);
        jibSailForce = 0.5f;
    }
    // With a Fullness of 0.5 the bone keeps 0.1 of its depth; a negative one bulges it to the
    // other side.
    return Backwinded(boneAngleDiff) ? 0.2f * Fullness(i, boneAngleDiff) : 1;
}

// `pressure` is the angle at which the wind meets the windward side of the luff.
void SetMyJib::JudgeFlow(float pressure) {
    JibState state = JibState::S_tarSideNormal;
    jibSailForce = 1;
    if (pressure < -16) {
        state = JibState::StarSideFlapping;
    } else if (pressure < 0) {
        state = JibState::S_tarSideLuffing;
        // Pressure -10 gives 0.5, and the floor of 0.2 is met at -16, where flapping begins.
        jibSailForce = std::max(0.2f, 1 + pressure / 20);
    } else if (pressure > 20) {
        state = JibState::S_tarSideOverSheet;
        // Pressure 30 gives 0.75; from 40 on the force stays at 0.5.
        jibSailForce = std::max(0.5f, 1 - (pressure - 20) / 40);
    }
    jibIs = OnSide(state, jibPosition);
}

void SetMyJib::SetForceDirection() {
    if (IsFlapping()) jibSailForce = 0.1f;
    const bool onlyDrag = IsFlapping() || AsStarboard(jibIs) == JibState::S_tarSideBacked;
    // A flapping or backed jib is pushed straight downwind. A drawing one at 38 degrees to
    // starboard gives -110 - 38 + 180, a force 32 degrees off the bow.
    const float from = onlyDrag ? windDirectionPM : (jibOnPortSide ? 110.0f : -110.0f) - jibAngle;
    jibSailForceAng = ChangeWithin0To360(from + 180);
}

void SetMyJib::SetJibAngle() {
    // Replaces the sheeted angle that UpdateBones needed, so the cloth streams downwind; Every01
    // rebuilds it at the next tick.
    if (IsFlapping()) jibAngle = -windDirectionPM;
    TurnSail(-jibAngle);
    jibOnPortSide = jibAngle < 0;
}

// Trims until the jib stalls and eases until it draws, so that it hunts along that edge.
void SetMyJib::AutoAdjust() {
    if (jibIs == JibState::Flapping) {
        (windDirectionPM > 0 ? jSheetStar : jSheetPort) += sheetAutoAdj;
        return;
    }
    const bool starboard = jibIs > JibState::Flapping;
    float& working = starboard ? jSheetStar : jSheetPort;
    (starboard ? jSheetPort : jSheetStar) = sheetMin;
    // The working sheet stays above the idle one at `sheetMin`, since a tie would make one of them
    // give way in ChooseWorkingSheet.
    working = std::max(working, sheetMin + sheetAutoAdj);
    working += AsStarboard(jibIs) <= JibState::S_tarSideNormal ? sheetAutoAdj : -sheetAutoAdj;
    if (working <= sheetMin) working = sheetMin + 2 * sheetAutoAdj;
}

void SetMyJib::UpdateOnlineRegular() const {
    GetComponent<NetUpRegular>()->UpdateStreamJibRotation(-jibAngle);
}

// A wave runs aft through a flapping jib.
void SetMyJib::FixedUpdate() {
    if (!Runs() || !IsFlapping()) return;
    flapTiming -= flapSpeed * Time::fixedDelta;
    if (flapTiming < 0) flapTiming += 1;
    for (int i = 0; i < intBoneCount; ++i) {
        // As the phase falls, a given point of the curve moves to higher bones: 0.75 is at bone 3
        // with phase 0.5 and at bone 6 with 0.25. Positions run to almost 2.
        const float curveFlapPosition = flapTiming + static_cast<float>(i) / intBoneCount;
        UpdateBonePositions(i, i == 0 ? 0 : jibFlapCurve.Evaluate(curveFlapPosition) * 0.3f);
    }
}

void SetMyJib::ReportText() const {
    if (!testText2) return;
    testText2->SetText(fmt::format(
        "sheetActiveValue: {}\n jTension: {}\n jibPosition: {}\n jDepthMax: {}\n jibSideAngle: {}\n jibSheetAngleMax: "
        "{}\n jibSheetAngle: {}\n jibAngle: {}\n windDirectionPM: {}\n windToJibAngle: {}\n boneAngleDiffTest: {}\n "
        "jibIs: {}",
        Rounded(sheetActiveValue), Rounded(jTension), jibPosition, Rounded(jDepthMax), Rounded(jibSideAngle),
        Rounded(jibSheetAngleMax), Rounded(jibSheetAngle), Rounded(jibAngle), Rounded(windDirectionPM),
        Rounded(windToJibAngle), Rounded(boneAngleDiffTest), NameOf(jibIs)));
}

}  // namespace Kestrane::sail
