// FirebaseUsers: the device's player slots, and finding, converting or creating the record of the chosen one.

#include "engine/ui/Widgets.h"
#include "game/PrefKeys.h"
#include "online/front/NewsDocument.h"
#include "online/front/NewsScene.h"
#include "online/front/WelcomeScreen.h"
#include "online/player/FirebaseUsers.h"
#include "services/Analytics.h"
#include "services/documents/Documents.h"

namespace Kestrane::sail {
namespace {

using services::Documents;
using services::Snapshot;
using services::Status;

constexpr Color chosenRow{0, 1, 0, 1};
constexpr Color otherRow{0.5f, 0.5f, 0.5f, 1};

void SendLogin(std::string_view event) {
    services::Analytics::HostedLogin();
    services::Analytics::HostedEvent(event);
}

}  // namespace

void FirebaseUsers::Start() {
    usrsThisDevice = Prefs::GetInt(prefkey::usrsThisDevice, 1);
    Prefs::SetInt(prefkey::usrsThisDevice, usrsThisDevice);
    // The first slot at the app's start. A player who comes back from the water stays the one who sailed.
    ResetUser(usr_Num);
}

void FirebaseUsers::Update() {
    // Stands before the early return so that a claim can still go ahead after sign-in is complete.
    ClaimWhenNoted();
    if (firebaseUserCheckComplete || !firebaseGoodToGo) return;
    // The stage stays at `SearchingRecord` while the read is under way, so the flag is what
    // prevents a new search on each frame.
    if (userCheckStage == Stage::SearchingRecord && !attempt_.userFlSearchStarted) SearchRecord();
    if (userCheckStage == Stage::Done) CompleteSignIn();
}

void FirebaseUsers::ButAddUser() {
    Prefs::SetInt(prefkey::usrsThisDevice, ++usrsThisDevice);
    if (usrsThisDevice >= 2 && usrsThisDevice <= slotCount) ResetUser(usrsThisDevice);
}

// `slot` must lie between 1 and `slotCount`, because `ActiveRow` indexes the rows with it. The
// attempt number goes up first, which makes `WhileChosen` drop answers still on their way to the
// previous sign-in. `usr_Num` has to be set before the rows and the loading that depend on it.
void FirebaseUsers::ResetUser(int slot) {
    ++attemptNumber_;
    attempt_ = {};
    usr_Num = slot;
    ClearPlayer();
    UpdateMessageToUser("Wait");
    Welcome().DatabaseBusy();
    LoadUsrNamesLocally();
    ResetUsrRows();
    LoadUser();
}

void FirebaseUsers::UpdateMessageToUser(const std::string& text) {
    usr_InFeedback->SetText(ui::EscapeRichText(text));
}

WelcomeScreen& FirebaseUsers::Welcome() const {
    return *GetComponent<WelcomeScreen>();
}

void FirebaseUsers::LoadUsrNamesLocally() {
    for (int slot = 1; slot <= slotCount; ++slot) {
        const std::string key = prefkey::usrDisplayPrefix + std::to_string(slot);
        // Slots count from 1 and rows from 0. For the chosen slot `LoadUser` later replaces this
        // text with "Wait".
        usrRows[slot - 1].nameInput->SetTextWithoutNotify(Prefs::GetString(key, "New Player Name"));
    }
}

void FirebaseUsers::ResetUsrRows() {
    for (int slot = 1; slot <= slotCount; ++slot) {
        const PlayerRow& row = usrRows[slot - 1];
        row.nameInput->interactable = false;  // until sign-in has put the name there
        row.marker->SetColor(slot == usr_Num ? chosenRow : otherRow);
        row.chooseButton->SetActive(slot != usr_Num);
        row.saveButton->SetActive(false);
        row.checkButton->SetActive(false);
        // The first row shows even if the stored number of players is 0. With 2 players of 3, rows
        // 1 and 2 show and the add button stays.
        row.object->SetActive(slot == 1 || slot <= usrsThisDevice);
    }
    addUserButton->SetActive(usrsThisDevice < slotCount);
    SetActive(tryAgainButton, false);
}

void FirebaseUsers::ReportUnreachable() {
    ReportStuck("The database could not be reached.");
}

// Ends the attempt on screen but leaves its flags alone, so `Update` does not repeat a failed
// search by itself; only `ResetUser` clears them. Loading the local names takes "Wait" out of the
// row, and the choose button is put over the chosen player's input as well, so that selecting the
// row starts again.
void FirebaseUsers::ReportStuck(const std::string& why) {
    UpdateMessageToUser(why);
    SetActive(tryAgainButton, true);
    LoadUsrNamesLocally();
    ActiveRow().nameInput->interactable = false;
    ActiveRow().chooseButton->SetActive(true);
    Welcome().DatabaseUnreachable();
}

void FirebaseUsers::GetUsr_Unique() {
    const std::string slot = std::to_string(usr_Num);
    const std::string key = prefkey::playerUniquePrefix + slot;
    // Made once and then reused, because the record's address is built from it: slot 2 with user
    // id "abc" gives "2_abc", and that stays even if the user id differs later.
    if (!Prefs::HasKey(key)) Prefs::SetString(key, slot + "_" + WelcomeScreen::userId);
    usr_Unique = Prefs::GetString(key);
}

void FirebaseUsers::LoadUser() {
    userCheckStage = Stage::CheckingVersion;
    // Both flags are cleared before the request goes out, so `Update` starts no search until the
    // database has answered.
    firebaseGoodToGo = false;
    firebaseUserCheckComplete = false;
    GetUsr_Unique();
    ActiveRow().nameInput->SetTextWithoutNotify("Wait");
    const auto checked = [this](const Status& status) {
        if (!status.Ok()) {
            Log::Warning("The database is not available: {}", status.reason);
            return ReportUnreachable();
        }
        firebaseGoodToGo = true;
        CheckVersion();
    };
    Documents::CheckReady(this, WhileChosen(checked));
}

// A failed read never counts as "not found": the full write would replace the player's record.
void FirebaseUsers::Fetch(const services::Path& address, const std::function<void(const Snapshot&)>& then) {
    const auto answered = [this, then](const Snapshot& answer) { answer.Ok() ? then(answer) : ReportUnreachable(); };
    // The guard here covers `then` too, so callers of `Fetch` need not wrap their own completion.
    Documents::Get(this, address, WhileChosen(answered));
}

void FirebaseUsers::CheckVersion() {
    Fetch(NewsDocument::Address(), [this](const Snapshot& news) {
        // Without it the game cannot tell whether this version may play. An administrator may add it at any time.
        if (!news.exists) return ReportStuck("The server is not ready for sailors yet: it has no news for the game.");
        // A number that the news lacks keeps the value the game already has.
        flVerCurrent = news.fields.Float(NewsDocument::Key("flVerCurrent"), flVerCurrent);
        flVerMin = news.fields.Float(NewsDocument::Key("flVerMin"), flVerMin);
        if (NewsDocument::AppIsOlderThan(flVerMin)) {
            Welcome().EssentialUpdateRequired();
            UpdateMessageToUser("Essential Update");
        } else {
            Welcome().EssentialUpdateNOT();
        }
    });
}

void FirebaseUsers::SearchRecord() {
    // Set before the request, since `Update` may run again before the answer arrives.
    attempt_.userFlSearchStarted = true;
    Fetch(PlayerRecord::Address(), [this](const Snapshot& record) {
        if (record.exists) return ApplyFoundRecord(record.fields);
        // Only the first slot looks for an older record. The old address is the same for all
        // slots, so the others would convert that one record again as further players.
        if (usr_Num == 1) return SearchOldRecord();
        CreatePlayer();
    });
}

void FirebaseUsers::SearchOldRecord() {
    userCheckStage = Stage::SearchingOldRecord;
    Fetch(PlayerRecord::OldAddress(), [this](const Snapshot& oldRecord) {
        if (!oldRecord.exists) return CreatePlayer();
        userCheckStage = Stage::Converting;
        // Has to come before `Register`, as it puts the older name into `usr_Display`.
        attempt_.record.ReadUserOldRecord(oldRecord.fields);
        Register(usr_Display);
    });
}

void FirebaseUsers::ApplyFoundRecord(const services::Table& record) {
    attempt_.record.ReadUserFlRecord(record);
    const std::string saving = NameBeingSaved();
    // The record already bears the name noted as being saved, so that save got through and the
    // note is cleared. `saving` keeps its copy for the test at the end.
    if (saving == usr_Display) NoteNameBeingSaved({});
    attempt_.playerKnown = true;
    ActiveRow().nameInput->SetTextWithoutNotify(usr_Display);
    SaveUsrDisplayLocally();

    const PlayerRecord::Form form = PlayerRecord::FormOf(record);
    if (form == PlayerRecord::Form::Current) userCheckStage = Stage::Done;
    // Sets the stage to `Migrating`. In developer mode sign-in then waits for the migration to
    // finish; otherwise the stage is moved on to `Done` below while the migration is still
    // running.
    if (form == PlayerRecord::Form::Outdated) Migrate();

    Welcome().UpDateDatabaseComplete(true);
    NewNameSaveComplete();
    // A player with a recorded offence is not invited to change the name.
    UpdateMessageToUser(BadWordsDet < 1 ? "Change Name OR Continue" : "Continue (button below)");
    if (!NewsScene::devMode) {
        SendLogin("Welcome1Fl");
        userCheckStage = Stage::Done;
    }
    // The game stopped while the player was saving that name: the save ends now, or is undone if the registry has
    // given the name to somebody else since.
    if (!saving.empty() && saving != usr_Display) FinishNameSave(saving);
}

// The player need not wait for this. When it fails, the record stays outdated and the next sign-in tries again.
void FirebaseUsers::Migrate() {
    userCheckStage = Stage::Migrating;
    const auto finish = WhileChosen([this](const Status&) { userCheckStage = Stage::Done; });
    const auto update = [this, finish](const Snapshot& oldRecord) {
        // Going on after a failed read would mark the record as current with a first date of now,
        // and the older date and info would not be looked for again. An older record that is
        // merely absent does go on, with empty fields.
        if (!oldRecord.Ok()) return finish(oldRecord);
        Documents::Update(this, PlayerRecord::Address(), attempt_.record.MigrationFields(oldRecord.fields), finish);
    };
    // Uses `Documents::Get` rather than `Fetch`, because a failure here must not report the
    // database as unreachable and stop the sign-in.
    Documents::Get(this, PlayerRecord::OldAddress(), WhileChosen(update));
}

void FirebaseUsers::CreatePlayer() {
    userCheckStage = Stage::Creating;
    // Fills the values that the full write takes, so it must run before `Register` sets off the
    // name check.
    attempt_.record.WriteNewUser();
    Register(PlayerRecord::defaultName);
}

// Shared end of converting and creating. The flags are set and the name is put in the row before
// the check begins, because they determine what follows from it: a free name is saved at once with
// the whole record, a refused one gives way to a random name.
void FirebaseUsers::Register(const std::string& wishedName) {
    attempt_.playerKnown = true;
    attempt_.searchAndSaveNewName = true;
    attempt_.writeFullUserInfo = true;
    ActiveRow().nameInput->SetTextWithoutNotify(wishedName);
    ButNameCheck();
    userCheckStage = Stage::Done;
    // Called directly instead of being left to `Update`, which then finds sign-in complete and
    // does not call it again.
    CompleteSignIn();
}

void FirebaseUsers::CompleteSignIn() {
    SendLogin("Welcome1");
    // Stops `Update` from reaching this method on the next frame, so the login event is not sent
    // repeatedly while the stage stays at `Done`.
    firebaseUserCheckComplete = true;
}

}  // namespace Kestrane::sail
