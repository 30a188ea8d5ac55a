/*
 * Gives the TimeTrial its templates and colours for the other boats, then builds the controls, the
 * selection and the editor.
 */
#include "content/trials/Trials.h"

#include "content/boats/SceneryBoats.h"
#include "content/ui/Theme.h"
#include "game/boat/BoatManagerTT.h"
#include "timetrial/TimeTrial.h"

namespace content {

namespace {

Template OtherBoatTemplate(std::string name, BoatType type) {
    // The type is captured by value, because the function's parameter is gone by the time a boat
    // is built.
    return {std::move(name), [type](GameObject& root) {
                root.AddComponent<BoatManagerTT>();
                BuildRecordedBoat(root, type);
                root.Interpolate();
                // Comes last, so a boat is complete but inactive until something activates it.
                root.SetActive(false);
            }};
}

}  // namespace

void BuildTimeTrials(const SailingContext& scene) {
    auto& trial = scene.Get<TimeTrial>();
    trial.otherBoatDinghy = OtherBoatTemplate("OtherBoatDinghy", BoatType::Dinghy);
    trial.otherBoatYacht = OtherBoatTemplate("OtherBoatYacht", BoatType::YachtTiller);
    trial.otherBoatSuperYacht = OtherBoatTemplate("OtherBoatSuperYacht", BoatType::SuperYacht);
    trial.otherBoatColours = {theme::yellowBright, theme::blueBright, theme::orangeMid};

    BuildTrialControls(scene);
    BuildTrialSelection(scene);
    BuildTrialEditor(scene);
}

}  // namespace content
