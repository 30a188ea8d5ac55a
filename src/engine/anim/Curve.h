#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace engine {

/// A response curve through its keys: smooth, yet never overshooting between two of them. Before the first key and
/// after the last it holds their values, unless it is set to loop. With no keys it is 0.
class Curve {
public:
    struct Key {
        float x, y;
    };
    enum class Wrap { Clamp, Loop };

    Curve() = default;
    /// Keys in order of rising x.
    explicit Curve(std::span<const Key> keys, Wrap wrapMode = Wrap::Clamp);
    Curve(std::initializer_list<Key> keys, Wrap wrapMode = Wrap::Clamp)
        : Curve(std::span(keys.begin(), keys.size()), wrapMode) {}
    /// Straight lines between the keys.
    static Curve Linear(std::span<const Key> keys);

    float Evaluate(float x) const;

    Wrap wrap = Wrap::Clamp;

private:
    std::vector<Key> keys_;
    std::vector<float> slopes_;  ///< at each key; empty for straight lines
};

}  // namespace engine
