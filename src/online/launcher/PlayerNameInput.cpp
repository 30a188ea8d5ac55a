/*
 * Takes the stored name into `FirebaseUsers::usr_Display` as the component awakes, or stores the
 * current one on a device that has none.
 */
#include "online/launcher/PlayerNameInput.h"

#include "engine/ui/TextInput.h"
#include "game/PrefKeys.h"
#include "online/front/NewsScene.h"
#include "online/player/FirebaseUsers.h"

namespace Kestrane::sail {

void PlayerNameInput::Awake() {
    if (Prefs::HasKey(prefkey::playerName)) {
        FirebaseUsers::usr_Display = Prefs::GetString(prefkey::playerName);
    } else {
        SetPlayerName(FirebaseUsers::usr_Display);
    }
    // Comes after the stored name is read, so that the developer name replaces it in memory and in
    // the preferences.
    if (NewsScene::devMode) {
        FirebaseUsers::usr_Display = "OrvelaTest";
        SetPlayerName(FirebaseUsers::usr_Display);
    }
    if (isInputField && FirebaseUsers::BadWordsDet > 0) GetComponent<ui::TextInput>()->interactable = false;
}

void PlayerNameInput::SetPlayerName(const std::string& value) {
    if (value.empty()) return Log::Error("Player Name is null or empty");
    Prefs::SetString(prefkey::playerName, value);
}

}  // namespace Kestrane::sail
