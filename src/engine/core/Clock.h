#pragma once

#include <chrono>

namespace engine {

/// The one source of time. Tests and the driver put a VirtualClock in its place.
class Clock {
public:
    virtual ~Clock() = default;
    /// Since the clock was made; never goes back.
    virtual std::chrono::microseconds Elapsed() const = 0;
    virtual std::chrono::system_clock::time_point Date() const = 0;
    virtual bool IsVirtual() const = 0;
};

class SystemClock final : public Clock {
public:
    std::chrono::microseconds Elapsed() const override {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_);
    }
    std::chrono::system_clock::time_point Date() const override { return std::chrono::system_clock::now(); }
    bool IsVirtual() const override { return false; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Stands still until it is advanced.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::chrono::system_clock::time_point start = std::chrono::system_clock::now())
        : start_(start) {}

    void Advance(std::chrono::microseconds time) { elapsed_ += time; }

    std::chrono::microseconds Elapsed() const override { return elapsed_; }
    std::chrono::system_clock::time_point Date() const override { return start_ + elapsed_; }
    bool IsVirtual() const override { return true; }

private:
    std::chrono::system_clock::time_point start_;
    std::chrono::microseconds elapsed_{0};
};

}  // namespace engine
