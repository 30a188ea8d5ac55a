#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

// Two convex volumes overlap when the set of differences between their points holds the origin. The search (GJK) needs
// nothing of a volume but its furthest point in a direction, so one routine serves every shape under any stretching.
namespace engine {
namespace {

using Point = glm::dvec3;

Point UnitOrZero(Point v) {
    const double length = glm::length(v);
    return length > 0 ? v / length : v;
}

Point FurthestOfUnitShape(Shape shape, Point direction) {
    const auto side = [](double value) { return value < 0 ? -1.0 : 1.0; };
    switch (shape) {
        case Shape::Sphere: return UnitOrZero(direction);
        case Shape::Cylinder: return UnitOrZero({direction.x, 0, direction.z}) + Point(0, side(direction.y), 0);
        case Shape::Box: break;
    }
    return {side(direction.x), side(direction.y), side(direction.z)};
}

class Volume {
public:
    explicit Volume(const Collider& collider)
        : shape_(collider.GetShape()), axes_(collider.Placed().fromUnit), centre_(collider.Placed().fromUnit[3]) {}

    Point Centre() const { return centre_; }
    Point Furthest(Point direction) const { return centre_ + axes_ * FurthestOfUnitShape(shape_, direction * axes_); }

private:
    Shape shape_;
    glm::dmat3 axes_;
    Point centre_;
};

/// Up to four points that close in on the origin. Each Add keeps the feature nearest to the origin, and returns the
/// direction from that feature to the origin: zero once the origin is enclosed.
class Simplex {
public:
    Point Add(Point newest) {
        const auto [b, c, d] = points_;
        switch (count_) {
            case 0: return Corner(newest);
            case 1: return Edge(newest, b);
            case 2: return Face(newest, b, c);
            default: return Solid(newest, b, c, d);
        }
    }

private:
    Point Corner(Point a) {
        points_ = {a};
        count_ = 1;
        return -a;
    }

    Point Edge(Point a, Point b) {
        const Point along = b - a;
        if (glm::dot(along, -a) <= 0) return Corner(a);
        points_ = {a, b};
        count_ = 2;
        return glm::cross(glm::cross(along, -a), along);
    }

    Point Face(Point a, Point b, Point c) {
        const Point normal = glm::cross(b - a, c - a);
        if (glm::dot(glm::cross(normal, c - a), -a) > 0) return glm::dot(c - a, -a) > 0 ? Edge(a, c) : Edge(a, b);
        if (glm::dot(glm::cross(b - a, normal), -a) > 0) return Edge(a, b);
        count_ = 3;
        const bool above = glm::dot(normal, -a) > 0;
        points_ = {a, above ? b : c, above ? c : b};
        return above ? normal : -normal;
    }

    Point Solid(Point a, Point b, Point c, Point d) {
        for (const auto& [p, q] : {std::pair(b, c), std::pair(c, d), std::pair(d, b)}) {
            if (glm::dot(glm::cross(p - a, q - a), -a) > 0) return Face(a, p, q);
        }
        return Point(0);
    }

    std::array<Point, 3> points_{};
    int count_ = 0;
};

}  // namespace

bool Physics::Overlap(const Collider& a, const Collider& b) {
    constexpr int mostRounds = 32;
    const Volume first(a);
    const Volume second(b);
    Simplex simplex;
    Point direction = second.Centre() - first.Centre();
    for (int round = 0; round < mostRounds && direction != Point(0); ++round) {
        direction = UnitOrZero(direction);
        const Point furthest = first.Furthest(direction) - second.Furthest(-direction);
        if (!(glm::dot(furthest, direction) >= 0)) return false;
        direction = simplex.Add(furthest);
    }
    // Enclosed, or so near to it that no gap can be found.
    return true;
}

}  // namespace engine
