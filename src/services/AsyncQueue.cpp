/*
 * Enqueue puts each job in tasks_ for the worker and its completion in pending_, both in the order
 * asked. Work runs the jobs, and Run delivers the completions in the Deliver phase. mutex_ guards
 * tasks_ alone, so Enqueue and Run must share one thread.
 */
#include "services/AsyncQueue.h"

#include "engine/core/Time.h"

namespace services {

void AsyncQueue::Enqueue(engine::Component* owner, std::function<void(const std::stop_token&)> work,
                         std::function<void()> complete) {
    Task task(std::move(work));
    pending_.push_back({owner ? std::optional(owner->Life()) : std::nullopt, engine::Time::StepCount(),
                        task.get_future(), std::move(complete)});
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    wake_.notify_one();
}

void AsyncQueue::Run(engine::Phase phase) {
    if (phase != engine::Phase::Deliver) return;
    const bool mayWait = engine::Engine::Current().GetClock().IsVirtual();
    while (!pending_.empty() && pending_.front().askedAtStep < engine::Time::StepCount()) {
        const auto status = pending_.front().finished.wait_for(std::chrono::seconds(0));
        // An unfinished front job holds back later ones, which keeps the order.
        if (status != std::future_status::ready && !mayWait) return;

        // Taken out first, as a completion may enqueue more.
        Pending due = std::move(pending_.front());
        pending_.pop_front();
        // Waits if need be, and rethrows what the job threw.
        due.finished.get();
        if (!due.owner || due.owner->IsAlive()) due.complete();
    }
}

void AsyncQueue::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop this still returns true until tasks_ is empty.
    while (wake_.wait(lock, stop, [this] { return !tasks_.empty(); })) {
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task(stop);
        lock.lock();
    }
}

}  // namespace services
