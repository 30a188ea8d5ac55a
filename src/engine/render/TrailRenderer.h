#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

/// A ribbon on the sea along the way its object has come. It widens and fades with age, and breaks where the object was
/// put somewhere else in one jump.
class TrailRenderer final : public Drawable {
public:
    enum class Style : std::uint8_t { Foam, Line };

    Style style = Style::Foam;
    bool emitting = true;
    float lifetime = 4.0f;  ///< seconds; it is held as about `maxPoints` points however long that is
    int maxPoints = 24;
    float startWidth = 1.0f;
    float endWidth = 3.0f;
    Color color{1.0f, 1.0f, 1.0f, 0.8f};
    /// When above 0, the trail is at full strength where the object moved this fast and fainter where it was slower.
    float fullSpeed = 0.0f;

    void Clear();
    int PointCount() const { return static_cast<int>(points_.size()); }

    void OnEnable() override;
    void LateUpdate() override;
    void Collect(DrawList& list) const;

private:
    struct Point {
        Vec2 position;
        double time;
        float strength;
        bool joined;  ///< to the point before it
    };

    Point PointHere() const;

    std::vector<Point> points_;  ///< oldest first
    double nextSampleAt_ = 0.0;
    Vec2 lastSeenAt_{0.0f};
    bool unbroken_ = false;  ///< since the last point
};

}  // namespace engine
