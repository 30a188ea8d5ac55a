#include "content/boats/BoatDesign.h"
#include "content/hud/Hud.h"
#include "engine/render/Camera.h"
#include "game/boat/BoatManager.h"
#include "game/hub/BoatUI.h"

namespace content {
namespace {

/// Keeps the tag out of the way: a bar shows once it has something to tell, and the own tag once the boat is small
/// enough in the picture to need finding.
class QuietTag final : public Component {
public:
    Handle<ui::CanvasGroup> card;

    void LateUpdate() override {
        const BoatUI& tag = *GetComponent<BoatUI>();
        for (const auto& bar : {tag.racesFinishedSlider, tag.lollyBurstSlider, tag.tutsCompletedSlider}) {
            bar->Object().Parent()->SetActive(bar->Value() > 0);
        }
        if (!tag.target || !tag.mainCamera || !tag.target->isMyBoat) return;
        const float length = DesignOf(tag.target->boatType).hull.Length();
        const float range = glm::distance(tag.mainCamera->Eye(), tag.target->Object().Position());
        card->alpha = engine::InverseLerp(fadesInFrom, fadesInFrom + 3, range - length);
    }

private:
    /// Beyond the boat's length.
    static constexpr float fadesInFrom = 12;
};

}  // namespace

void BuildNameTag(GameObject& root) {
    auto& tag = root.AddComponent<BoatUI>();
    ui::Rect::Of(root).pivot = {0.5f, 0};
    auto& group = root.AddComponent<ui::CanvasGroup>();
    group.alpha = 0;  // Until it has been placed.
    group.blocksTouches = false;

    auto card = kit::Card(root, "Tag", kit::Surface::Frost).Radius(9).Pad(7, 2).Gap(1).MaxWidth(130);
    root.AddComponent<QuietTag>().card = card.With<ui::CanvasGroup>();
    tag.playerNameText =
        kit::Text(card, "PlayerName", "", kit::Type::Small).TextSize(theme::captionSize).Bold().Centred().OneLine();
    const auto bar = [&](kit::Name name, float full, Color color) {
        return kit::ProgressBar(kit::Column(card, "Bar"), name, {0, full, 0}, color).MinWidth(32).Height(2);
    };
    tag.racesFinishedSlider = bar("RacesFinished", 25, theme::blueBright);
    tag.lollyBurstSlider = bar("LollyBurst", 25, theme::greenMid);
    tag.tutsCompletedSlider = bar("TutsCompleted", 42, theme::orangeMid);
    tag.goIdent = kit::Text(card, "Ident", "", kit::Type::Caption).Centred().OneLine().Hidden();
}

}  // namespace content
