#pragma once

#include <string>
#include <string_view>

#include "game/Prelude.h"

namespace services {
struct Status;
}

namespace Kestrane::sail {

/// Writes the records of play: chat lines, trial results, reference paths and a trial's objects. The trial writers
/// tell the message feed how the write ended. Sits on "ScriptsGame" beside `TimeTrial` and `GameManager`.
class FirebaseUpdates : public Component {
public:
    bool setupDone = false;  // the database is ready; chat, result and path writers do nothing before

    void Update() override;

    /// The first `maxChars` characters and "..." when the text is longer. Characters count as in UTF-16.
    static std::string Truncate(std::string_view stringIn, int maxChars);

    void NewChatRecord(const std::string& chatText);
    /// Stores a finish time with the path strings last built.
    void NewTTResultsRecord(float tSecs);
    /// Stores the path strings last built as a reference path, and links it in the trial document.
    void NewPositionRecord();
    void UpdatePathInfo();
    /// Stores the object list strings in the trial document, and on success resets the trial's objects.
    void UpdateTTObjects();

private:
    bool ReadyFor(std::string_view what) const;
    void Report(const services::Status& status, const std::string& success, const std::string& failure) const;
};

}  // namespace Kestrane::sail
