/*
 * Evaluates a curve given by keys, either as straight lines or as cubic pieces that meet with a
 * common slope. The constructor works out one slope for each key, and Evaluate finds the two keys
 * around x and blends between them. An empty slope list is the sign for straight lines, which
 * Linear and curves of fewer than three keys rely on.
 */
#include "engine/anim/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Slope(Curve::Key a, Curve::Key b) {
    return b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0;
}

/// The harmonic mean of the slopes either side, or level at a peak: this is what keeps the curve from overshooting.
float SlopeBetween(float before, float after) {
    // Slopes 1 and 3 give 1.5, nearer the gentler one; 2 and -1 give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::span<const Key> keys, Wrap wrapMode) : wrap(wrapMode), keys_(keys.begin(), keys.end()) {
    if (keys_.size() < 3) return;
    const std::size_t last = keys_.size() - 1;
    const float firstSlope = Slope(keys_[0], keys_[1]);
    const float lastSlope = Slope(keys_[last - 1], keys_[last]);
    const bool loops = wrap == Wrap::Loop;

    slopes_.push_back(loops ? SlopeBetween(lastSlope, firstSlope) : firstSlope);
    for (std::size_t i = 1; i < last; ++i) {
        slopes_.push_back(SlopeBetween(Slope(keys_[i - 1], keys_[i]), Slope(keys_[i], keys_[i + 1])));
    }
    // Sharing one slope at both ends lets a loop pass its seam without a kink. Changing wrap later
    // does not work the slopes out again.
    slopes_.push_back(loops ? slopes_.front() : lastSlope);
}

Curve Curve::Linear(std::span<const Key> keys) {
    Curve curve;
    curve.keys_.assign(keys.begin(), keys.end());
    return curve;
}

float Curve::Evaluate(float x) const {
    if (keys_.empty()) return 0;
    const Key first = keys_.front();
    const Key last = keys_.back();
    if (wrap == Wrap::Loop && last.x > first.x)
        x -= std::floor((x - first.x) / (last.x - first.x)) * (last.x - first.x);
    // Written as a negation so that a NaN also ends here, instead of reaching the search.
    if (!(x > first.x)) return first.y;
    if (x >= last.x) return last.y;

    // The search finds the first key beyond x, so width is above 0 even where keys share an x;
    // there the last of them counts.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), x, [](float at, Key key) { return at < key.x; });
    const auto index = static_cast<std::size_t>(next - keys_.begin());
    const Key a = keys_[index - 1];
    const Key b = keys_[index];
    const float width = b.x - a.x;
    const float t = (x - a.x) / width;
    const float rise = b.y - a.y;
    if (slopes_.empty()) return a.y + rise * t;

    // A cubic Hermite piece, as the straight line plus its bulge.
    const float bulge = (1 - t) * (slopes_[index - 1] * width - rise) - t * (slopes_[index] * width - rise);
    // The factor t * (1 - t) makes the bulge vanish at both keys. From 0 to 1 with level slopes, t
    // = 0.25 has a bulge of -0.5 and gives 0.15625.
    return a.y + rise * t + t * (1 - t) * bulge;
}

}  // namespace engine
