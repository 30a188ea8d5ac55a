/*
 * Trims and shapes a jib from its sheet sliders and the wind. Each frame the sheets give one
 * active sheet value, which with the wind's side sets the sail's yaw, and both then decide how far
 * the bones belly out. The steps pass their results on through fields, so their order in Update
 * matters. The tension and depth sliders are outputs as well as inputs, since shaping the bones
 * writes them.
 */
#include "sailing/sails/JibBoneAll.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "sailing/boat/BoatMath.h"
#include "sailing/funcAngVec.h"

namespace Kestrane::sail {

using namespace funcAngVec;

namespace {

// A sheet set below this counts as let go.
constexpr float slackSheet = 0.4f;

void ShowSetting(const Handle<ui::Label>& label, const char* name, const Handle<ui::Slider>& slider) {
    label->SetText(name + NumberText(std::round(slider->Value() * 100) / 100));
}

}  // namespace

void JibBoneAll::Start() {
    if (!BindBones()) {
        SetEnabled(false);
        return;
    }
    // The last bone's distance along z, taken before any shaping, is the full length that
    // ShapeBones later scales.
    maxJibLength = std::abs(liBones.back()->LocalPosition().z);
    sliTension->SetValue(maxJibLength);
}

void JibBoneAll::Update() {
    Log::Debug("jibbbbbbbbbbbbbbbb calcs running");
    ShowSettings();
    WorkSheets();
    SwingSail();

    // Tension and depth still hold what the last frame's ShapeBones wrote, unless a slider has
    // moved since. ShapeBones replaces both after SetRefFullPositions has run.
    jTension = sliTension->Value();
    jDepthMax = sliDepthMax->Value();
    jDepthPos = sliDepthPos->Value();
    jCarForward = sliJibCarForward->Value();
    SetRefFullPositions();
    ShapeBones();
}

void JibBoneAll::ShowSettings() const {
    const float wind = windDirection->Value();
    ArrowWind->SetEuler({-90, ChangeWithin0To360(std::floor(wind)), 0});
    cubeWind->SetEuler({0, ChangeWithin0To360(wind), 0});

    ShowSetting(txTension, "sliTension: ", sliTension);
    ShowSetting(txDepthMax, "sliDepthMax: ", sliDepthMax);
    ShowSetting(txDepthPos, "sliDepthPos: ", sliDepthPos);
    ShowSetting(txJibCarForward, "sliJibCarForward: ", sliJibCarForward);
    ShowSetting(txSheetStar, "sliSheet Star: ", sliSheetStar);
    ShowSetting(txSheetPort, "sliSheet Port: ", sliSheetPort);
}

// With two sheets, the tighter works only once the other has been let go.
void JibBoneAll::WorkSheets() {
    const float starboard = sliSheetStar->Value();
    const float port = sliSheetPort->Value();
    if (jibSelfTacking) {
        sheetActiveValue = starboard;
    } else if (starboard != port && std::min(starboard, port) < slackSheet) {
        // With starboard 0.8 and port 0.3, the active value is 0.8 and the sail moves towards
        // -maxSideAngle. With 0.8 and 0.6 neither is slack, so the last value and side stay.
        sheetActiveValue = std::max(starboard, port);
        jibSideAngle = MoveTowards(jibSideAngle, starboard > port ? -maxSideAngle : maxSideAngle, jibAngleRateChange);
    }
}

// These angles are yaws, so a jib set to starboard has negative ones.
void JibBoneAll::SwingSail() {
    // The tighter the sheet, the smaller the angle: 0.4 allows 50 degrees and 0.8 allows 10. Above
    // 0.9 it turns negative, hence the abs where it serves as a bound.
    const float jibSheetAngleMax = (0.9f - sheetActiveValue) * 100;
    const float windToJibAngle = AngleToWind(*goRefJib);
    jibPosition = 0;
    // Nearly in line with the wind, or 160 degrees and more from it, the sail has no side, and
    // ShapeBones lets it blow.
    if (std::abs(windToJibAngle) > 3 && std::abs(windToJibAngle) < 160) jibPosition = windToJibAngle > 0 ? 1 : -1;

    if (jibPosition > 0) {
        // Easing out goes by one step a call, but hauling in takes effect at once: at -50 with a
        // limit of 10, the angle jumps to -10.
        jibSheetAngle = std::max(jibSheetAngle - jibAngleRateChange, -jibSheetAngleMax);
    } else if (jibPosition < 0) {
        jibSheetAngle = std::min(jibSheetAngle + jibAngleRateChange, jibSheetAngleMax);
    } else {
        jibSheetAngle = Bounded(jibSheetAngle, std::abs(jibSheetAngleMax));
    }
    // A self-tacking jib changes sides with the wind alone, and holds its side while it has no
    // wind side.
    if (jibSelfTacking && jibPosition != 0) {
        jibSideAngle = MoveTowards(jibSideAngle, jibPosition > 0 ? -maxSideAngle : maxSideAngle, jibAngleRateChange);
    }
    TurnSail(jibSideAngle + jibSheetAngle);
}

void JibBoneAll::ShapeBones() {
    sliTension->SetValue(sheetActiveValue < 0.5f ? maxJibLength / 2 : maxJibLength * sheetActiveValue * jCarForward);
    // A tighter sheet flattens the sail: 0 gives a depth of 1.4, and 1 gives 0.1.
    sliDepthMax->SetValue((1 - sheetActiveValue) * 1.3f + 0.1f);
    // Read back so that the bones below use this frame's values.
    jTension = sliTension->Value();
    jDepthMax = sliDepthMax->Value();

    for (int i = 0; i < intBoneCount; ++i) {
        if (jibPosition == 0) {
            LetBoneBlow(i);
            continue;
        }
        const float flowAngle = AngleToWind(*liRefJibFull[i]);
        // Only a backwinded luff bone loses fullness; the others take their whole profile.
        const float fullness = IsLuffBone(i) && Backwinded(flowAngle) ? Fullness(i, flowAngle) : 1;
        UpdateBonePositions(i, jDepthMax * Profile(i) * fullness * static_cast<float>(jibPosition));
    }
}

// Head to wind each bone drifts to whichever side the wind presses it.
void JibBoneAll::LetBoneBlow(int i) const {
    const float flowAngle = AngleToWind(*liRefJibBone[i]);
    if (std::abs(flowAngle) <= 1) return;
    const float limit = std::copysign(Profile(i) * jDepthMax, flowAngle);
    // The speed is per second, so the flapping does not depend on the frame rate.
    UpdateBonePositions(i, MoveTowards(liBones[i]->LocalPosition().x, limit, flapSpeed * Time::Delta()));
}

float JibBoneAll::AngleToWind(const GameObject& object) const {
    // Wrapping keeps the sign right across north: yaw 10 in wind 350 gives 20, not -340.
    return ChangeWithinPlusMinus180(object.Euler().y - windDirection->Value());
}

}  // namespace Kestrane::sail
