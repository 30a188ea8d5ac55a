/*
 * Ties a name tag to one boat and keeps it over that boat on screen. SetTarget must supply the
 * boat and finds the main camera; until both exist LateUpdate leaves the tag where it is, and
 * Update destroys a tag that has no target. Progress values are plain fields that reach the
 * sliders only through UpdateUI.
 */
#include "game/hub/BoatUI.h"

#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "game/WidgetAccess.h"
#include "game/boat/BoatManager.h"
#include "game/training/StepSelection.h"
#include "online/front/NewsScene.h"
#include "services/rooms/NetworkView.h"

namespace Kestrane::sail {

void BoatUI::Awake() {
    GameObject* canvas = GameObject::Find("Canvas");
    GameObject* layer = canvas ? canvas->FindChild("NameTags") : nullptr;
    Object().SetParent(layer ? layer : canvas);
    stepSelection_ = FindComponent<StepSelection>();
    for (const auto& bar : {tutsCompletedSlider, lollyBurstSlider, racesFinishedSlider}) {
        SetActive(bar, !NewsScene::hideForVideoProd);
    }
}

void BoatUI::SetTarget(BoatManager* newTarget) {
    // A null target is refused before anything changes, so the former boat and name stay.
    if (!newTarget) {
        Log::Error("<Color=Red><a>Missing</a></Color> target for the name tag");
        return;
    }
    target = newTarget;
    const auto* view = target->GetComponent<services::NetworkView>();
    const services::Player owner = view ? view->Owner() : services::Player{};
    // Owner number 0, also used when the boat has no network view, reads as "Offline". Nicknames
    // are escaped so that they cannot act as markup.
    SetText(playerNameText, owner.number != 0 ? ui::EscapeRichText(owner.nickName) : "Offline");
    const GameObject* camera = GameObject::Find("Main Camera");
    mainCamera = camera ? camera->GetComponent<engine::Camera>() : nullptr;
}

void BoatUI::Update() {
    if (!target) Object().Destroy();
}

void BoatUI::LateUpdate() {
    if (!target || !mainCamera) return;
    const GameObject& boat = target->Object();
    const bool listOpen = stepSelection_ && stepSelection_->showStepSelection;
    const bool visible = !listOpen && IsTargetVisible(*mainCamera, boat);
    // Hiding by alpha leaves the object active, so LateUpdate keeps running and can show the tag
    // again.
    GetComponent<ui::CanvasGroup>()->alpha = visible ? 1 : 0;
    if (!visible) return;
    // `boatHeight` is added in world space before projection, `screenOffset` in screen space after
    // it.
    const Vec3 point = mainCamera->WorldToScreen(boat.Position() + Vec3(0, boatHeight, 0)) + screenOffset;
    ui::Rect::Of(Object()).SetScreenPosition(Vec2(point));
}

bool BoatUI::IsTargetVisible(const engine::Camera& camera, const GameObject& object) {
    return camera.Sees(object.Position());
}

void BoatUI::UpdateUI() {
    if (tutsCompletedSlider) tutsCompletedSlider->SetValue(tutsCompleted);
    if (lollyBurstSlider) lollyBurstSlider->SetValue(static_cast<float>(lollyBurst));
    if (racesFinishedSlider) racesFinishedSlider->SetValue(static_cast<float>(racesFinished));
}

void BoatUI::UpdateGameIdent(const std::string& gameIdentIn) {
    gameIdent = gameIdentIn;
    const bool shown = NewsScene::devMode && !NewsScene::hideForVideoProd;
    SetActive(goIdent, shown);
    SetText(goIdent, shown ? ui::EscapeRichText(gameIdent) : "0");
    UpdateUI();
}

}  // namespace Kestrane::sail
