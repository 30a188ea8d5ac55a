/*
 * Builds the first screen, where a player picks or enters a name, reads the privacy notice and
 * goes on to play. Two components share the work: WelcomeScreen handles the flow between screens
 * and the privacy answers, and FirebaseUsers handles the names. The player card starts in its
 * waiting state, with the names hidden, and the components reveal the rest through the handles
 * stored here. The privacy panel is built last and starts hidden.
 */
#include "content/scenes/FrontScenes.h"
#include "content/screens/FrontScreen.h"
#include "online/front/WelcomeScreen.h"
#include "online/player/FirebaseUpdateUser.h"
#include "online/player/FirebaseUsers.h"
#include "online/player/IPAddressFinder.h"

namespace content {
namespace {

using kit::Align, kit::Anchor, kit::Tone, kit::Type;

struct PrivacyPoint {
    Icon icon;
    const char* text;
};

// Players accept or decline on the strength of these texts, so a change in what the game stores,
// or where, has to be carried over to them.
constexpr PrivacyPoint privacyPoints[] = {
    {Icon::Person,
     "<b>What is stored.</b> From the first start: your player names, a random id, the kind of device and its network "
     "address (with a rough location, if a look-up service is set). As you play: time on the water, progress, trial "
     "times and tracks, your chat, and any text that the word filter rejects."},
    {Icon::Lock,
     "<b>Where.</b> On this device only, unless the game is set to use a club's server. Then it is kept there: its "
     "administrators can read it, and other sailors see your name, boat, chat and results."},
    {Icon::Leaderboard, "<b>Usage statistics</b> go into a file on this device and are sent nowhere."},
};

/// Lies over the player card, and leaves the game's name and the boat in view.
ObjectHandle BuildPrivacyPanel(const FrontScreen& screen, WelcomeScreen& welcome) {
    // Floating takes the card out of the column's flow, so showing it does not push the player
    // card aside.
    auto card = screen.AddCard("Privacy", kit::Surface::Paper).Tint(theme::white).Float(Anchor::BottomLeft).Width(540);
    kit::Text(card, "Title", "Before you cast off", Type::Title);
    for (const PrivacyPoint& point : privacyPoints) {
        auto row = kit::Row(card, "Point").AlignItems(Align::Start);
        kit::Symbol(row, "Icon", point.icon, 18).Tint(theme::accent);
        kit::Text(row, "Text", point.text, Type::Small).FillWidth();
    }
    auto answers = kit::Row(card, "Answers").Justify(Align::End);
    kit::Button(answers, "ButDecline", "Decline and quit", BIND(welcome, ButPrivacyDecline), Tone::Soft);
    kit::Button(answers, "ButAccept", "Accept", Icon::Check, BIND(welcome, ButPrivacyAccept)).MinWidth(160);
    return card.Hidden();
}

// Slots count from 1, in object names and on screen, while the array counts from 0: slot 3 fills
// `usrRows[2]` and names its input "InName3". A slot of 0 would index before the first row.
void BuildPlayerRow(kit::Parent list, FirebaseUsers& users, int slot, const ui::Handler<>& choose) {
    const std::string number = std::to_string(slot);
    auto line = kit::Row(list, "PlayerRow" + number);
    PlayerRow& row = users.usrRows[slot - 1];
    row.object = line;

    // The avatar gets the same handler as the blank button over the name, so tapping either one
    // chooses this player.
    auto avatar = kit::IconButton(line, "Player" + number, Icon::Person, choose, Tone::Soft);
    row.marker = kit::Block(avatar, "Marker", theme::grey, theme::roundRadius).Size(10, 10).Float(Anchor::BottomRight);

    // The layers of this stack are built from back to front: the backing, the input, then a blank
    // button. While that button is active it lies over the input, and a tap chooses the player
    // before it edits the name.
    auto field = kit::Stack(line, "NameField").FillWidth();
    // Keeps a dimmed name readable.
    kit::Block(field, "Backing", theme::mutedOnDark, theme::controlRadius).Fill().Float(Anchor::Centre);
    auto input = kit::Input(field, "InName" + number, "Your name").FillWidth();
    // Leaves room at the right so that a long name does not run under the pencil.
    input.Rect().padding.right = theme::controlSize;
    kit::Symbol(input, "Pencil", Icon::Edit, 18).Tint(theme::mutedOnLight).Float(Anchor::Right, -1.5f * theme::space);
    input->characterLimit = NameRegistry::maxNameLength;
    // These bindings are the same for each row and carry no slot, so `users` has to know which row
    // is meant. Just the `choose` handler differs from row to row.
    input->onSelect.Add(BIND(users, NewNameInputSelected));
    // Submitting from the keyboard does the same as pressing the Check button.
    input->onSubmit.Add(BIND(users, ButNameCheck));
    row.nameInput = input;
    row.chooseButton =
        kit::BlankButton(field, "ChoosePlayer" + number, choose, Tone::Plain).Fill().Float(Anchor::Centre);

    row.checkButton = kit::Button(line, "ButCheckName" + number, "Check", Icon::Search, BIND(users, ButNameCheck));
    row.saveButton =
        kit::Button(line, "ButSaveName" + number, "Save", Icon::Check, BIND(users, NewNameSave), Tone::Success);
}

// Three parts start out hidden or shown to suit a screen that is still loading: the names and the
// retry row are hidden, and the spinner is visible.
void BuildPlayerCard(const FrontScreen& screen, WelcomeScreen& welcome, FirebaseUsers& users) {
    auto card = screen.AddCard("PlayerCard");

    auto names = kit::Column(card, "UserNamePanel").Gap(0.75f * theme::space).Hidden();
    welcome.userNamePanel = names;
    BuildPlayerRow(names, users, 1, BIND(users, ButSelectPlayer1));
    BuildPlayerRow(names, users, 2, BIND(users, ButSelectPlayer2));
    BuildPlayerRow(names, users, 3, BIND(users, ButSelectPlayer3));

    users.usr_InFeedback = kit::Text(card, "Feedback", "").Centred();
    // The row is hidden and stored, not just its button, so no empty row is left in the card.
    auto retry = kit::Row(card, "Retry").Justify(Align::Centre).Hidden();
    kit::Button(retry, "ButTryAgain", "Try again", Icon::Refresh, BIND(users, ButTryAgain));
    users.tryAgainButton = retry;

    // As high as the 48-high tiles in the row of actions below.
    auto waiting = kit::Row(card, "Waiting").Height(48).Justify(Align::Centre);
    kit::Spinner(waiting, "Spinner");
    welcome.waitingPanel = waiting;

    auto actions = kit::Row(card, "PlayOn");
    welcome.playOnBut = actions;
    // The one tile here whose handle is kept, so that FirebaseUsers can change it on its own. The
    // other buttons change only with the row.
    users.addUserButton =
        kit::TileButton(actions, "ButAddPlayer", "Add player", Icon::Add, BIND(users, ButAddUser), Tone::Soft)
            .Size(76, 48);
    kit::TileButton(actions, "ButRandomName", "Pick for me", Icon::Shuffle, BIND(users, CreateNewRandomName),
                    Tone::Soft)
        .Size(76, 48);
    MainButton(actions, "ButPlay", "Play", Icon::PlayArrow, BIND(welcome, LoadNextLevel));

    welcome.goUpgradeButton = UpgradeButton(card, BIND(welcome, ButUpgrade));
}

}  // namespace

// Both components have to exist before the card is built, because its widgets bind to one or the
// other.
void BuildWelcomeScene() {
    GameObject& scripts = GameObject::Create("ScriptsWelcome");
    scripts.AddComponent<IPAddressFinder>();
    auto& welcome = scripts.AddComponent<WelcomeScreen>();
    auto& users = scripts.AddComponent<FirebaseUsers>();
    scripts.AddComponent<FirebaseUpdateUser>();

    const FrontScreen screen(FrontScreen::Title::Large);
    BuildPlayerCard(screen, welcome, users);
    // Without a video the button is never made, so PlayVideoWelcome cannot be reached from this
    // screen.
    if (WelcomeScreen::HasWelcomeVideo()) {
        screen.AddTool("ButVideo", "Video", Icon::Videocam, BIND(welcome, PlayVideoWelcome));
    }
    screen.AddTool("ButPrivacy", "Privacy", Icon::Policy, BIND(welcome, ButPrivacyShow));
    screen.AddTool("ButQuit", "Quit", Icon::Logout, BIND(welcome, BackButton));
    // Built after the player card because later objects lie over earlier ones.
    welcome.privacyGroup = BuildPrivacyPanel(screen, welcome);
}

}  // namespace content
