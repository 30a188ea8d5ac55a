#include "content/boats/BoatModels.h"

#include "engine/render/ClothRenderer.h"
#include "game/boat/BoatManager.h"
#include "services/rooms/NetworkView.h"

namespace content {
namespace {

Detail DetailFor(const GameObject& model) {
    const BoatManager* manager = model.GetComponentInParent<BoatManager>();
    return manager && manager->isMyBoat ? Detail::High : Detail::Low;
}

/// Fleet boats take their owner's colour, the same on every screen, so that rivals can be told apart.
Color TopsidesFor(const GameObject& model, const BoatDesign& design) {
    constexpr Color fleet[] = {paint::red,           paint::green,  paint::yellow,       Color::Hex(0x8E5BD9),
                               Color::Hex(0x17B8C4), paint::orange, Color::Hex(0xF06BA8)};
    const auto* view = model.GetComponentInParent<services::NetworkView>();
    const int number = view && IsFleetBoat(design.type) ? view->Owner().number : 0;
    return number <= 1 ? design.topsides : fleet[static_cast<std::size_t>(number - 2) % std::size(fleet)];
}

/// From high above, a boat lies under its outline; a fleet there would be a quarter of the frame's triangles.
void LeaveToOutline(const GameObject& part) {
    engine::Drawable* drawable = part.GetComponent<engine::MeshRenderer>();
    if (!drawable) drawable = part.GetComponent<engine::ClothRenderer>();
    if (drawable && drawable->layers == engine::layer::world) drawable->layers = engine::layer::outlined;
    for (const GameObject* child : part.Children()) LeaveToOutline(*child);
}

}  // namespace

void RegisterBoatModels() {
    for (const BoatDesign& design : BoatDesigns()) {
        const std::string name = fmt::format("Boat-Type{}", static_cast<int>(design.type));
        Templates::Register(
            {name + "-Around", [&design](GameObject& model) { BuildAroundModel(model, design, DetailFor(model)); }});
        Templates::Register({name + "-OnBoard", [&design](GameObject& model) {
                                 BuildOnBoardModel(model, design, DetailFor(model), TopsidesFor(model, design));
                                 LeaveToOutline(model);
                             }});
    }
}

}  // namespace content
