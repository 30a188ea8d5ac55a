#include "content/hud/Hud.h"
#include "game/hub/BoatUI.h"

namespace content {

void BuildNameTag(GameObject& root) {
    auto& tag = root.AddComponent<BoatUI>();
    ui::Rect::Of(root).pivot = {0.5f, 0};
    auto& group = root.AddComponent<ui::CanvasGroup>();
    group.alpha = 0; // Until it has been placed.
    group.blocksTouches = false;

    auto card = kit::Card(root, "Tag").Radius(7).Pad(6, 3).Gap(1).MaxWidth(130).Tint(theme::navy.WithAlpha(0.45f));
    tag.playerNameText = kit::Text(card, "PlayerName", "", kit::Type::Small).TextSize(theme::captionSize).Bold().Centred().OneLine();
    const auto bar = [&](kit::Name name, float full, Color color) {
        return kit::ProgressBar(card, name, {0, full, 0}, color).MinWidth(32).MinHeight(0).Height(2);
    };
    tag.racesFinishedSlider = bar("RacesFinished", 25, theme::greenBright);
    tag.lollyBurstSlider = bar("LollyBurst", 25, theme::greenBright);
    tag.tutsCompletedSlider = bar("TutsCompleted", 42, theme::yellowBright);
    tag.goIdent = kit::Text(card, "Ident", "", kit::Type::Caption).Centred().OneLine().Hidden();
}

} // namespace content
