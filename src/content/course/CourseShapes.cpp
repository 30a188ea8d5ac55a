/*
 * Supplies the pieces from which the course and its templates are put together: patches that carry
 * wind or tide, decals on the water, and helpers for lines, arcs, checks and flags. The Add
 * functions hang a child on a parent and return it, while the mesh helpers append to the caller's
 * builder, in whatever space it has pushed.
 */
#include "content/course/CourseShapes.h"

#include "sailing/funcAngVec.h"
#include "sailing/wind/PatchSampling.h"
#include "sailing/wind/Tide.h"
#include "sailing/wind/Wind.h"

namespace content {

namespace {

GameObject& AddPatch(GameObject& parent, std::string name, Vec3 position, Vec2 size, const char* patchTag) {
    GameObject& patch = parent.AddChild(std::move(name), position);
    patch.SetTag(patchTag);
    patch.AddComponent<Collider>(engine::Shape::Cylinder, Vec3{size.x, 1, size.y}).raysOnly = true;
    return patch;
}

}  // namespace

GameObject& AddWindPatch(GameObject& parent, std::string name, Vec3 position, Vec2 size, int priority) {
    GameObject& patch = AddPatch(parent, std::move(name), position, size, windTag);
    patch.AddComponent<Wind>().windPri = priority;
    return patch;
}

GameObject& AddTidePatch(GameObject& parent, std::string name, Vec3 position, Vec2 size, int priority) {
    GameObject& patch = AddPatch(parent, std::move(name), position, size, tideTag);
    patch.AddComponent<Tide>().tidePri = priority;
    return patch;
}

GameObject& AddDecal(GameObject& parent, std::string name, engine::MeshPtr mesh, Color color, int order) {
    GameObject& decal = parent.AddChild(std::move(name));
    AddMesh(decal, std::move(mesh), Material::Decal(color, order));
    return decal;
}

void ArrowLine(MeshBuilder& b, std::vector<Vec3> points, float width) {
    const Vec3 end = points.back();
    // Needs at least two points. If the last two coincide, `ahead` is zero and the head shrinks to
    // nothing.
    const Vec3 ahead = engine::NormalizedOrZero(end - points[points.size() - 2]);
    const Vec3 right = glm::cross(engine::axisUp, ahead);
    b.Strip(points, width);
    b.Triangle(end - right * (1.6f * width), end + ahead * (3 * width), end + right * (1.6f * width));
}

std::vector<Vec3> Arc(Vec3 centre, float radius, float fromAngle, float toAngle, int segments) {
    std::vector<Vec3> points;
    for (int i = 0; i <= segments; ++i) {
        // Both ends are included: 5 segments from 130 to 75 give six points, 11 degrees apart.
        // `segments` is a divisor, so it must be at least 1.
        const float angle = Lerp(fromAngle, toAngle, static_cast<float>(i) / static_cast<float>(segments));
        points.push_back(centre + funcAngVec::AngleValueToV3(angle, radius, 2));
    }
    return points;
}

void ChequeredBand(MeshBuilder& b, int columns, int rows, float square) {
    // For 14 columns of 1.2 the centres run from x = -7.8 to 7.8, which puts the edges at 8.4
    // either side.
    const Vec3 firstCentre = Vec3(1 - columns, 0, 1 - rows) * (square / 2);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            b.Paint((row + column) % 2 == 0 ? engine::colors::white : coursecolor::dark);
            b.Rectangle(firstCentre + Vec3(column, 0, row) * square, Vec2(square));
        }
    }
}

void FlagBuoy(MeshBuilder& b, Color color) {
    b.Paint(color).Smooth().Lathe({0, 0, 0}, {{0.45f, -0.2f}, {0.7f, 0.2f}, {0.5f, 0.7f}, {0.06f, 1.1f}}, 8).Flat();
    b.Paint(coursecolor::spar).Cylinder({0, 1, 0}, {0, 4.2f, 0}, 0.05f, 4);
    // Two upright bands back to back, so the flag shows from both sides. Each is 1.6 by 1.2 and
    // runs from the staff's surface at x = 0.05 up to its top at 4.2. With an odd number of rows
    // the checks still match when one band is upside down.
    for (const float pitch : {90.0f, -90.0f}) {
        b.Push({0.85f, 3.6f, 0}, {pitch, 0, 0});
        ChequeredBand(b, 4, 3, 0.4f);
        b.Pop();
    }
}

}  // namespace content
