#pragma once

#include <functional>
#include <mutex>

#include "services/documents/SqlStore.h"
#include "support/play/GameTest.h"

namespace support {

/// The starting documents in memory, which a test can read and write at once, and make fail for the game.
class TestDatabase {
public:
    TestDatabase();

    /// Empty when there is no such document.
    services::Table Read(const services::Path& document);
    void Set(const services::Path& document, services::Table fields);
    void Update(const services::Path& document, services::Table fields);

    /// From now on the game's reads, or writes, in that collection fail. "" ends that.
    void FailReads(std::string collection);
    void FailWrites(std::string collection);
    /// From now on writes of that document are refused for that reason, as a server refuses what it does not take.
    void Refuse(services::Path document, std::string reason);
    /// From now on the game's reads find no such document, as on a server that never had it. An empty path ends that.
    void Withhold(services::Path document);

    /// What the game is given in place of its own database.
    std::unique_ptr<services::DocumentStore> Connect();

private:
    class Connection;

    std::mutex mutex_;
    services::SqlStore store_;
    std::string failingReads_, failingWrites_;
    services::Path withheld_;
    services::Path refused_;
    std::string refusal_;
};

/// The whole game on a `TestDatabase`, which outlasts restarts.
class RecordsTest : public GameTest {
protected:
    void Start() override;

    /// Of the player who is signed in, once the writes under way have ended.
    services::Table MyRecord();
    /// Waits until a label shows the text.
    bool Says(std::string_view text);

    TestDatabase database;
};

}  // namespace support
