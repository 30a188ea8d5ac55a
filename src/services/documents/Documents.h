#pragma once

#include <functional>

#include "services/documents/DocumentTypes.h"

namespace engine {
class Component;
}

namespace services {

/// The game's document database: a local file, or the server's when one is set.
///
/// Every call returns at once and requests are carried out in the order made. The completion reports success or
/// failure on the main thread, at least one physics step later. It is dropped when `owner` has been destroyed by then
/// (so it may capture `this`), but the request itself is still carried out. With a null owner it always runs.
class Documents {
public:
    using Done = std::function<void(const Status&)>;

    /// Whether the database can be reached and accepts this install.
    static void CheckReady(engine::Component* owner, Done done);

    static void Get(engine::Component* owner, Path document, std::function<void(const Snapshot&)> done);
    static void Find(engine::Component* owner, Query query, std::function<void(const QueryResult&)> done);

    /// Writes the whole document, replacing one of that id.
    static void Set(engine::Component* owner, Path document, Table fields, Done done = {});
    /// Merges the fields into an existing document; fails with `NotFound` when there is none.
    static void Update(engine::Component* owner, Path document, Table fields, Done done = {});
    /// Writes a new document; fails with `AlreadyExists` when there is one.
    static void Create(engine::Component* owner, Path document, Table fields, Done done = {});
};

}  // namespace services
