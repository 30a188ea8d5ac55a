/*
 * Clears the player held in statics and keeps names in the device preferences, where the keys for
 * each slot end in `usr_Num`, so the slot must be set before names are read or stored.
 */
#include "online/player/CurrentPlayer.h"

#include "engine/core/Prefs.h"
#include "game/PrefKeys.h"

namespace Kestrane::sail {

// The slot number and the stored names stay; only the player in memory is forgotten.
void CurrentPlayer::ClearPlayer() {
    usr_Unique.clear();
    usr_Display.clear();
    usr_Status.clear();
    BadWordsDet = 0;
    myTimes_playedInt = 0;
    myMins_playedFl = 0;
    mySecs_playedFl = 0;
    myEvent_countInt = 0;
    prevUsr_DisplayNames.clear();
    prevUsr_DisplayUsed = 0;
}

void CurrentPlayer::AdoptName(const std::string& name) {
    usr_Display = name;
    ++prevUsr_DisplayUsed;
    // Adopting "Ann" and then "Bea" gives "Ann,Bea" and raises the count by 2.
    prevUsr_DisplayNames += prevUsr_DisplayNames.empty() ? name : "," + name;
    SaveUsrDisplayLocally();
}

void CurrentPlayer::SaveUsrDisplayLocally() {
    engine::Prefs::SetString(prefkey::playerName, usr_Display);
    engine::Prefs::SetString(prefkey::usrDisplayPrefix + std::to_string(usr_Num), usr_Display);
}

std::string CurrentPlayer::NameBeingSaved() {
    return engine::Prefs::GetString(prefkey::usrDisplaySavingPrefix + std::to_string(usr_Num));
}

void CurrentPlayer::NoteNameBeingSaved(const std::string& name) {
    const std::string key = prefkey::usrDisplaySavingPrefix + std::to_string(usr_Num);
    if (name.empty()) return engine::Prefs::DeleteKey(key);
    engine::Prefs::SetString(key, name);
}

void CurrentPlayer::ResetStatics() {
    ClearPlayer();
    usr_Num = 1;
    firebaseGoodToGo = false;
    flVerCurrent = 0;
    flVerMin = 0;
}

}  // namespace Kestrane::sail
