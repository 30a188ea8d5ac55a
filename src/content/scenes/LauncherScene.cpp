/*
 * Builds the screen on which a player names the boat, picks a region and joins either friends or
 * the public harbour. The choices lie in a welcome panel, while the state of the connection has a
 * card of its own, so one can be shown without the other. LauncherT receives most clicks and holds
 * most handles. HelpSteps gets handles to some of the same widgets so that it can point them out,
 * which is why the help is built after them.
 */
#include "content/hud/SettingsPanel.h"
#include "content/scenes/FrontScenes.h"
#include "content/screens/FrontScreen.h"
#include "content/sounds/SceneSounds.h"
#include "content/training/Training.h"
#include "content/ui/Palette.h"
#include "game/hub/SetPrefs.h"
#include "game/training/HelpSteps.h"
#include "online/front/NewsDocument.h"
#include "online/launcher/BWFTarsel.h"
#include "online/launcher/LauncherT.h"
#include "online/launcher/PlayerNameInput.h"
#include "online/launcher/VersionRequest.h"
#include "online/player/FirebaseUpdateUser.h"
#include "online/player/FirebaseUsers.h"
#include "online/player/NameRegistry.h"

namespace content {
namespace {

using kit::Align, kit::Tone, kit::Type;

// One input serves three components: the launcher and the name check each hold a handle to it, and
// PlayerNameInput sits on its object. Its length limit is the one that the welcome screen uses for
// player names.
void BuildBoatName(kit::Parent card, LauncherT& launcher, BWFTarsel& nameCheck) {
    auto field = kit::Column(card, "BoatName").Gap(theme::space / 2);
    launcher.sailNumberDescription = kit::Text(field, "SailNumberDescription", "", Type::Heading).OneLine();
    auto input = kit::Input(field, "InBoatName", "Boat name", BIND(nameCheck, CheckUsingBWF));
    input->characterLimit = NameRegistry::maxNameLength;
    input.Object().AddComponent<PlayerNameInput>();
    launcher.inBoatName = input;
    nameCheck.inText = input;
}

// The first entry is a prompt and not a region, so America has index 1 when counting from zero.
// Reordering the list changes what a stored or compared index means.
void BuildRegionChooser(kit::Parent card, LauncherT& launcher) {
    auto row = kit::Row(card, "RegionSel");
    launcher.goRegionSel = row;
    kit::Text(row, "Caption", "Region").Width(56);
    launcher.selRegion = kit::Dropdown(row, "SelRegion", {"Choose a region", "America", "Australia", "Europe", "Asia"},
                                       BIND(launcher, SelRegionChanged))
                             .FillWidth();
    // Belongs to the card and not to the region row, so it can still be shown when that row is
    // hidden.
    launcher.goMessage = kit::Text(card, "Message", "", Type::Small).Tint(theme::yellowBright).Hidden();
}

// The panel, the Join button and the error text get separate handles, so the launcher can change
// one without the others. The error starts as an empty text below the row.
void BuildFriendsPanel(kit::Parent card, LauncherT& launcher) {
    auto panel = kit::Column(card, "PanFriends").Gap(theme::space / 2);
    launcher.panFriends = panel;
    auto row = kit::Row(panel, "Room");
    kit::Text(row, "Caption", "Harbour").Width(56);
    auto input = kit::Input(row, "InRoomName", "The name you all type", BIND(launcher, InRoomName)).FillWidth();
    input->characterLimit = LauncherT::maxRoomNameLength;
    launcher.inRoomName = input;
    launcher.goFriendsJoinRoom =
        kit::Button(row, "ButJoinRoom", "Join", Icon::Groups, BIND(launcher, ButGoSailingFriends), Tone::Success);
    launcher.roomError = kit::Text(panel, "RoomError", "", Type::Small).Tint(theme::yellowBright);
}

// Added to the screen and not to the welcome panel, so hiding the choices leaves it in place. The
// minimum height keeps the card from shrinking around a short text.
void BuildConnectionPanel(const FrontScreen& screen, LauncherT& launcher) {
    auto card = screen.AddCard("ConnectionPanel").Flow(ui::Flow::Row).Gap(2 * theme::space).MinHeight(72);
    card.AlignItems(Align::Centre);
    launcher.connectionPanel = card;
    launcher.goConnecting = kit::Spinner(card, "Connecting");
    launcher.connectionText = kit::Text(card, "ConnectionText", "").FillWidth();
    launcher.goChooseAgain =
        kit::Button(card, "ButChooseAgain", "Try again", Icon::Replay, BIND(launcher, ButChooseAgain)).Hidden();
}

}  // namespace

// The components come first because the widgets bind to them. The help is wired next, and it reads
// handles that the launcher has been given along the way.
void BuildLauncherScene() {
    GameObject& scripts = GameObject::Create("ScriptsLauncher");
    FillPalette(scripts.AddComponent<ColourMe>());
    scripts.AddComponent<FirebaseUpdateUser>();
    auto& launcher = scripts.AddComponent<LauncherT>();
    auto& help = scripts.AddComponent<HelpSteps>();

    const FrontScreen screen(FrontScreen::Title::Small, 430);
    // The launcher shows and hides the outer object; the help hides the card along with the name in it.
    launcher.welcomePanel = kit::Column(screen.column, "WelcomePanel");
    auto card = screen.AddCard("Choices");
    // AddCard takes no parent, so the card is moved into the welcome panel afterwards.
    card.Object().SetParent(launcher.welcomePanel.Get());
    help.goName = card;
    BuildBoatName(card, launcher, scripts.AddComponent<BWFTarsel>());
    BuildRegionChooser(card, launcher);
    BuildFriendsPanel(card, launcher);
    // Opens the friends panel and does not join anything yet. Joining is left to the button inside
    // that panel, which has its own handler.
    launcher.goSailingFriends =
        MainButton(card, "ButSailWithFriends", "Sail with friends", Icon::Groups, BIND(launcher, ButShowFriendsPan));
    help.goSailingBut = kit::Button(card, "ButSailPublic", "Join the public harbour instead", Icon::Public,
                                    BIND(launcher, ButGoSailingRandom), Tone::Soft);
    // Gets the whole welcome panel as its target, so acting on it covers the name, the region and
    // both ways to sail at once.
    scripts.AddComponent<VersionRequest>().goSailingAny = launcher.welcomePanel;
    // Copies of handles that were filled above. Moved further up, these lines would copy empty
    // ones.
    help.goRegion = launcher.goRegionSel;
    help.goFriendsBut = launcher.goSailingFriends;
    BuildConnectionPanel(screen, launcher);

    BuildSceneSounds();
    BuildLauncherHelp(screen.canvas, help);
    // Read back from the help component, so it has to follow BuildLauncherHelp.
    launcher.helpPanel = help.helpPanel;
    auto& settings = BuildSettingsPanel(scripts, screen.canvas, false);
    // Decided once, while the scene is built. A version number that arrives later does not add the
    // button.
    if (NewsDocument::AppIsOlderThan(FirebaseUsers::flVerCurrent)) {
        screen.AddTool("ButUpgrade", "Upgrade", Icon::Download, BIND(launcher, ButUpgrade));
    }
    help.goSettings = screen.AddTool("ButSettings", "Settings", Icon::Settings, BIND(settings, ButSettings));
    launcher.goLeaveButton = screen.AddTool("ButBack", "Back", Icon::ArrowBack, BIND(launcher, CloseBut));
}

}  // namespace content
