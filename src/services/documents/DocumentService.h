#pragma once

#include <filesystem>
#include <memory>

#include "services/AsyncQueue.h"
#include "services/SteadyClock.h"
#include "services/documents/DocumentStore.h"

namespace services {

/// What stands behind `Documents`: one store, used from one queue.
class DocumentService final : public engine::System {
public:
    /// A local database in `file` (in memory when empty), first filled from `seedFolder` when there is one.
    explicit DocumentService(const std::filesystem::path& file = {}, const std::filesystem::path& seedFolder = {});
    explicit DocumentService(std::unique_ptr<DocumentStore> store) : store_(std::move(store)) {}

    /// Queues `request(store)`. One that `writes` is still carried out when the app quits.
    template <class Result, class Request>
    void Ask(engine::Component* owner, bool writes, Request request, std::function<void(const Result&)> done) {
        const auto work = [this, writes, request = std::move(request), askedAt = SteadySeconds()](const auto& stop) {
            if (!IsWorthTrying(writes, askedAt, stop)) return Result{Status{Outcome::Unavailable, "timed out"}};
            Result result = request(*store_);
            Note(result);
            return result;
        };
        queue_.Submit(owner, work, std::move(done));
    }

    void Run(engine::Phase phase) override { queue_.Run(phase); }

private:
    bool IsWorthTrying(bool writes, double askedAt, const std::stop_token& stop) const;
    void Note(const Status& status);

    // These two belong to the queue's thread, which ends before they do.
    std::unique_ptr<DocumentStore> store_;
    bool unavailable_ = false;
    AsyncQueue queue_;
};

}  // namespace services
