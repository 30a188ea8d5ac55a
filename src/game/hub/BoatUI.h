#pragma once

#include <string>

#include "game/Prelude.h"

namespace engine {
class Camera;
}

namespace Kestrane::sail {

class BoatManager;
class StepSelection;

/// The name tag that floats over one boat: the nickname, three progress bars and, for developers, the activity.
/// It is a copy of the template "BoatUI" and lives as long as its boat.
class BoatUI : public Component {
public:
    static constexpr const char* templateName = "BoatUI";

    Vec3 screenOffset{0, 0, 0};
    float boatHeight = 5.5f;
    Handle<BoatManager> target;
    Handle<engine::Camera> mainCamera;
    Handle<ui::Label> playerNameText;
    ObjectHandle goIdent;
    std::string gameIdent = "me";

    float tutsCompleted = 0;
    int lollyBurst = 0;
    int racesFinished = 0;
    Handle<ui::Slider> tutsCompletedSlider, lollyBurstSlider, racesFinishedSlider;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void SetTarget(BoatManager* newTarget);
    /// Shows the three progress values.
    void UpdateUI();
    void UpdateGameIdent(const std::string& gameIdentIn);
    static bool IsTargetVisible(const engine::Camera& camera, const GameObject& object);

private:
    Handle<StepSelection> stepSelection_;
};

}  // namespace Kestrane::sail
