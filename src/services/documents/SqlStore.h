#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "services/documents/DocumentStore.h"
#include "services/documents/SqlConnection.h"

namespace services {

/// Documents in a SQL database, for any number of threads. Connections are opened when needed and replaced after a
/// fault, so the store recovers when its database comes back.
///
/// The table `documents` holds each document's fields as JSON. The table `numbers` has a row for each of its number
/// fields, sorted by collection, field and value, which answers any query from an index. The table `authors` keeps
/// what each author has stored, for their `StorageQuota`, and what each group of authors may still add; and
/// `lookalikes` the look-alike key of each document that was written with one. The table `ranked` holds the numbers of
/// the field that each document is ranked by again, sorted by the player that it ranks under first, and `ranked_bests`
/// each player's first of them in each collection, sorted by value, which answers a query of `oneEach`. The table
/// `upgrades` keeps how far each one-time filling of them has come.
class SqlStore final : public DocumentStore {
public:
    /// Opens a connection and creates the two tables when they are missing.
    using Opener = std::function<std::unique_ptr<SqlConnection>()>;

    explicit SqlStore(Opener open) : open_(std::move(open)) {}

    Status CheckReady() override;
    Snapshot Get(const Path& document) override;
    QueryResult Find(const Query& query) override;
    Status Write(const WriteRequest& request) override;

    /// When no author has an account yet, as in a database from before they were kept, opens one for each author of
    /// the stored documents. An author without one has stored nothing that counts.
    Status OpenAccounts();

    /// The player that a document of that author ranks under (`WriteGuard::rankedAs`), or why it is not known.
    using RankingKeys = std::function<Status(const std::string& author, const Path& document, std::string& key)>;

    /// Unless it has been done, ranks the stored documents of the collections whose paths are the steps of
    /// `collections` and one more, as a database from before they were ranked under `keyOf`'s players needs once. It
    /// goes in steps of its own transactions, each well within the database's statement limit, logs how far it has
    /// come, and a start that was stopped half-way goes on from its last step.
    Status OpenBests(std::string_view collections, const std::string& field, const RankingKeys& keyOf);

    /// Ranks again the numbers of that field in those collections that writers which leave the rankings alone, such
    /// as servers of an older version, have written, changed or taken away since. A ranking mends by itself those of
    /// its bests that have changed or gone.
    Status MendBests(std::string_view collections, const std::string& field, const RankingKeys& keyOf);

    /// Hands `each` the id of every document of `collection` whose id begins with `start`, in order, a page at a time.
    Status EachId(const Path& collection, const std::string& start,
                  const std::function<void(const std::string&)>& each);

    /// The document of `collection` that was written with the look-alike key `look`; missing when there is none.
    Snapshot GetLookAlike(const Path& collection, const std::string& look);
    /// Gives every document of `collection` the look-alike key that `lookOf` makes of its id, unless a document holds
    /// that key already; keys made before, by another `lookOf`, stay. Where two stored ids share a key, the first
    /// keeps it, and both documents stay.
    Status IndexLookAlikes(const Path& collection, const std::function<std::string(std::string_view)>& lookOf);

    /// Several writes in one transaction, each with its own outcome.
    std::vector<Status> WriteAll(std::span<const WriteRequest> requests);

private:
    struct QueuedWrite {
        const WriteRequest* request;
        Status* status;
    };

    Status WithConnection(const std::function<void(SqlConnection&)>& work);
    void Commit(const std::vector<QueuedWrite>& batch);

    Opener open_;
    std::mutex idleMutex_;
    std::vector<std::unique_ptr<SqlConnection>> idle_;

    // Writes that come during a commit share the next one, and with it the wait for the disk.
    std::mutex queueMutex_;
    std::condition_variable committed_;
    std::vector<QueuedWrite> queue_;
    std::uint64_t batchesBegun_ = 0;
    std::uint64_t batchesDone_ = 0;
};

}  // namespace services
