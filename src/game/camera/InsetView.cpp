// The small view from high above the boat, or looking upwind from it.

#include "engine/render/Camera.h"
#include "game/PrefKeys.h"
#include "game/camera/CameraControl.h"
#include "game/hub/AudioManager.h"
#include "sailing/boat/MyBoatCalcs.h"

namespace Kestrane::sail {
namespace {

constexpr float insetDepth = 4;
constexpr float highCameraHeight = 500;
constexpr Vec3 straightDown{90, 0, 0};

}  // namespace

// Both high codes light the same camera and differ only in whether the choice is stored. With the
// none code both flags are false, so cameras and border stay off even when `showCam` is true.
void CameraControl::ShowViewportCamera(bool showCam) {
    const bool high = cameraViewport == insetView::high || cameraViewport == insetView::highUnstored;
    const bool upwind = cameraViewport == insetView::upwind;
    SetActive(goCameraUpHigh, showCam && high);
    SetActive(goCameraLookingUpwind, showCam && upwind);
    SetActive(goViewPortBorder, showCam && (high || upwind));
    for (const ObjectHandle& inset : {goCameraUpHigh, goCameraLookingUpwind}) {
        if (inset) inset->GetComponent<engine::Camera>()->depth = insetDepth;
    }
}

void CameraControl::ChangeViewportCamera(int cameraSelect, bool updatePrefs) {
    // The selection is set first because ShowViewportCamera reads it to pick the camera.
    cameraViewport = cameraSelect;
    ShowViewportCamera(true);
    if (updatePrefs) Prefs::SetInt(prefkey::camViewport, cameraSelect);
}

// Each press steps upwind, high, none, then upwind again.
void CameraControl::ViewportNext() {
    switch (cameraViewport) {
        case insetView::upwind: ChangeViewportCamera(insetView::high, true); break;
        case insetView::high: ChangeViewportCamera(insetView::none, true); break;
        // Leaving the unstored high view skips the preference, so the player's stored choice
        // survives it.
        case insetView::highUnstored: ChangeViewportCamera(insetView::none, false); break;
        default: ChangeViewportCamera(insetView::upwind, true); break;
    }
    PlaySound("ShortTweet");
}

void CameraControl::PlaceInsetCameras() {
    // They draw only while their frame is on screen, which a panel in its place may have hidden.
    const bool framed = goViewPortBorder && goViewPortBorder->ActiveInHierarchy();
    for (const ObjectHandle& inset : {goCameraUpHigh, goCameraLookingUpwind}) {
        if (auto* camera = inset ? inset->GetComponent<engine::Camera>() : nullptr) camera->SetEnabled(framed);
    }
    if (!IsActive(goViewPortBorder) || !BoatValidInstance() || !camTarget) return;
    if (IsActive(goCameraUpHigh)) {
        const Vec3 target = camTarget->Position();
        // Follows the target in x and z at a fixed height: a target at (120, 2, -40) puts the
        // camera at (120, 500, -40).
        goCameraUpHigh->SetPosition({target.x, highCameraHeight, target.z});
        goCameraUpHigh->SetEuler(straightDown);
    }
    UpdateCameraView();
}

// Repeats the checks of PlaceInsetCameras, so it can also be called by itself. The wind direction
// becomes the yaw and the pitch stays 0, which keeps the view level.
void CameraControl::UpdateCameraView() {
    if (cameraViewport != insetView::upwind || !goCameraLookingUpwind || !BoatValidInstance() || !camTarget) return;
    goCameraLookingUpwind->SetPosition(camTarget->Position());
    goCameraLookingUpwind->SetEuler({0, OwnBoatCalcs()->windDirectionG, 0});
}

}  // namespace Kestrane::sail
