#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "online/player/CurrentPlayer.h"
#include "online/player/NameRegistry.h"
#include "online/player/PlayerRecord.h"

namespace Kestrane::sail {

class WelcomeScreen;

/// The welcome scene's row for one of the device's players.
struct PlayerRow {
    ObjectHandle object;
    Handle<ui::TextInput> nameInput;
    ObjectHandle saveButton;    // shown while the typed name is known to be free
    ObjectHandle checkButton;   // shown once the input has been selected
    ObjectHandle chooseButton;  // lies over the input of a player who is not signed in
    Handle<ui::Image> marker;   // green for the chosen player, otherwise grey
};

/// Signs in the player of a device slot: checks the app's version, then finds the player's record, converts an older
/// one or makes a new one, and sees that the display name is clean, not reserved and not taken.
/// Sits on the welcome scene's object beside `WelcomeScreen` and `FirebaseUpdateUser`.
class FirebaseUsers : public Component, public CurrentPlayer {
public:
    static constexpr int slotCount = 3;

    enum class Stage {
        CheckingVersion = 0,
        SearchingRecord = 1,
        SearchingOldRecord = 2,
        Converting = 3,
        Creating = 4,
        Migrating = 90,
        Done = 99,
    };

    std::array<PlayerRow, slotCount> usrRows;
    ObjectHandle addUserButton;   // hidden once every slot is in use
    ObjectHandle tryAgainButton;  // shown while sign-in cannot go on
    Handle<ui::Label> usr_InFeedback;
    /// The profanity filter's replacement mask and word lists; no list named means all.
    std::string Mask = "*";
    std::vector<std::string> Sources;

    Stage userCheckStage = Stage::CheckingVersion;
    bool firebaseUserCheckComplete = false;
    int usrsThisDevice = 1;

    void Start() override;
    void Update() override;

    void ButSelectPlayer1() { ResetUser(1); }
    void ButSelectPlayer2() { ResetUser(2); }
    void ButSelectPlayer3() { ResetUser(3); }
    void ButAddUser();
    /// Signs the chosen player in again from the beginning, after sign-in could not go on.
    void ButTryAgain() { ResetUser(usr_Num); }
    /// Forgets the current player and signs in the one of that slot from the beginning.
    void ResetUser(int slot);

    void NewNameInputSelected();
    /// Puts the typed name through the profanity filter, the reserved names and the registry.
    void ButNameCheck();
    /// Saves the name that passed the check.
    void NewNameSave();
    /// Gives the player a free number for a name.
    void CreateNewRandomName();
    void NewNameSaveComplete();

    /// Sets the feedback line. The text is shown as it is, never as markup.
    void UpdateMessageToUser(const std::string& text);

private:
    /// What belongs to one sign-in and is forgotten when a slot is chosen.
    struct Attempt {
        PlayerRecord record;
        bool userFlSearchStarted = false;
        bool playerKnown = false;           // the record was found, or there is certainly none
        bool searchAndSaveNewName = false;  // a refused name gives way to a random one; a free one is saved at once
        bool writeFullUserInfo = false;     // the next save writes the whole record
        bool nameBusy = false;              // a look-up or a save is under way
        int randomDraws = 0;
        std::string freeName;     // passed the check
        std::string nameToClaim;  // to be entered in the registry once the note of it is on disk
        std::string claimedName;  // entered in the registry
    };

    /// Wraps a completion so that it is dropped if another sign-in has begun in the meantime.
    template <class F>
    auto WhileChosen(F completion) {
        return [this, number = attemptNumber_, completion](const auto& answer) {
            if (number == attemptNumber_) completion(answer);
        };
    }

    WelcomeScreen& Welcome() const;
    PlayerRow& ActiveRow() { return usrRows[usr_Num - 1]; }
    void LoadUsrNamesLocally();
    void ResetUsrRows();
    void ShowRowButtons(bool save, bool check);
    void ReportUnreachable();
    /// Says why sign-in cannot go on, and offers to try again.
    void ReportStuck(const std::string& why);

    // Signing in.
    void GetUsr_Unique();
    void LoadUser();
    /// Reads a document that sign-in cannot go on without. `then` runs only when the read succeeded.
    void Fetch(const services::Path& address, const std::function<void(const services::Snapshot&)>& then);
    void CheckVersion();
    void SearchRecord();
    void SearchOldRecord();
    void ApplyFoundRecord(const services::Table& record);
    void Migrate();
    void CreatePlayer();
    void Register(const std::string& wishedName);
    void CompleteSignIn();

    // Names.
    void NameCheck(const std::string& name);
    void NameLookedUp(const std::string& name, NameRegistry::Answer answer);
    void NameNotAvailable();
    void NameAvailable(const std::string& name);
    void ClaimWhenNoted();
    /// Ends the save of a name that a game stopped before it could.
    void FinishNameSave(const std::string& name);
    void NameClaimed(const std::string& name, const NameRegistry::Reply& reply);
    /// Tells the player why the name is not theirs to take.
    void Refused(const std::string& reason);
    void NameNotSaved(const std::string& why = "The database could not be reached.");
    void WriteNewUpdatedUser();
    void WriteUpdateUserFlDisplay();
    void NameSaved(const services::Status& status, const std::string& feedback);
    std::string DrawRandomName();

    Attempt attempt_;
    int attemptNumber_ = 0;
};

}  // namespace Kestrane::sail
