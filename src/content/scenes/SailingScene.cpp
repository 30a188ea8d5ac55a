/*
 * Puts together the whole sailing scene: first the object with the game's components, then the
 * world, then the screen. A SailingContext carries the components and the screen regions to the
 * builders, which fill in handles as they go. The order of the calls matters twice over: it sets
 * how things lie within a region, and a builder can use only what an earlier one has made. At the
 * end, the side region is told to give way to the cards.
 */
#include "content/scenes/SailingScene.h"

#include "content/boats/BoatTemplate.h"
#include "content/course/Course.h"
#include "content/course/RaceScreens.h"
#include "content/harbour/Harbour.h"
#include "content/hud/Hud.h"
#include "content/screens/ChatPanels.h"
#include "content/sounds/SceneSounds.h"
#include "content/training/Training.h"
#include "content/trials/Trials.h"
#include "content/ui/CameraRig.h"
#include "content/ui/Palette.h"
#include "content/ui/Sticks.h"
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

// The fold over the comma operator runs from left to right, so the components are added in the
// order of the template arguments.
template <class... Components>
void AddComponents(GameObject& object) {
    (object.AddComponent<Components>(), ...);
}

/// The hub and the partners that it counts on. They wake, start and update in this order.
GameObject& BuildScripts() {
    GameObject& scripts = GameObject::Create(std::string(scriptsObjectName));
    // A component missing from this list can still be added later through `SailingContext::Get`,
    // but then it comes after CutDownVer in the order. One that has to run earlier belongs in the
    // list.
    AddComponents<services::NetworkView, ColourMe, GameManager, DisplayController, CameraControl, JoystickManager,
                  EnviromentWindEtc, RaceControl, RaceReport, Chat, FirebaseUpdateUser, FirebaseUpdates, StepLearner,
                  StepControls, StepSelection, CanYouSail, HelpIcons, HelpStepsSailing, TimeTrial, BuildABoat,
                  CutDownVer>(scripts);
    return scripts;
}

// Hands the harbour's objects to the three components that use them. These are handles made by
// BuildHarbour, so the harbour has to be complete by then.
void WireHarbour(const SailingContext& scene, const Harbour& harbour) {
    scene.hub.goTrainingArea = harbour.goTrainingArea;
    scene.hub.goPathBeginnerReach = harbour.goPathBeginnerReach;
    scene.hub.goPathBeginnerUpwind = harbour.goPathBeginnerUpwind;
    scene.hub.trackToPinkMark = harbour.trackToPinkMark;
    scene.hub.trackToBeach = harbour.trackToBeach;
    scene.hub.pontoonTrack = harbour.pontoonTrack;
    scene.hub.pontoon = harbour.pontoon;

    // Found and not created, because BuildScripts has already added it. The same holds for
    // CutDownVer below.
    auto& learner = scene.Get<StepLearner>();
    learner.spawnTut400 = harbour.spawnTut400;
    learner.spawnNearIsland = harbour.spawnNearIsland;
    learner.spawnInWater = harbour.spawnInWater;
    learner.spawnEndReachPath = harbour.spawnEndReachPath;

    auto& cutDown = scene.Get<CutDownVer>();
    cutDown.goBigShip = harbour.goBigShip;
    cutDown.go400Learning = harbour.go400Learning;
    cutDown.go400Mooring = harbour.go400Mooring;
    cutDown.go400Tide = harbour.go400Tide;
    cutDown.goCanvasWorld = harbour.goCanvasWorld;
    cutDown.goHarbour = harbour.goHarbour;
}

}  // namespace

void BuildSailingScene() {
    GameObject& scripts = BuildScripts();
    // A local, and the context refers to it. Builders can use the context during their call, but a
    // lambda or component that kept a reference to it would outlive it.
    const SailingScreen screen;
    // Both pointers are dereferenced without a test, which relies on GameManager and
    // DisplayController staying in the list in BuildScripts.
    const SailingContext scene{scripts, *scripts.GetComponent<GameManager>(),
                               *scripts.GetComponent<DisplayController>(), screen};
    scene.hub.boatTemplate = boatTemplateName;
    // A static member of the launcher, which carries the choice of a private room over from the
    // scene before.
    scene.hub.inFriendsRooom = LauncherT::privateRoom;
    FillPalette(scene.Get<ColourMe>());

    // The world
    BuildSceneSounds();
    // The harbour is a temporary that lives until the end of this statement, so WireHarbour copies
    // what it needs and keeps no reference.
    WireHarbour(scene, BuildHarbour());
    BuildCourse(scene);

    // The screen. Within a region, things lie in the order they are built.
    BuildSticks(scene);
    BuildCameraRig(scene);
    BuildMenus(scene);
    // This call and the chat and tools below add to the tools region in turn: the speed panel,
    // then the chat button, then the group with Coach and Settings, and last the hide button.
    BuildReadouts(scene);
    BuildChatPanels(scene);
    BuildTools(scene);
    BuildMessages(scene);
    BuildNotices(scene);
    BuildInstruments(scene);
    BuildThrottle(scene);
    BuildBoatPanel(scene);
    BuildOptions(scene);
    // The loop at the end goes through the card region once, so a builder that adds a card there
    // has to stay above it.
    BuildTimeTrials(scene);
    BuildRaceScreens(scene);
    BuildLessons(scene);
    BuildDrills(scene);
    BuildLessonList(scene);
    BuildWelcome(scene);
    BuildSailingHelp(scene);
    // The dials and the inset view make way for the cards of lessons and drills, which lie where they do.
    for (GameObject* card : screen[Region::Card].Children()) kit::MakeWay(screen[Region::Side], *card);
}

}  // namespace content
