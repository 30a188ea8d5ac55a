// What is seen and heard of the boat without acting on it: wind indicators, wake, sounds and the sailor.

#include <algorithm>

#include "engine/render/ParticleEmitter.h"
#include "game/boat/BoatManager.h"
#include "game/hub/AudioManager.h"
#include "game/training/StepSelection.h"
#include "online/front/NewsScene.h"
#include "sailing/boat/ModelParts.h"
#include "sailing/boat/MyBoatCalcs.h"

namespace Kestrane::sail {
namespace {

void SetDrift(const ObjectHandle& wake, float drift) {
    if (auto* particles = ComponentOf<engine::ParticleEmitter>(wake)) particles->drift = {0, 0, drift};
}

float WaterVolume(float boatSpeed) {
    // Silent below 0.5, then rising to 0.5 at a speed of 10 and no louder beyond.
    return boatSpeed < 0.5f ? 0 : std::min(boatSpeed / 20, 0.5f);
}

float FlappingVolume(float windSpeed) {
    if (windSpeed < 1) return 0.01f;
    // A wind of 10 gives 0.2. The volume nears 0.4 just below 20 and steps to 0.8 there.
    return windSpeed < 20 ? windSpeed / 50 : 0.8f;
}

}  // namespace

void MyBoatCalcs::SetMyWindIndicatorQuaternion(float Degrees) {
    for (const ObjectHandle& indicator : {myWindIndicator, myWindIndicatorDS, myWindIndicatorDP}) {
        TurnPart(indicator, Degrees);
    }
}

// Shows at most one of the three wakes. Going astern shows none, unless the boat is set to draw
// the line only, which then shows at any speed.
void MyBoatCalcs::CreateWakeStream() {
    const bool lineOnly = manager_->wakeLineOnly;
    const bool ahead = !lineOnly && boatSpeedF >= 0;
    const bool planing = ahead && boatSpeedF >= 5;
    // A pitch below the target means that the bow is up and the stern digs in.
    const bool sternDragging = ahead && !planing && pitchAngleAb < pitchAnglePerfect;
    SetActive(wakeBubble, sternDragging);
    SetActive(wakeStream, lineOnly || (ahead && !sternDragging));
    SetActive(wakePlanning, planing);

    SetDrift(wakeBubble, wakeMultiplier);
    SetDrift(wakeStream, wakeMultiplier);
    // The planing wake is made of several emitters, so the drift goes to its first three children
    // and not to the object itself.
    for (std::size_t i = 0; wakePlanning && i < 3; ++i) SetDrift(wakePlanning->Child(i), wakeMultiplier);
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
        // Stopped rather than left alone, so that a sound already playing ends when sounds are
        // switched off or the selection panel opens.
        audioManager->Stop("Water");
    }
    if (audible && mainSailFlapping && !manager_->hasMotor) {
        audioManager->Volume("SailFlapping", FlappingVolume(windSpeedApp));
    } else {
        audioManager->Stop("SailFlapping");
    }
}

void MyBoatCalcs::ShowSailor(float timeRepeated) {
    // A visible sailor skips the timer, so hideSailor takes effect at once. A hidden one waits
    // until the time set by the centreboard control has run out.
    if (!IsActive(goMySailor)) {
        goMySailorTimer -= timeRepeated;
        if (goMySailorTimer > 0) return;
    }
    SetActive(goMySailor, !NewsScene::hideSailor);
}

}  // namespace Kestrane::sail
