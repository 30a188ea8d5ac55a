#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Builds a mesh from solids and flat shapes, with the colour, shading and transform in force when each is added.
///
///   MeshPtr buoy = SharedMesh("Buoy", [](MeshBuilder& b) {
///       b.Paint(orange).Smooth().Sphere({0, 0.2f, 0}, 0.5f);
///       b.Paint(grey).Cylinder({0, 0.5f, 0}, {0, 2, 0}, 0.03f);
///   });
///
/// Solids face outwards whichever way round their points are given. Angles are degrees; those in the horizontal plane
/// are compass angles (0 along +z, 90 along +x). A Vec2 in that plane is (x, z).
class MeshBuilder {
public:
    struct LoftOptions {
        bool closed = true;   ///< each section is a ring; false leaves it an open line, as for a hull without its deck
        bool caps = true;     ///< fills the first and last sections
        bool inward = false;  ///< faces the inside, as for a cockpit
        /// Colours the quad between two sections and two points of a section, for stripes and panels.
        std::function<Color(int section, int point)> paint{};
    };

    /// State.
    MeshBuilder& Paint(Color color);
    MeshBuilder& Smooth(bool smooth = true);  ///< rounded shading for curved shapes; facets are the default
    MeshBuilder& Flat() { return Smooth(false); }
    /// Places what follows, inside any placement already in force, until Pop. A negative scale mirrors.
    MeshBuilder& Push(Vec3 position, Vec3 eulerAngles = Vec3(0.0f), Vec3 scale = Vec3(1.0f));
    MeshBuilder& Pop();
    /// Runs `half` as it is and again mirrored in x.
    MeshBuilder& Mirrored(const std::function<void()>& half);

    /// Faces, with their corners clockwise seen from the front. A quad's uv runs (0,0) (0,1) (1,1) (1,0).
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A planar polygon, convex or not, facing the side that `facing` points to.
    MeshBuilder& Polygon(const std::vector<Vec3>& corners, Vec3 facing);

    /// Solids.
    MeshBuilder& Box(Vec3 centre, Vec3 size);
    /// A box standing on `base` whose top (x, z) size differs from its bottom's: a roof, a tower, a cabin. No
    /// underside.
    MeshBuilder& TaperedBox(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, Vec2 topShift = Vec2(0.0f));
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8);
    MeshBuilder& Taper(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8, bool caps = true);
    MeshBuilder& Cone(Vec3 base, Vec3 tip, float radius, int sides = 8);
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = 4);  ///< a rope or a rail; open ends
    MeshBuilder& Sphere(Vec3 centre, float radius, int sides = 8, int rings = 5);
    MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, int sides = 8, int rings = 5);
    MeshBuilder& Torus(Vec3 centre, float radius, float tubeRadius, int segments = 12, int sides = 4);  ///< lies flat
    /// Turns a profile of (radius, height) points, listed bottom to top, about the vertical through `base`.
    MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = 10);
    /// Skins sections that all have the same number of points. A point or section given twice makes a sharp edge.
    MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& sections, const LoftOptions& options);
    MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& sections);
    /// Sweeps a planar outline, convex or not, along `depth`: a foil, a deck house, a quay.
    MeshBuilder& Extrude(const std::vector<Vec3>& outline, Vec3 depth);

    /// A smooth sheet of `columns` by `rows` quads for sails, flags and ground. `at` gives the vertex for u and v in
    /// 0..1; it receives one with the uv and paint set, and fills in the position and whatever else it likes (colour,
    /// skin). The front is the side from which u runs to the right and v upwards.
    MeshBuilder& Sheet(int columns, int rows, const std::function<void(float u, float v, Vertex& vertex)>& at);

    /// Flat shapes that face up, for marks on the water and on decks.
    MeshBuilder& Rectangle(Vec3 centre, Vec2 size);
    MeshBuilder& Disc(Vec3 centre, float radius, int segments = 24);
    MeshBuilder& Ring(Vec3 centre, float innerRadius, float outerRadius, int segments = 32);
    MeshBuilder& Sector(Vec3 centre, float innerRadius, float outerRadius, float fromAngle, float toAngle,
                        int segments = 12);
    MeshBuilder& Arrow(Vec3 from, Vec3 to, float shaftWidth, float headWidth, float headLength);
    MeshBuilder& Strip(const std::vector<Vec3>& path,
                       float width);  ///< a line of even width; u across, v along in units

    /// Adds a finished mesh in its own colours.
    MeshBuilder& Append(const Mesh& mesh);
    /// Changes every vertex added since `VertexCount` returned `first`: gradients, skins, uv.
    MeshBuilder& Edit(int first, const std::function<void(Vertex& vertex)>& change);
    int VertexCount() const { return static_cast<int>(data_.vertices.size()); }

    MeshPtr Build();

private:
    struct Grid;

    Vertex Corner(Vec3 position, Vec2 uv = Vec2(0.0f)) const;
    std::uint32_t AddVertex(Vertex vertex);
    void AddIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddFace(const std::vector<Vertex>& corners);
    void AddGrid(Grid grid);
    Grid GridThrough(const std::vector<std::vector<Vec3>>& sections, bool closed) const;

    MeshData data_;
    std::vector<Mat4> placements_{Mat4(1.0f)};
    Color color_;
    bool smooth_ = false;
};

/// The mesh of that name, built by `build` the first time it is asked for and shared from then on. Objects that share a
/// mesh are drawn in one call, so give one name to one shape and vary it with the material's colour.
MeshPtr SharedMesh(std::string_view name, const std::function<void(MeshBuilder&)>& build);

/// A square of side 1 about the origin that faces up, with uv over 0..1: for shadows, gusts and decals.
MeshPtr UnitSquare();

}  // namespace engine
