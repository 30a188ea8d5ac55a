/*
 * Classes the wind's angle to the boom as flapping, luffing or drawing, and turns the result into
 * losses and trim advice for the boat model and into a pose for the cloth. SetMySailUpdate only
 * records its inputs; FixedUpdate acts on them at its tick, for the player's own boat alone. Below
 * the flap angle the bones copy an animated layer at every fixed step, and above it BlendShape
 * mixes three other layers into one pose for them. Awake must have run before SetBoatTypeParts,
 * which needs `manager_`.
 */
#include "sailing/sails/SetMySail.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "game/Countdown.h"
#include "game/boat/BoatManager.h"
#include "sailing/boat/ModelParts.h"
#include "sailing/boat/MyBoatCalcs.h"

namespace Kestrane::sail {
namespace {

constexpr float tickSeconds = 0.1f;
constexpr float blinkSeconds = 0.5f;
/// Degrees above the luff angle in which the sail draws.
constexpr float grooveWidth = 10;

/// The children "<prefix>1" to "<prefix>5".
auto FindBones(const ObjectHandle& parent, std::string_view prefix) {
    std::array<ObjectHandle, SetMySail::boneCount> bones;
    for (std::size_t i = 0; i < bones.size(); ++i) bones[i] = FindPart(parent, fmt::format("{}{}", prefix, i + 1));
    return bones;
}

/// Variants count from 1; 0 hides all.
template <class Variant>
void ShowOnly(const std::array<ObjectHandle, 3>& parts, Variant variant) {
    // TTUp is 2 and shows `parts[1]`, so the arrays filled in SetBoatTypeParts must keep the order
    // of the enumerations.
    for (std::size_t i = 0; i < parts.size(); ++i) SetActive(parts[i], i + 1 == static_cast<std::size_t>(variant));
}

Vec3 SignedEuler(const ObjectHandle& bone) {
    if (!bone) return Vec3{0};
    const Vec3 euler = bone->LocalEuler();
    // BlendShape scales and adds these angles, so 350 has to read as -10: halved it gives -5, not
    // 175.
    return {engine::DeltaAngle(0, euler.x), engine::DeltaAngle(0, euler.y), engine::DeltaAngle(0, euler.z)};
}

void SetPhase(const Handle<engine::Animator>& layer, std::string_view parameter, float value) {
    if (layer) layer->SetFloat(parameter, value);
}

}  // namespace

void SetMySail::Awake() {
    manager_ = GetComponent<BoatManager>();
    boat_ = GetComponent<MyBoatCalcs>();
}

void SetMySail::SetBoatTypeParts() {
    const ObjectHandle mastAndBoom = FindPart(ModelIn(myOnBoard), "Rig/MainsailMastBoom");
    boom_ = FindPart(mastAndBoom, "BoomPivot");
    const ObjectHandle sail = FindPart(mastAndBoom, "ScaledMainSail");

    const ObjectHandle curve = FindPart(sail, "MainSailCurve");
    const ObjectHandle flapping = FindPart(sail, "MainSailFlapping");
    const ObjectHandle vang = FindPart(sail, "MainSailVang");
    const ObjectHandle cunno = FindPart(sail, "MainSailCunno");
    curveLayer_ = ComponentOf<engine::Animator>(curve);
    flappingLayer_ = ComponentOf<engine::Animator>(flapping);
    vangLayer_ = ComponentOf<engine::Animator>(vang);
    cunnoLayer_ = ComponentOf<engine::Animator>(cunno);
    curveBones_ = FindBones(FindPart(curve, "mainSailFinal/Armature"), "bSail");
    flappingBones_ = FindBones(FindPart(flapping, "mainSailFinal/Armature"), "bSail");
    vangBones_ = FindBones(vang, "VR");
    cunnoBones_ = FindBones(cunno, "CR");

    const ObjectHandle cloth = FindPart(sail, "MainSail/mainSailFinal");
    bones_ = FindBones(FindPart(cloth, "Armature"), "bSail");
    goTTPortN = FindPart(cloth, "TTPortN");
    goTTStarN = FindPart(cloth, "TTStarN");
    telltalesPort_ = {goTTPortN, FindPart(cloth, "TTPortU"), FindPart(cloth, "TTPortD")};
    telltalesStar_ = {goTTStarN, FindPart(cloth, "TTStarU"), FindPart(cloth, "TTStarD")};
    ribbons_ = {FindPart(cloth, "LeechStream"), FindPart(cloth, "LeechPort"), FindPart(cloth, "LeechStar")};

    SetMyInstance();
    SetMyTelltales(TTPosition::TTOff, TTPosition::TTOff);
    SetMyLeechRibbons(LeechRPosition::LeechRibOff);
}

void SetMySail::SetMyInstance() {
    IsMineInstance = manager_->isMyBoat;
    // Nothing reads the layers of another player's sail.
    for (const auto& layer : {curveLayer_, flappingLayer_, vangLayer_, cunnoLayer_}) {
        if (layer) layer->SetEnabled(IsMineInstance);
    }
}

void SetMySail::SetBoatTypeValues(BoatType /*boatType*/) {
    vangEffectDeg = 20;
    sailFlapAngle = 20;
    sailLuffAngleMin = 25;
}

void SetMySail::SetMySailUpdate(float windSpeedin, bool boomOnPortSidein, float windAnglein, float boomAnglein,
                                float vangAmountin, float outhaulAmountin, float cunnoIn) {
    windSpeed = windSpeedin;
    boomOnPortSide = boomOnPortSidein;
    vangAmount = vangSailCorrection.Evaluate(vangAmountin);
    outhaulAmount = outhaulAmountin;
    cunnoAmount = 1 - cunnoIn;
    // Wind from 40 and a boom at 190 give 30. More than 180 apart, as with 10 and 200, the result
    // is negative, which counts as flapping.
    windToBoomAngle = 180 - std::abs(windAnglein - boomAnglein);
    // Uses the corrected vang: 0.5 gives 25 + 10 = 35, and 0 gives the full 45.
    sailLuffAngle = sailLuffAngleMin + std::min(20.0f, (1 - vangAmount) * vangEffectDeg);
}

void SetMySail::FixedUpdate() {
    if (!IsMineInstance || manager_->loadingNewBoatType || !manager_->hasMainsail) return;
    if (FallsDue(tTrig01, Time::fixedDelta, tickSeconds)) {
        UpdateState();
        // Counted in ticks, since this line runs once a tick and not at every step.
        if (FallsDue(timer05, tickSeconds, blinkSeconds)) timer05State = !timer05State;
    }
    // At every step, since a sail flogs faster than the tick.
    if (boat_->mainSailFlapping) FollowFlappingLayer();
}

void SetMySail::UpdateState() {
    boat_->mainSailFlapping = windToBoomAngle < sailFlapAngle;
    boat_->mainSailLuffing = !boat_->mainSailFlapping && windToBoomAngle <= sailLuffAngle;
    // A wind of 5 plays the layer at speed 1; speed 0 halts it while the sail is not flapping.
    if (flappingLayer_) flappingLayer_->speed = boat_->mainSailFlapping ? windSpeed / 5 : 0;
    if (boat_->mainSailFlapping) {
        Flap();
        // No blended pose here, since FollowFlappingLayer sets the bones right after.
        return;
    }
    if (boat_->mainSailLuffing) {
        Luff();
    } else {
        Draw();
    }
    SetMainSailBones(BlendShape(boat_->loseMainsailEffectiveLuffing));
}

void SetMySail::Flap() {
    boat_->loseMainsailEffectiveLuffing = boat_->loseMainSailEffectiveOversheet = 1;
    boat_->autoMainsheet = SheetTrim::Trim;
    ShowFlow(TTPosition::TTNormal, TTPosition::TTNormal, false);
}

void SetMySail::Luff() {
    // Between 20 and 35 degrees, an angle of 26 gives 1 - 0.4 = 0.6. It meets Flap's 1 at the
    // lower end and Draw's 0 at the upper, so the loss does not jump.
    const float depth = 1 - engine::InverseLerp(sailFlapAngle, sailLuffAngle, windToBoomAngle);
    boat_->loseMainsailEffectiveLuffing = boat_->loseMainSailEffectiveOversheet = depth;
    boat_->autoMainsheet = SheetTrim::Trim;
    ShowFlow(TTPosition::TTUp, TTPosition::TTNormal, false);
}

void SetMySail::Draw() {
    const float aboveLuff = windToBoomAngle - sailLuffAngle;
    boat_->loseMainsailEffectiveLuffing = 0;
    // An angle 18 degrees above the luff angle costs 0.2, and 90 or more above it gives the full
    // 1.
    boat_->loseMainSailEffectiveOversheet = Clamp01(aboveLuff / 90);
    if (aboveLuff > grooveWidth) {
        // Ease beyond the groove and Trim up to the luff angle steer the sheet into this band of
        // 10 degrees, where it holds.
        boat_->autoMainsheet = SheetTrim::Ease;
        ShowFlow(TTPosition::TTNormal, TTPosition::TTDown, vangAmount > 0.55f);
    } else {
        boat_->autoMainsheet = SheetTrim::Hold;
        // Above 0.73 the leech stalls steadily; between 0.65 and that the ribbon blinks with
        // `timer05State`.
        ShowFlow(TTPosition::TTNormal, TTPosition::TTNormal,
                 vangAmount > 0.73f || (vangAmount > 0.65f && timer05State));
    }
}

// A stalled leech sucks its ribbons round to leeward.
void SetMySail::ShowFlow(TTPosition windward, TTPosition leeward, bool leechStalled) {
    // With the boom to port that is the leeward side, so an over-sheeted sail shows TTDown on the
    // port telltale.
    SetMyTelltales(boomOnPortSide ? leeward : windward, boomOnPortSide ? windward : leeward);
    const auto curled = boomOnPortSide ? LeechRPosition::LeechRibPort : LeechRPosition::LeechRibStar;
    SetMyLeechRibbons(leechStalled ? curled : LeechRPosition::LeechRibStream);
}

void SetMySail::SetMyTelltales(TTPosition TTP, TTPosition TTS) {
    ShowOnly(telltalesPort_, TTP);
    ShowOnly(telltalesStar_, TTS);
}

void SetMySail::SetMyLeechRibbons(LeechRPosition LR) {
    ShowOnly(ribbons_, LR);
}

void SetMySail::FollowFlappingLayer() {
    for (std::size_t i = 0; i < boneCount; ++i) {
        if (!bones_[i] || !flappingBones_[i]) continue;
        // Position and Rotation rather than the local pair that SetMainSailBones writes, because
        // the two armatures hang under different parents.
        bones_[i]->SetPosition(flappingBones_[i]->Position());
        bones_[i]->SetRotation(flappingBones_[i]->Rotation());
    }
}

// The layers are modelled for a boom to port. The curve layer gives the belly; outhaul flattens and stretches it,
// cunningham draws it forward, and easing the vang lifts the boom and twists the leech.
SetMySail::Shape SetMySail::BlendShape(float luffing) {
    constexpr std::array<float, boneCount> cunninghamDraw{0, 0.5f, 0.4f, 0.1f, 0};
    constexpr Vec3 v3StarPos{-1, 1, 1};
    constexpr Vec3 v3StarRot{1, -1, -1};

    SetPhase(curveLayer_, "MainSailCurveOffset", luffing);
    SetPhase(cunnoLayer_, "cunnoCurveOffset", Clamp(cunnoAmount, 0, 0.99f));
    SetPhase(vangLayer_, "VangCurveOffset", Clamp(vangAmount, 0, 0.99f));
    const float outhaulAdjustment = 1 - outhaulAmount;
    const float outhaulAdjustmentStretch = 1 + 0.2f * outhaulAmount;
    // Zero at a vang of 0.8, where the boom pitches by 4; a vang of 0.5 gives 0.3 and 7 degrees.
    const float vangEase = 0.8f - vangAmount;
    if (boom_) boom_->SetLocalEuler({vangEase * 10 + 4, 0, 0});

    Shape shape;
    for (std::size_t i = 0; i < boneCount; ++i) {
        Vec3 position = PartPosition(curveBones_[i]);
        Vec3 rotation = SignedEuler(curveBones_[i]);
        rotation.y = (rotation.y + SignedEuler(cunnoBones_[i]).y) * outhaulAdjustment;
        // The first bone is on the mast, and the last on the boom's end.
        if (i > 0) {
            if (i + 1 < boneCount) position.x *= outhaulAdjustment;
            // With outhaul 0.5 and the cunningham fully on, `cunnoAmount` 0, bone 1 scales by 1.1
            // * 0.5 = 0.55; with it off, by 1.1.
            position.z *= outhaulAdjustmentStretch * (1 - cunninghamDraw[i] * (1 - cunnoAmount));
            // Replaces the layer's height and has to follow the change of z: a z of -2 at an ease
            // of 0.3 gives 0.18.
            position.y = position.z * -vangEase * 0.3f;
            const Vec3 twist = SignedEuler(vangBones_[i]);
            // Added after the outhaul's flattening, so that the twist keeps its full size; the
            // vang layer's pitch is dropped.
            rotation += Vec3{0, twist.y, twist.z};
        }
        // Mirrors the pose from port to starboard: x changes sign, and so do the turns about y and
        // z, while the pitch about x stays.
        shape.positions[i] = boomOnPortSide ? position : position * v3StarPos;
        shape.rotations[i] = boomOnPortSide ? rotation : rotation * v3StarRot;
    }
    return shape;
}

void SetMySail::SetMainSailBones(const Shape& shape) {
    for (std::size_t i = 0; i < boneCount; ++i) {
        if (!bones_[i]) continue;
        bones_[i]->SetLocalPosition(shape.positions[i]);
        bones_[i]->SetLocalEuler(shape.rotations[i]);
    }
}

}  // namespace Kestrane::sail
