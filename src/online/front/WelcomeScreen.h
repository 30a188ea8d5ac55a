#pragma once

#include <string>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The first scene: asks once for privacy consent, blocks an app that is too old, and offers play once sign-in
/// (`FirebaseUsers`, on the same object) has finished.
class WelcomeScreen : public Component {
public:
    static inline std::string userId;  // the installation's id, part of every player record's id
    static inline int daysSinceLoad = 0;
    static inline int daysSincePlayed = 0;

    ObjectHandle privacyGroup;
    ObjectHandle playOnBut;
    ObjectHandle waitingPanel;
    ObjectHandle userNamePanel;
    ObjectHandle goUpgradeButton;  // has an image, and a label as its text child

    bool dataUpdateCompleted = false;
    bool privacyIsAccepted = false;

    static void ResetStatics();
    /// Whether the settings name a video for `PlayVideoWelcome` to open.
    static bool HasWelcomeVideo();

    void Awake() override;
    void Start() override;
    void Update() override;

    // What sign-in reports.
    void EssentialUpdateRequired();
    void EssentialUpdateNOT();
    void UpDateDatabaseComplete(bool complete);
    /// The player is being looked up or written: play is withdrawn until the data are complete again.
    void DatabaseBusy();
    /// Ends the wait and shows the player rows, from which sign-in can be tried again.
    void DatabaseUnreachable();

    void ButPrivacyAccept();
    void ButPrivacyDecline();
    void ButPrivacyShow();
    void ButUpgrade();
    void PlayVideoWelcome();
    /// Quits the app.
    void BackButton();
    /// Play.
    void LoadNextLevel();

private:
    bool firstLoad_ = false;
    bool unreachable_ = false;
};

}  // namespace Kestrane::sail
