#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/documents/DocumentTypes.h"

namespace services {

enum class WriteMode : std::uint8_t { Set, Update, Create };

/// How a stored field outlasts a write that would change it.
enum class Keep : std::uint8_t {
    /// It keeps its stored value whatever the write says.
    Stored,
    /// A number that may rise but never fall, nor go.
    Rising,
    /// A text that may grow at its end, but keeps its stored start.
    Growing,
};

struct KeptField {
    std::string name;
    Keep keep = Keep::Stored;
};

/// What one author may store. Counted from that author's own writes, and kept with the documents.
struct StorageQuota {
    /// Of all the documents as the author's writes left them.
    std::int64_t mostBytes = 0;
    /// New documents, all of which may come at once.
    double newPerHour = 0;
    /// Seconds since 1970, for the hourly allowances.
    double now = 0;
    /// An account that the growth of many authors' documents is counted against too, such as their network address;
    /// none when empty.
    std::string group = {};
    /// What the group's documents may grow by in an hour, all of which may come at once.
    std::int64_t groupGrowthPerHour = 0;
};

/// What the server adds to a player's write, to be enforced in the same transaction. It never comes from a client.
struct WriteGuard {
    /// Recorded with a new document.
    std::string author = {};
    /// Refuse to change a document that somebody else made.
    bool ownOnly = false;
    std::vector<KeptField> keptFields = {};
    /// A new document is refused when another of its collection has the same look-alike key.
    std::string lookAlike = {};
    /// None for writes that are not counted against anybody.
    std::optional<StorageQuota> quota = std::nullopt;
    /// The number field by which the document is ranked once for its author among the collection's (a query of
    /// `oneEach`); none for a document that is not.
    std::string rankedBy = {};
    /// Whom a new document of `rankedBy` ranks under once among the collection's, such as one player of the author's;
    /// the author when empty. A stored document keeps the one that it ranks under.
    std::string rankedAs = {};
};

struct WriteRequest {
    WriteMode mode = WriteMode::Set;
    Path document;
    Table fields;
    WriteGuard guard = {};
};

/// A document database. Every call blocks, for a bounded time, and reports failure in its result, never by throwing.
/// A write that reports success is on disk.
class DocumentStore {
public:
    virtual ~DocumentStore() = default;

    virtual Status CheckReady() = 0;
    virtual Snapshot Get(const Path& document) = 0;
    virtual QueryResult Find(const Query& query) = 0;
    virtual Status Write(const WriteRequest& request) = 0;
};

/// Of a document's fields as JSON. The longest recorded path takes under a third of it.
constexpr std::size_t maxDocumentBytes = 128 * 1024;
/// Of a document's own fields, each of which has an entry in the index that answers queries, and so costs every write
/// that changes it. A player's record, which holds the most, keeps a few for each trial, drill and lesson.
constexpr int maxDocumentNumbers = 500;

/// The fields that have entries in the index: the numbers among a document's own fields.
int CountNumbers(const Table& fields);

/// Whether a request is well formed. Every store checks these first, so all refuse the same things.
Status Validate(const Path& document);
Status Validate(const Query& query);
Status Validate(const WriteRequest& request);

}  // namespace services
