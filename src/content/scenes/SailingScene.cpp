#include "content/scenes/SailingScene.h"

#include "content/boats/BoatTemplate.h"
#include "content/hud/Hud.h"
#include "content/screens/ChatPanels.h"
#include "content/sounds/SceneSounds.h"
#include "content/ui/Palette.h"
#include "game/camera/CameraControl.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/sticks/JoystickManager.h"
#include "game/training/CanYouSail.h"
#include "game/training/ColourMe.h"
#include "game/training/HelpIcons.h"
#include "game/training/HelpStepsSailing.h"
#include "game/training/StepControls.h"
#include "game/training/StepLearner.h"
#include "game/training/StepSelection.h"
#include "online/chat/Chat.h"
#include "online/launcher/LauncherT.h"
#include "online/player/FirebaseUpdateUser.h"
#include "online/player/FirebaseUpdates.h"
#include "online/race/RaceControl.h"
#include "online/race/RaceReport.h"
#include "sailing/aids/CutDownVer.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "services/rooms/NetworkView.h"
#include "timetrial/BuildABoat.h"
#include "timetrial/TimeTrial.h"

namespace content {

namespace {

template <class... Components>
void AddComponents(GameObject& object) {
    (object.AddComponent<Components>(), ...);
}

/// The hub and the partners that it counts on. They wake, start and update in this order.
GameObject& BuildScripts() {
    GameObject& scripts = GameObject::Create(std::string(scriptsObjectName));
    AddComponents<services::NetworkView, ColourMe, GameManager, DisplayController, CameraControl, JoystickManager,
                  EnviromentWindEtc, RaceControl, RaceReport, Chat, FirebaseUpdateUser, FirebaseUpdates, StepLearner,
                  StepControls, StepSelection, CanYouSail, HelpIcons, HelpStepsSailing, TimeTrial, BuildABoat,
                  CutDownVer>(scripts);
    return scripts;
}

}  // namespace

void BuildSailingScene() {
    GameObject& scripts = BuildScripts();
    const SailingScreen screen;
    const SailingContext scene{scripts, *scripts.GetComponent<GameManager>(),
                               *scripts.GetComponent<DisplayController>(), screen};
    scene.hub.boatTemplate = boatTemplateName;
    scene.hub.inFriendsRooom = LauncherT::privateRoom;
    FillPalette(scene.Get<ColourMe>());

    // The world
    BuildSceneSounds();

    // The screen. Within a region, things lie in the order they are built.
    BuildMenus(scene);
    BuildReadouts(scene);
    BuildChatPanels(scene);
    BuildTools(scene);
    BuildMessages(scene);
    BuildNotices(scene);
    BuildInstruments(scene);
    BuildThrottle(scene);
    BuildBoatPanel(scene);
    BuildOptions(scene);
}

}  // namespace content
