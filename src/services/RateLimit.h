#pragma once

#include <algorithm>

namespace services {

/// A token bucket: allows `perSecond` on average and `burst` at once.
class RateLimit {
public:
    constexpr RateLimit(double perSecond, double burst) : perSecond_(perSecond), burst_(burst), tokens_(burst) {}

    /// Whether `amount` is left at `now` (seconds).
    bool Allows(double now, double amount = 1) {
        tokens_ = std::min(burst_, tokens_ + std::max(0.0, now - last_) * perSecond_);
        last_ = std::max(last_, now);
        return tokens_ >= amount;
    }

    /// Uses up `amount` if it is left.
    bool Take(double now, double amount = 1) {
        if (!Allows(now, amount)) return false;
        tokens_ -= amount;
        return true;
    }

    /// Uses up `amount` whether or not it is left, so that what was spent beyond the allowance is paid back first.
    void Spend(double now, double amount) {
        Allows(now, amount);
        tokens_ -= amount;
    }

private:
    double perSecond_;
    double burst_;
    double tokens_;
    double last_ = 0;
};

}  // namespace services
