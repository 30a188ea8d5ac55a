#pragma once

#include <string>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The one service through which the game reads, counts or updates a field of the current player's record.
///
/// Every call returns at once. Calls that read one key take turns, so no count is lost, and they run to their end even
/// when the scene changes. Before sign-in has chosen a record nothing is written.
class FirebaseUpdateUser : public Component {
public:
    /// Updates one field. For "Date_last" the value is ignored: the time, version, device and address are written.
    void UpdateUserData(const std::string& fieldID, const std::string& value);
    void UpdateUserFlData(const std::string& fieldID, float value);

    /// Reads a best time into the hub (`writeTo` "GM") or the trial selection ("Res"). A field that is absent gives
    /// the default; one that is no number gives 0.
    void ReadFlUserKey(const std::string& keyID, float defaultValue, const std::string& writeTo);
    /// The same for a whole number, into the hub's `ttBestScore`.
    void ReadUserKey(const std::string& keyID, int defaultValue);

    /// With `higherBetter`, a value above the stored one replaces it and any other is added to it, so 1 counts.
    /// Without, only a lower value is written. An absent field takes the value; one that is no number is left alone.
    void ReadUpdateFlUserKey(const std::string& keyID, float keyValue, bool higherBetter);
    /// The same rule on whole numbers, stored as text.
    void ReadUpdateUserKey(const std::string& keyID, int keyValue, bool higherBetter);
    /// Replaces a text, or appends to it after a blank.
    void ReadUpdateUserString(const std::string& keyID, const std::string& keyValue, bool appendText);

    /// Notes a chat line or boat name that the profanity filter rejected.
    void RecordOffence(const std::string& text);

    static void ResetStatics();
};

}  // namespace Kestrane::sail
