#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/Value.h"

namespace services {

/// `text` with every "/" written "%2F", so that it stays one step of a path.
std::string SafeId(std::string_view text);

/// The address of a collection (an odd number of steps) or of a document (an even number). Every step is put into its
/// safe form, so typed text cannot change the path: `Path{"TTResultsFl", "AllResultsFl", trialId, resultId}`.
class Path {
public:
    Path() = default;
    Path(std::initializer_list<std::string_view> steps);
    /// From steps joined by "/".
    static Path Parse(std::string_view text);

    Path Child(std::string_view step) const;
    /// A document's collection.
    Path Parent() const;
    /// The last step.
    std::string Id() const { return steps_.empty() ? std::string() : steps_.back(); }
    const std::vector<std::string>& Steps() const { return steps_; }
    std::string ToText() const;

    bool operator==(const Path&) const = default;

private:
    std::vector<std::string> steps_;
};

struct Document {
    std::string id;
    Table fields;
};

/// The documents of one collection that hold a number in `orderBy`, sorted by it and then by their ids.
struct Query {
    Path collection;
    std::string orderBy;
    bool descending = false;
    /// Leaves out the documents whose `orderBy` is above this.
    std::optional<float> atMost = std::nullopt;
    /// No more than `maxQueryLimit` documents come back.
    int limit = 10;
    /// Only each author's first document in this order, so that one author's many cannot crowd out the rest: of the
    /// documents whose writes ranked them by `orderBy` (`WriteGuard::rankedBy`). Ascending only. The server asks it of
    /// every player's ranking of results.
    bool oneEach = false;
};

constexpr int maxQueryLimit = 100;

enum class Outcome : std::uint8_t {
    Ok,
    /// An update met no document.
    NotFound,
    /// A create-only write met a document.
    AlreadyExists,
    /// This player may not do that.
    Denied,
    /// The request is malformed or too large; an empty id is malformed.
    Invalid,
    /// The database could not be reached, or did not answer in time.
    Unavailable,
};

struct Status {
    Outcome outcome = Outcome::Ok;
    /// Why it failed, for the log.
    std::string reason = {};

    bool Ok() const { return outcome == Outcome::Ok; }
};

/// The answer to a read. A document is known to be absent only when `Missing()`: a failed read says nothing about it.
struct Snapshot : Status {
    bool exists = false;
    Table fields = {};
    /// The install that made the document, where the store records it. A server tells it to that install alone.
    std::string author = {};

    bool Missing() const { return Ok() && !exists; }
};

struct QueryResult : Status {
    std::vector<Document> documents = {};
};

}  // namespace services
