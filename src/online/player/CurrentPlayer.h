#pragma once

#include <atomic>
#include <string>

namespace Kestrane::sail {

/// Who is playing. Sign-in fills these and they last for the app run; the game reaches them through `FirebaseUsers`.
struct CurrentPlayer {
    static constexpr const char* goodStatus = "good";

    static inline int usr_Num = 1;          // the device slot, 1 to 3
    static inline std::string usr_Unique;   // id of the player record
    static inline std::string usr_Display;  // also the nickname in a room
    static inline std::string usr_Status;   // any word but "good" bars the player from the water
    static inline int BadWordsDet = 0;      // above 0, the name and free-text chat stay locked

    static inline int myTimes_playedInt = 0;
    static inline float myMins_playedFl = 0;
    static inline float mySecs_playedFl = 0;
    static inline int myEvent_countInt = 0;

    static inline std::string prevUsr_DisplayNames;  // every name saved so far, separated by ","
    static inline int prevUsr_DisplayUsed = 0;

    static inline std::atomic<bool> firebaseGoodToGo = false;  // the database is ready
    static inline float flVerCurrent = 0;                      // the newest app version
    static inline float flVerMin = 0;                          // the oldest one still allowed

    /// Forgets the player, as when another slot is chosen.
    static void ClearPlayer();
    /// Makes a name that has been entered in the registry the player's from now on, also on this device.
    static void AdoptName(const std::string& name);
    /// Stores the display name for the launcher and for the slot's row.
    static void SaveUsrDisplayLocally();
    /// The name that the slot's player began to save and whose save has not ended, or "".
    static std::string NameBeingSaved();
    /// Notes the name that the slot's player begins to save, so that a game stopped before the save has ended can
    /// finish it at the next sign-in. An empty name forgets it.
    static void NoteNameBeingSaved(const std::string& name);

    static void ResetStatics();
};

}  // namespace Kestrane::sail
