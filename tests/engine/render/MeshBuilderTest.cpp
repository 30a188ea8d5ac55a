/*
 * Checks generated meshes by integrating over their triangles instead of comparing vertices, so
 * the tests hold however a shape is tessellated. Measure builds a shape and sums signed volume,
 * projected area and the agreement of normals with faces. Solids are compared by volume under
 * every mix of smoothing and mirroring, flat shapes by area, and degenerate input by whether its
 * numbers stay finite.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

using Shape = std::function<void(MeshBuilder&)>;

struct Measures {
    float volume = 0;  ///< about the origin; negative when the faces look inwards
    Vec3 area{0};
    bool normalsFollowFaces = true;
};

// Each triangle spans a tetrahedron with the origin, of volume area vector times corner over 3.
// For a closed mesh the signed sum is the same wherever it stands; a gap or a flipped face throws
// it off. The normal check is strict, so a triangle without area fails it too.
Measures Measure(const Shape& shape) {
    MeshBuilder builder;
    shape(builder);
    const MeshPtr mesh = builder.Build();
    const auto& [vertices, indices] = mesh->Data();
    Measures measures;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const Vec3 area = glm::cross(b.position - a.position, c.position - a.position) * 0.5f;
        measures.volume += glm::dot(area, a.position) / 3;
        measures.area += glm::abs(area);
        for (const Vertex* corner : {&a, &b, &c}) measures.normalsFollowFaces &= glm::dot(corner->normal, area) > 0;
    }
    return measures;
}

// Area 3 + 1 = 4, wound so that its faces look up; reversed, it looks down and the builder has to
// turn it.
const std::vector<Vec3> letterL{{0, 0, 0}, {0, 0, 3}, {1, 0, 3}, {1, 0, 1}, {2, 0, 1}, {2, 0, 0}};

std::vector<Vec3> Reversed(std::vector<Vec3> points) {
    std::reverse(points.begin(), points.end());
    return points;
}

std::vector<Vec3> Square(float z) {
    return {{0, 0, z}, {0, 1, z}, {1, 1, z}, {1, 0, z}};
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsHoweverTheyAreGivenOrPlaced) {
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } solids[] = {
        {"box",
         [](auto& b) {
             b.Box({1, 2, 3}, {1, 2, 3});
         },
         6},
        {"cylinder downwards",
         [](auto& b) {
             b.Cylinder({0, 2, 0}, {0, 0, 0}, 1, 64);
         },
         2 * pi},
        {"cone aslant",
         [](auto& b) {
             // The axis (2, 2, 1) is 3 long, so the volume is pi * 3 / 3.
             b.Cone({1, 1, 1}, {3, 3, 2}, 1, 64);
         },
         pi},
        {"ellipsoid",
         [](auto& b) {
             b.Ellipsoid({0, 1, 0}, {1, 2, 3}, 64, 32);
         },
         8 * pi},
        {"torus", [](auto& b) { b.Torus({}, 4, 1, 64, 48); }, 8 * pi * pi},
        {"concave extrusion",
         [](auto& b) {
             b.Extrude(letterL, {0, 2, 0});
         },
         8},
        {"reversed extrusion",
         [](auto& b) {
             b.Extrude(Reversed(letterL), {0, 2, 0});
         },
         8},
        {"loft backwards",
         [](auto& b) {
             b.Loft({Square(2), Square(1), Square(0)});
         },
         2},
        {"inward loft",
         [](auto& b) {
             b.Loft({Square(0), Square(2)}, {.inward = true});
         },
         -2},
    };
    for (const auto& solid : solids) {
        for (const bool smooth : {false, true}) {
            for (const float mirror : {1.0f, -1.0f}) {
                SCOPED_TRACE(testing::Message() << solid.name << " smooth " << smooth << " mirror " << mirror);
                const Measures measures = Measure([&](MeshBuilder& builder) {
                    // The scales multiply to 1 or -1, so the volume keeps its size. A mirror
                    // reverses the winding of every triangle, and unless the builder turns them
                    // back the volume comes out negative. Moving the solid off the origin makes
                    // gaps show.
                    solid.shape(builder.Smooth(smooth).Push({5, -3, 2}, {20, 70, 40}, {2 * mirror, 1, 0.5f}));
                });
                EXPECT_NEAR(measures.volume, solid.volume, 0.01f * std::abs(solid.volume));
                EXPECT_TRUE(measures.normalsFollowFaces);
            }
        }
    }
}

TEST(MeshBuilder, FlatShapesFaceUpAndCoverTheirAreaOnce) {
    const struct {
        const char* name;
        Shape shape;
        float area;
    } shapes[] = {
        {"rectangle",
         [](auto& b) {
             b.Rectangle({}, {2, 3});
         },
         6},
        {"concave polygon", [](auto& b) { b.Polygon(Reversed(letterL), axisUp); }, 4},
        {"disc", [](auto& b) { b.Disc({}, 1, 64); }, pi},
        {"sector backwards", [](auto& b) { b.Sector({}, 1, 2, 45, -45); }, 0.75f * pi},
        {"arrow",
         [](auto& b) {
             // A shaft 2 long and 1 wide, plus a head 3 wide and 2 long: 2 + 3 = 5.
             b.Arrow({}, {-4, 0, 0}, 1, 3, 2);
         },
         5},
        {"strip",
         [](auto& b) {
             b.Strip({{0, 0, 0}, {0, 0, -2}, {0, 0, -5}}, 2);
         },
         10},
    };
    for (const auto& flat : shapes) {
        SCOPED_TRACE(flat.name);
        // Three units up, a face that looks up spans a volume equal to its area.
        const Measures measures = Measure([&](MeshBuilder& builder) { flat.shape(builder.Push({0, 3, 0})); });
        EXPECT_NEAR(measures.volume, flat.area, 0.01f * flat.area);
        // Volume alone would let a downward face cancel a doubled one; area counts both, so
        // overlaps show up here.
        EXPECT_NEAR(measures.area.y, flat.area, 0.01f * flat.area);
    }
}

TEST(MeshBuilder, DegenerateShapesLeaveNoBadNumbers) {
    MeshBuilder builder;
    builder.Smooth().Cylinder({1, 1, 1}, {1, 1, 1}, 1).Sphere({}, 0).Box({}, {1, 0, 1}).Arrow({}, {}, 1, 1, 1);
    builder.Tube({{0, 0, 0}, {0, 0, 0}, {0, 1, 0}}, 0.1f).Strip({{0, 0, 0}}, 1);
    // This outline crosses itself at (1.2, 1.2), so it has no proper inside to fill.
    builder.Polygon({{0, 0, 0}, {2, 0, 2}, {2, 0, 0}, {0, 0, 3}}, axisUp);
    const MeshPtr mesh = builder.Build();
    for (const Vertex& vertex : mesh->Data().vertices)
        EXPECT_TRUE(IsFinite(vertex.position) && IsFinite(vertex.normal));
}

}  // namespace
}  // namespace engine
