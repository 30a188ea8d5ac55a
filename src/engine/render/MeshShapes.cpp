// The solids and flat shapes of MeshBuilder, all made of its faces, lofts and sheets.

#include <cmath>
#include <utility>

#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

// A unit vector in the ground plane: 0 degrees is +z and 90 is +x, so Compass(90) gives (1, 0, 0).
Vec3 Compass(float degrees) {
    return {std::sin(glm::radians(degrees)), 0.0f, std::cos(glm::radians(degrees))};
}

// The angle in degrees after `step` of `steps` equal parts: step 1 of 4 gives 90. `steps` must not
// be 0.
float ShareOfTurn(int step, int steps) {
    return 360.0f * static_cast<float>(step) / static_cast<float>(steps);
}

// Half a step is left before the first point, so that four sides make an upright square.
std::vector<Vec3> Circle(Vec3 centre, Vec3 across, Vec3 ahead, int sides) {
    std::vector<Vec3> points;
    for (int side = 0; side < sides; ++side) {
        // Doubling both counts picks the odd half steps: four sides land on 45, 135, 225 and 315
        // degrees. The radius reaches the corners, so a radius of 1 makes a square 1.41 wide.
        const Vec3 unit = Compass(ShareOfTurn(2 * side + 1, 2 * sides));
        points.push_back(centre + across * unit.x + ahead * unit.z);
    }
    return points;
}

// A unit vector square to `axis`, as near to `hint` as can be.
Vec3 SquareTo(Vec3 axis, Vec3 hint) {
    // Nearly parallel vectors leave next to nothing to normalize, so within about 8 degrees the
    // hint gives way to z, or to up when the axis itself runs close to z. An axis of (0, 1, 0)
    // hinted with up gets (0, 0, 1). Both vectors must have unit length for the limit to hold.
    if (std::abs(glm::dot(axis, hint)) > 0.99f) hint = std::abs(axis.z) < 0.9f ? Vec3(0, 0, 1) : axisUp;
    return glm::normalize(hint - axis * glm::dot(axis, hint));
}

std::vector<Vec3> Oblong(Vec3 centre, Vec2 size) {
    const Vec2 half = size * 0.5f;
    // The order matters: the first edge runs along +z and the second along +x, so their cross
    // product points up. Rectangle passes the corners to Quad just as they come.
    return {centre + Vec3(-half.x, 0, -half.y), centre + Vec3(-half.x, 0, half.y), centre + Vec3(half.x, 0, half.y),
            centre + Vec3(half.x, 0, -half.y)};
}

Vec3 TangentAt(const std::vector<Vec3>& path, std::size_t at) {
    // An inner point takes the direction between its two neighbours, an end point that of its
    // single edge. The path must not be empty, or size() - 1 wraps round.
    const Vec3 tangent = path[std::min(at + 1, path.size() - 1)] - path[at == 0 ? 0 : at - 1];
    // The difference is zero for a path of one point, or in the middle of A, B, A, and normalizing
    // it would give NaN.
    return tangent == Vec3(0.0f) ? Vec3(0, 0, 1) : glm::normalize(tangent);
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
    // The outline lies half the height below the centre, so a height of 2 runs from -1 to +1
    // around it.
    return Extrude(Oblong(centre - axisUp * (size.y * 0.5f), {size.x, size.z}), axisUp * size.y);
}

MeshBuilder& MeshBuilder::TaperedBox(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, Vec2 topShift) {
    const std::vector<Vec3> top = Oblong(base + Vec3(topShift.x, height, topShift.y), topSize);
    // The faces are built flat whatever the caller has chosen, and the old setting is put back at
    // the end of the chain.
    const bool wasSmooth = std::exchange(smooth_, false);
    // With caps off the loft gives the walls alone. Just the top is then added, so the bottom
    // stays open.
    return Loft({Oblong(base, bottomSize), top}, {.caps = false}).Polygon(top, axisUp * height).Smooth(wasSmooth);
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec3>& outline, Vec3 depth) {
    std::vector<Vec3> swept = outline;
    for (Vec3& point : swept) point += depth;
    const bool wasSmooth = std::exchange(smooth_, false);
    return Loft({outline, swept}).Smooth(wasSmooth);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return Taper(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Taper(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, bool caps) {
    // Two equal ends have no axis, and normalizing their difference would give NaN.
    if (from == to) return *this;
    const Vec3 axis = glm::normalize(to - from);
    const Vec3 across = SquareTo(axis, axisUp);
    const Vec3 ahead = glm::cross(axis, across);
    return Loft({Circle(from, across * fromRadius, ahead * fromRadius, sides),
                 Circle(to, across * toRadius, ahead * toRadius, sides)},
                {.caps = caps});
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, Vec3 tip, float radius, int sides) {
    // The far circle has radius 0, so all its points fall together on `tip`.
    return Taper(base, tip, radius, 0.0f, sides);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
    std::vector<std::vector<Vec3>> sections;
    Vec3 across = axisUp;
    for (std::size_t at = 0; at < path.size(); ++at) {
        const Vec3 axis = TangentAt(path, at);
        // Each ring takes its start from the ring before it, which keeps the tube from twisting.
        // Hinting with up every time would make the rings jump where the path turns steep.
        across = SquareTo(axis, across);
        sections.push_back(Circle(path[at], across * radius, glm::cross(axis, across) * radius, sides));
    }
    return Loft(sections, {.caps = false});
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, float radius, int sides, int rings) {
    return Ellipsoid(centre, Vec3(radius), sides, rings);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int sides, int rings) {
    std::vector<Vec2> profile{{0.0f, -1.0f}};
    for (int ring = 1; ring < rings; ++ring) {
        // The angle climbs from the bottom pole through half a turn. With four rings, ring 1 is at
        // 45 degrees and gives (0.71, -0.71), and ring 2 is the equator at (1, 0). The poles are
        // added by hand, so their radius is exactly 0.
        const Vec3 unit = Compass(ShareOfTurn(ring, 2 * rings));
        profile.emplace_back(unit.x, -unit.z);
    }
    profile.emplace_back(0.0f, 1.0f);
    // The profile is that of a unit sphere, and the pushed transform scales and places it. Pop
    // must follow, or later shapes would be scaled too.
    return Push(centre, Vec3(0.0f), radii).Lathe(Vec3(0.0f), profile, sides).Pop();
}

MeshBuilder& MeshBuilder::Torus(Vec3 centre, float radius, float tubeRadius, int segments, int sides) {
    std::vector<std::vector<Vec3>> sections;
    // The last section repeats the first at 360 degrees, which closes the ring without any special
    // case. `segments` must be above 0.
    for (int segment = 0; segment <= segments; ++segment) {
        const Vec3 out = Compass(ShareOfTurn(segment, segments));
        sections.push_back(Circle(centre + out * radius, out * tubeRadius, axisUp * tubeRadius, sides));
    }
    return Loft(sections, {.caps = false});
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides) {
    std::vector<std::vector<Vec3>> sections;
    sections.reserve(profile.size());
    for (const Vec2 point : profile) {
        // A profile point holds the radius in x and the height above `base` in y.
        sections.push_back(Circle(base + axisUp * point.y, {point.x, 0, 0}, {0, 0, point.x}, sides));
    }
    return Loft(sections);
}

MeshBuilder& MeshBuilder::Rectangle(Vec3 centre, Vec2 size) {
    const std::vector<Vec3> corners = Oblong(centre, size);
    return Quad(corners[0], corners[1], corners[2], corners[3]);
}

MeshBuilder& MeshBuilder::Disc(Vec3 centre, float radius, int segments) {
    return Ring(centre, 0.0f, radius, segments);
}

MeshBuilder& MeshBuilder::Ring(Vec3 centre, float innerRadius, float outerRadius, int segments) {
    return Sector(centre, innerRadius, outerRadius, 0.0f, 360.0f, segments);
}

MeshBuilder& MeshBuilder::Sector(Vec3 centre, float innerRadius, float outerRadius, float fromAngle, float toAngle,
                                 int segments) {
    // Sweeping always towards the larger angle keeps the sheet facing the same way, whichever
    // order the caller gives.
    if (toAngle < fromAngle) std::swap(fromAngle, toAngle);
    return Sheet(segments, 1, [&](float u, float v, Vertex& vertex) {
        const Vec3 offset = Compass(glm::mix(fromAngle, toAngle, u)) * glm::mix(innerRadius, outerRadius, v);
        vertex.position = centre + offset;
        // The texture is laid flat over the square around the whole disc, so a sector shows its
        // own piece of the picture. The centre maps to (0.5, 0.5) and the rim at +x to (1, 0.5).
        // `outerRadius` must not be 0.
        vertex.uv = Vec2(offset.x, offset.z) / (2.0f * outerRadius) + 0.5f;
    });
}

MeshBuilder& MeshBuilder::Arrow(Vec3 from, Vec3 to, float shaftWidth, float headWidth, float headLength) {
    if (from == to) return *this;
    const Vec3 ahead = glm::normalize(to - from);
    // The arrow lies flat, so it needs some horizontal run: straight up or down, the cross product
    // is zero. Halving here lets both widths be given in full.
    const Vec3 halfAcross = glm::normalize(glm::cross(axisUp, ahead)) * 0.5f;
    const Vec3 neck = to - ahead * headLength;
    const Vec3 shaft = halfAcross * shaftWidth;
    const Vec3 barb = halfAcross * headWidth;
    return Quad(from - shaft, neck - shaft, neck + shaft, from + shaft).Triangle(neck - barb, to, neck + barb);
}

MeshBuilder& MeshBuilder::Strip(const std::vector<Vec3>& path, float width) {
    if (path.size() < 2) return *this;
    // The distance walked up to each point becomes its uv.y, so the texture keeps its scale
    // however unevenly the points are spaced. Steps of 2 and 3 give 0, 2 and 5.
    std::vector<float> along{0.0f};
    for (std::size_t at = 1; at < path.size(); ++at)
        along.push_back(along.back() + glm::distance(path[at - 1], path[at]));
    const int rows = static_cast<int>(path.size()) - 1;
    return Sheet(1, rows, [&](float u, float v, Vertex& vertex) {
        // Rounding recovers the row number from its fraction. Truncating would turn a 1.9999 into
        // row 1 instead of 2.
        const auto at = static_cast<std::size_t>(std::lround(v * static_cast<float>(rows)));
        vertex.position = path[at] + glm::normalize(glm::cross(axisUp, TangentAt(path, at))) * ((u - 0.5f) * width);
        vertex.uv.y = along[at];
    });
}

}  // namespace engine
