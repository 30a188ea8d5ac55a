// The game and the server under kill -9. The moments are real time, so no two runs are alike.

#include <gmock/gmock.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "harness/ServerProcess.h"
#include "scribe/Scribe.h"
#include "services/documents/Sqlite.h"
#include "soak/Length.h"
#include "support/basics/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

/// A player's or a server's data folder, and what it must still hold.
class Install {
public:
    // The temporary folder belongs to this object, so each Install in a test starts from nothing
    // and keeps its files from one kill to the next.
    const fs::path& Folder() const { return folder_.Path(); }

    // Called after each kill, when nothing is writing to the folder. It also remembers what it
    // saw, so each call holds the files to the state found by the calls before.
    void ExpectIntact(const std::vector<std::string>& acknowledged) {
        ExpectNoStrayFiles();
        ExpectDocuments(acknowledged);
        ExpectPreferences();
        for (const char* name : {"install-id", "install-secret"}) {
            const auto text = engine::ReadFile(Folder() / name);
            // The first contents seen stay the reference, as emplace never overwrites. Until then
            // a missing file is accepted, since a kill may come before it is written. Afterwards a
            // missing file fails as well as a changed one.
            if (text) keys_.emplace(name, *text);
            if (keys_.contains(name)) {
                EXPECT_TRUE(text == keys_[name]) << name << " has changed";
            }
        }
        // An append cut short by a kill would show up here as a line that is not JSON.
        const std::string usage = engine::ReadFile(Folder() / "usage.jsonl").value_or("");
        for (const auto& line : engine::Split(usage, '\n')) EXPECT_TRUE(line.empty() || json::accept(line)) << line;
    }

private:
    /// A kill may leave one draft of a file, but nothing that could pile up, and nothing set aside as damaged.
    void ExpectNoStrayFiles() const {
        // The pattern must match the whole name, so preferences.json.new passes but a second
        // suffix after it fails.
        for (const auto& entry : fs::directory_iterator(Folder())) {
            EXPECT_THAT(entry.path().filename().string(),
                        testing::MatchesRegex("(preferences.json|usage.jsonl|install-id|install-secret)(.new)?|"
                                              "documents.sqlite(-wal|-shm|-journal)?"));
        }
    }

    void ExpectDocuments(const std::vector<std::string>& acknowledged) const {
        // A copy, which leaves recovery from the kill to the next start.
        const support::TempFolder copy;
        // The journal files go along with the database, because a committed write may so far exist
        // only in them.
        fs::copy(Folder(), copy.Path());
        const auto open = services::SqliteFile(copy.Path() / "documents.sqlite");
        // SQLite answers with the single row "ok" when it finds nothing wrong, and otherwise with
        // a list of problems.
        EXPECT_EQ(open()->Run("PRAGMA integrity_check"), services::SqlConnection::Rows{{"ok"}});
        services::SqlStore store(open);
        // The expected fields are worked out again from the id, so the id alone is enough to
        // remember about a write.
        for (const std::string& id : acknowledged) {
            ASSERT_TRUE(store.Get(scribe::PathOf(id)).fields == scribe::FieldsOf(id)) << id << " is lost";
        }
    }

    // Preferences are saved with a delay, so the last counts may be missing, but the counter must
    // not go back. If one kill leaves 12, the next check accepts 12 or more and fails on 11, or on
    // a missing file, which counts as 0.
    void ExpectPreferences() {
        const std::string text = engine::ReadFile(Folder() / "preferences.json").value_or("{}");
        ASSERT_TRUE(json::accept(text)) << text;
        const int counter = json::parse(text).value(std::string(scribe::counterKey), 0);
        EXPECT_GE(counter, counter_);
        counter_ = counter;
    }

    support::TempFolder folder_;
    std::map<std::string, std::string> keys_;
    int counter_ = 0;
};

class Kill : public testing::Test {
protected:
    /// Each begins with empty folders, so that first starts are hit too.
    const int installs = soak::ShortOrLong(1, 20);
    static constexpr int killsPerInstall = 5;

    // Each launch within a test gets the next seed, 1, 2, 3 and so on, across all its installs.
    std::vector<std::string> Scribe(const Install& install, const std::string& server = "") {
        return {harness::ProgramPath("orvela-scribe"),
                "--data-dir",
                install.Folder(),
                "--seed",
                std::to_string(++runs_),
                "--server",
                server};
    }

    // The fractions come from a fixed seed. What a kill hits still varies, because the other
    // process runs in real time.
    void SleepUpTo(std::chrono::duration<float> longest) {
        std::this_thread::sleep_for(longest * random_.Range(0.0f, 1.0f));
    }

    // A process that had exited before the signal gives another result than -SIGKILL, so a crash
    // or early exit is not taken for a kill.
    static void KillNow(harness::Process& process) {
        process.Signal(SIGKILL);
        EXPECT_EQ(process.Wait(), -SIGKILL) << "it had ended by itself";
    }

    // An empty line means that the scribe ended without a write. The assertion leaves only this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test too.
    void AwaitFirstWrite(harness::Process& scribe) {
        acknowledged.push_back(scribe.ReadLine());
        ASSERT_FALSE(acknowledged.back().empty());
    }

    // Reads what the scribe had printed before it died. It must follow the kill, since with a live
    // scribe the loop would go on as long as new ids came.
    void CollectWrites(harness::Process& scribe) {
        for (std::string id; !(id = scribe.ReadLine()).empty();) acknowledged.push_back(id);
    }

    // The list has to be emptied between installs, or the next one, with its new folder, would be
    // blamed for losing these writes.
    void Report() {
        total_ += acknowledged.size();
        acknowledged.clear();
    }

    void TearDown() override { fmt::print("{} kills, {} acknowledged writes\n", installs * killsPerInstall, total_); }

    /// Longer than preferences wait to be saved.
    static constexpr std::chrono::milliseconds writingTime{500};
    // Grows over all the kills of one install, so a write must survive the later kills as well as
    // the first.
    std::vector<std::string> acknowledged;
    std::chrono::duration<float> startUpTime{0.1f};  ///< as last seen

private:
    engine::RandomStream random_{1};
    int runs_ = 0;
    std::size_t total_ = 0;
};

TEST_F(Kill, TheGameLosesNoAcknowledgedWriteAndDamagesNoFile) {
    for (int number = 0; number < installs; ++number) {
        Install player;
        for (int kill = 0; kill < killsPerInstall; ++kill) {
            const auto launched = Clock::now();
            harness::Process game(Scribe(player));
            // Of the kills 0 to 4, numbers 0 and 3 hit the start, the first on an empty folder and
            // the other on existing data. Numbers 1, 2 and 4 hit a scribe that is already writing.
            const bool whileStarting = kill % 3 == 0;
            if (!whileStarting) {
                ASSERT_NO_FATAL_FAILURE(AwaitFirstWrite(game));
                startUpTime = Clock::now() - launched;
            }
            SleepUpTo(whileStarting ? startUpTime : writingTime);
            KillNow(game);
            CollectWrites(game);
            player.ExpectIntact(acknowledged);
        }
        Report();
    }
}

TEST_F(Kill, TheServerLosesNoAcknowledgedWriteAndDamagesNoFile) {
    for (int number = 0; number < installs; ++number) {
        Install club;
        Install player;
        for (int kill = 0; kill < killsPerInstall; ++kill) {
            if (kill % 3 == 0) {
                harness::Process starting(
                    {harness::ProgramPath("orvela-server"), "--data-dir", club.Folder(), "--port", "0"});
                // No game runs in this round, so the check below looks again for the writes of
                // earlier rounds.
                SleepUpTo(startUpTime);
                KillNow(starting);
            } else {
                const auto launched = Clock::now();
                harness::ServerProcess server(club.Folder());
                startUpTime = Clock::now() - launched;
                harness::Process game(Scribe(player, server.Address().Url()));
                ASSERT_NO_FATAL_FAILURE(AwaitFirstWrite(game));
                SleepUpTo(writingTime);
                KillNow(server);
                // The game runs on for up to 100 ms without its server. An id that it printed in
                // this gap would also have to be in the club's database.
                SleepUpTo(writingTime / 5);
                KillNow(game);
                CollectWrites(game);
            }
            club.ExpectIntact(acknowledged);
            // The writes went to the server, so the player's own database is checked for damage
            // but not for these ids.
            player.ExpectIntact({});
        }
        Report();
    }
}

}  // namespace
