/*
 * Sets up a bare scene with a camera, a note and a GameSetup component, and registers the template
 * for its boat under the name that GameSetup holds. Registration is a separate call, and it has to
 * come before a boat is created from that template.
 */
#include "content/boats/SceneryBoats.h"
#include "content/scenes/FrontScenes.h"
#include "content/ui/Kit.h"
#include "engine/render/Camera.h"
#include "online/front/GameSetup.h"
#include "services/rooms/NetworkView.h"

namespace content {

void RegisterTestBoat() {
    // The lambda is stored and runs when a boat is made from the template, so registering builds
    // nothing by itself. The boat gets its network view before its shape.
    Templates::Register({GameSetup::boatTemplate, [](GameObject& root) {
                             root.AddComponent<services::NetworkView>();
                             BuildSceneryBoat(root, BoatType::Dinghy, theme::orangeMid);
                         }});
}

void BuildTestScene() {
    GameObject::Create("ScriptsTest").AddComponent<GameSetup>();

    GameObject& camera = GameObject::Create("Main Camera");
    camera.AddComponent<engine::Camera>();
    camera.SetPosition({12, 5, 8});
    camera.LookAt({0, 3, 0});

    auto note = kit::Card(kit::Canvas(), "Note").At(kit::Anchor::TopLeft).Margin(2 * theme::space);
    kit::Text(note, "Text", "<b>Test scene</b><br>One basic boat. Escape quits.");
}

}  // namespace content
