/*
 * Gives the game a seeded database in memory that a test can read, change and cause to fail. The
 * game works through a Connection, which applies the chosen failures, while the test's own calls
 * go straight to the same store. One mutex guards the store and the failure settings, so a test
 * may change them while the game is using the database.
 */
#include "support/play/RecordsTest.h"

#include "engine/core/Files.h"
#include "online/player/PlayerRecord.h"
#include "services/documents/DocumentService.h"
#include "services/documents/Seed.h"
#include "services/documents/Sqlite.h"

namespace support {

using namespace services;

// Holds only a reference, so the TestDatabase must outlive the game that was given the connection.
class TestDatabase::Connection final : public DocumentStore {
public:
    explicit Connection(TestDatabase& database) : database_(database) {}

    Status CheckReady() override { return {}; }

    Snapshot Get(const Path& document) override {
        const std::lock_guard lock(database_.mutex_);
        // A failing collection gives an error, while a withheld document gives an empty snapshot
        // without one, as if it did not exist. The collection is the first step of the path.
        if (document.Steps().front() == database_.failingReads_) return {Unreachable()};
        if (document == database_.withheld_) return {};
        return database_.store_.Get(document);
    }

    QueryResult Find(const Query& query) override {
        const std::lock_guard lock(database_.mutex_);
        // Queries pass straight through: FailReads and Withhold act only on reads of single
        // documents.
        return database_.store_.Find(query);
    }

    Status Write(const WriteRequest& request) override {
        const std::lock_guard lock(database_.mutex_);
        if (request.document.Steps().front() == database_.failingWrites_) return Unreachable();
        if (request.document == database_.refused_) return {Outcome::Denied, database_.refusal_};
        return database_.store_.Write(request);
    }

private:
    static Status Unreachable() { return {Outcome::Unavailable, "cut off by the test"}; }

    TestDatabase& database_;
};

// An in-memory SQLite database belongs to its connection, so all Connection objects share this one
// store instead of opening their own.
TestDatabase::TestDatabase() : store_(SqliteFile(":memory:")) {
    EXPECT_TRUE(Seed(store_, engine::AssetPath("data")).Ok());
}

Table TestDatabase::Read(const Path& document) {
    const std::lock_guard lock(mutex_);
    // Sees the stored fields even while the game's reads are made to fail.
    return store_.Get(document).fields;
}

void TestDatabase::Set(const Path& document, Table fields) {
    const std::lock_guard lock(mutex_);
    EXPECT_TRUE(store_.Write({WriteMode::Set, document, std::move(fields)}).Ok());
}

void TestDatabase::Update(const Path& document, Table fields) {
    const std::lock_guard lock(mutex_);
    EXPECT_TRUE(store_.Write({WriteMode::Update, document, std::move(fields)}).Ok());
}

void TestDatabase::FailReads(std::string collection) {
    const std::lock_guard lock(mutex_);
    // One collection at a time: a second call replaces the first.
    failingReads_ = std::move(collection);
}

void TestDatabase::FailWrites(std::string collection) {
    const std::lock_guard lock(mutex_);
    failingWrites_ = std::move(collection);
}

void TestDatabase::Refuse(Path document, std::string reason) {
    const std::lock_guard lock(mutex_);
    // Both are set under one lock, so no write can be refused with an earlier reason.
    refused_ = std::move(document);
    refusal_ = std::move(reason);
}

void TestDatabase::Withhold(Path document) {
    const std::lock_guard lock(mutex_);
    withheld_ = std::move(document);
}

std::unique_ptr<DocumentStore> TestDatabase::Connect() {
    return std::make_unique<Connection>(*this);
}

// The first scene has been built but not started, so it has asked its own database for nothing yet.
void RecordsTest::Start() {
    GameTest::Start();
    game->GetEngine().Install<DocumentService>(database.Connect());
}

Table RecordsTest::MyRecord() {
    // Leaves the game a moment to get its pending writes into the database.
    game->Wait(0.3f);
    return database.Read(Kestrane::sail::PlayerRecord::Address());
}

bool RecordsTest::Says(std::string_view text) {
    return game->WaitUntil([&] { return game->Shows(text); }, 5);
}

}  // namespace support
