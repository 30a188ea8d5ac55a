#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"

namespace services {

/// Runs jobs one after another on a thread of its own, and their completions on the main thread: in the same order,
/// at least one physics step later, and only while their owners live.
///
/// On a virtual clock a completion is waited for as soon as it is due, so a run never depends on the machine's speed.
class AsyncQueue : public engine::System {
public:
    /// Hands what `work(stop)` returns to `done`, which may be empty. `stop` is set once the app is quitting: every job
    /// still runs, and should then do only what must not be lost.
    template <class Result, class Work>
    void Submit(engine::Component* owner, Work work, std::function<void(const Result&)> done) {
        auto result = std::make_shared<Result>();
        Enqueue(
            owner, [result, work = std::move(work)](const std::stop_token& stop) { *result = work(stop); },
            [result, done = std::move(done)] {
                if (done) done(*result);
            });
    }

    void Run(engine::Phase phase) override;

private:
    using Task = std::packaged_task<void(const std::stop_token&)>;

    struct Pending {
        std::optional<engine::LifeToken> owner;
        std::uint64_t askedAtStep;
        std::future<void> finished;
        std::function<void()> complete;
    };

    void Enqueue(engine::Component* owner, std::function<void(const std::stop_token&)> work,
                 std::function<void()> complete);
    void Work(const std::stop_token& stop);

    std::deque<Pending> pending_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Task> tasks_;
    std::jthread thread_{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace services
