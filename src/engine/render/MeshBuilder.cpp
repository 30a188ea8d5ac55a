/*
 * Turns outlines and rows of points into the triangles of one mesh. A single face goes through
 * AddFace, which cuts it with Triangulate, while skins and sheets become a Grid that AddGrid walks
 * cell by cell. Both paths end in AddVertex, which applies the innermost placement, and
 * AddIndices, which leaves out triangles without area and keeps fronts in front under mirroring.
 * Vertices have to be in data_ before the indices that name them. Build hands data_ over and
 * leaves the builder empty, and SharedMesh keeps finished meshes by name.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <numeric>
#include <string>
#include <utility>

namespace engine {
namespace {

// Compared with a squared length, so a vector counts as nothing up to a length of 1e-7.
constexpr float noArea = 1e-14f;

bool HasArea(Vec3 area) {
    return glm::dot(area, area) > noArea;
}

// Along the normal of the outline's front, and twice its area long.
Vec3 AreaOf(const std::vector<Vec3>& outline) {
    // A fan from the first point. Where the outline is concave, some terms point backwards and
    // cancel what the others count too much. Fewer than three points give zero.
    Vec3 area(0.0f);
    for (std::size_t i = 2; i < outline.size(); ++i) {
        area += glm::cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    }
    return area;
}

Vec3 DirectionOr(Vec3 vector, Vec3 fallback) {
    return HasArea(vector) ? glm::normalize(vector) : fallback;
}

// Divides by the number of points, so the list must not be empty.
Vec3 CentreOf(const std::vector<Vec3>& points) {
    return std::accumulate(points.begin(), points.end(), Vec3(0.0f)) / static_cast<float>(points.size());
}

// Cuts a planar outline into triangles by clipping one convex, empty corner after another.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec3>& points, Vec3 normal) {
    // Positive where a, b, c turn the way the outline does, seen along its normal, and zero where
    // they lie in line.
    const auto turn = [&](Vec3 a, Vec3 b, Vec3 c) { return glm::dot(glm::cross(b - a, c - a), normal); };
    std::vector<std::uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0u);
    std::vector<std::uint32_t> triangles;
    // Counts the corners refused in a row. Each cut removes one point, so n points give n - 2
    // triangles: a square 0 1 2 3 is cut into 3 0 1 and then 3 1 2.
    for (std::size_t at = 0, refused = 0; left.size() >= 3;) {
        at %= left.size();
        const std::uint32_t ear[] = {left[(at + left.size() - 1) % left.size()], left[at],
                                     left[(at + 1) % left.size()]};
        const Vec3 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
        // A corner that turns inwards is no ear, nor is one whose triangle holds another point,
        // edges included. Points are compared by position, so a point given twice does not block
        // its own corner.
        const bool blocked = turn(a, b, c) < 0.0f || std::any_of(left.begin(), left.end(), [&](std::uint32_t other) {
                                 const Vec3 p = points[other];
                                 return p != a && p != b && p != c && turn(a, b, p) >= 0.0f && turn(b, c, p) >= 0.0f &&
                                        turn(c, a, p) >= 0.0f;
                             });
        // An outline that crosses itself may have no ear at all; it is cut anyway.
        if (blocked && ++refused <= left.size()) {
            ++at;
            continue;
        }
        // The corner goes but `at` stays, so the next look falls on the point that moved into its
        // place; the modulo above brings it back from the end.
        triangles.insert(triangles.end(), std::begin(ear), std::end(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        refused = 0;
    }
    return triangles;
}

}  // namespace

// Rows of vertices, joined into quads whose front sees the columns run right and the rows run up.
struct MeshBuilder::Grid {
    int rows = 0;
    int columns = 0;
    bool wraps = false;
    bool reversed = false;
    bool smooth = false;
    std::vector<Vertex> vertices{};
    std::function<Color(int, int)> paint{};

    using Cell = std::array<int, 4>;

    template <typename Visit>
    void ForEachCell(Visit visit) const {
        // Four columns that wrap give a last cell of 3 7 4 0 in the first row, which joins the
        // ring without a second copy of its first point. Reversed cells start from the other side,
        // which turns their winding round.
        for (int row = 0; row + 1 < rows; ++row) {
            for (int column = 0; column < (wraps ? columns : columns - 1); ++column) {
                const int here = row * columns + column;
                const int next = row * columns + (column + 1) % columns;
                const Cell cell = reversed ? Cell{next, next + columns, here + columns, here}
                                           : Cell{here, here + columns, next + columns, next};
                visit(cell, row, column);
            }
        }
    }

    Vec3 Area(const Cell& cell) const {
        // The cross product of the diagonals is twice the area along the front, and still gives a
        // direction when one edge has shrunk to a point.
        return glm::cross(vertices[cell[2]].position - vertices[cell[0]].position,
                          vertices[cell[3]].position - vertices[cell[1]].position);
    }

    // Relies on `reversed` being final, because the normals follow the cells. Each cell adds a
    // unit normal, so large and small ones weigh the same, and one without area adds nothing.
    // Points given twice are separate vertices whose sums do not mix, which keeps an edge sharp.
    void SmoothNormals() {
        std::vector<Vec3> sums(vertices.size(), Vec3(0.0f));
        ForEachCell([&](const Cell& cell, int, int) {
            const Vec3 normal = DirectionOr(Area(cell), Vec3(0.0f));
            for (const int corner : cell) sums[corner] += normal;
        });
        for (std::size_t i = 0; i < sums.size(); ++i) vertices[i].normal = DirectionOr(sums[i], Vec3(0, 1, 0));
    }
};

MeshBuilder& MeshBuilder::Paint(Color color) {
    color_ = color;
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(bool smooth) {
    smooth_ = smooth;
    return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Vec3 eulerAngles, Vec3 scale) {
    // Each entry is the whole product down to the root, so AddVertex needs the last one only. The
    // new placement acts first and the outer ones after it.
    placements_.push_back(placements_.back() * ComposeMatrix(position, FromEuler(eulerAngles), scale));
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    // The identity at the bottom has to stay, because the last entry is read without asking
    // whether there is one.
    assert(placements_.size() > 1);
    placements_.pop_back();
    return *this;
}

// `half` has to pop whatever it pushes, or the Pop here would remove the wrong placement. Paint
// and shading that the first run leaves set are still in force when the second begins.
MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& half) {
    half();
    Push(Vec3(0.0f), Vec3(0.0f), Vec3(-1.0f, 1.0f, 1.0f));
    half();
    return Pop();
}

Vertex MeshBuilder::Corner(Vec3 position, Vec2 uv) const {
    return {.position = position, .uv = uv, .color = color_};
}

std::uint32_t MeshBuilder::AddVertex(Vertex vertex) {
    if (placements_.size() > 1) {
        const Mat4& placement = placements_.back();
        vertex.position = Vec3(placement * glm::vec4(vertex.position, 1.0f));
        // The inverse transpose keeps a normal at right angles to its surface under uneven scale:
        // stretched by 2 in x, (1, 1, 0) becomes the direction of (0.5, 1, 0).
        vertex.normal = DirectionOr(glm::transpose(glm::inverse(glm::mat3(placement))) * vertex.normal, vertex.normal);
    }
    data_.vertices.push_back(vertex);
    return static_cast<std::uint32_t>(data_.vertices.size() - 1);
}

void MeshBuilder::AddIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 corner = data_.vertices[a].position;
    // Measured on placed positions, so a triangle that its placement flattens is left out as well.
    if (!HasArea(glm::cross(data_.vertices[b].position - corner, data_.vertices[c].position - corner))) return;
    // A mirroring placement turns clockwise into anticlockwise; swapping two corners turns it
    // back.
    if (glm::determinant(glm::mat3(placements_.back())) < 0.0f) std::swap(b, c);
    data_.indices.insert(data_.indices.end(), {a, b, c});
}

void MeshBuilder::AddFace(const std::vector<Vertex>& corners) {
    std::vector<Vec3> outline;
    outline.reserve(corners.size());
    for (const Vertex& corner : corners) outline.push_back(corner.position);
    // Measured and cut before placement; AddVertex then turns the normal along with the position.
    // The face gets vertices of its own, so its edges stay hard even while Smooth is in force.
    const Vec3 area = AreaOf(outline);
    if (!HasArea(area)) return;

    const Vec3 normal = glm::normalize(area);
    const auto first = static_cast<std::uint32_t>(data_.vertices.size());
    for (Vertex corner : corners) {
        corner.normal = normal;
        AddVertex(corner);
    }
    const std::vector<std::uint32_t> cut = Triangulate(outline, normal);
    for (std::size_t i = 0; i < cut.size(); i += 3) AddIndices(first + cut[i], first + cut[i + 1], first + cut[i + 2]);
}

void MeshBuilder::AddGrid(Grid grid) {
    if (grid.smooth) grid.SmoothNormals();
    // A painted cell needs its own colour at corners it shares with its neighbours, so it gets its
    // own vertices but keeps the smoothed normals. A closed ring of 8 points in two sections takes
    // 16 vertices when shared and 32 otherwise.
    const bool sharesVertices = grid.smooth && !grid.paint;
    const auto first = static_cast<std::uint32_t>(data_.vertices.size());
    if (sharesVertices) {
        for (const Vertex& vertex : grid.vertices) AddVertex(vertex);
    }
    grid.ForEachCell([&](const Grid::Cell& cell, int row, int column) {
        const Vec3 area = grid.Area(cell);
        if (!HasArea(area)) return;
        std::uint32_t corners[4];
        for (int i = 0; i < 4; ++i) {
            Vertex vertex = grid.vertices[cell[i]];
            if (!grid.smooth) vertex.normal = glm::normalize(area);
            if (grid.paint) vertex.color = grid.paint(row, column);
            corners[i] = sharesVertices ? first + cell[i] : AddVertex(vertex);
        }
        // Where a cell narrows to a triangle, one of these two halves has no area and AddIndices
        // leaves it out.
        AddIndices(corners[0], corners[1], corners[2]);
        AddIndices(corners[0], corners[2], corners[3]);
    });
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    AddFace({Corner(a, {0, 0}), Corner(b, {0, 1}), Corner(c, {1, 0})});
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    AddFace({Corner(a, {0, 0}), Corner(b, {0, 1}), Corner(c, {1, 1}), Corner(d, {1, 0})});
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec3>& corners, Vec3 facing) {
    std::vector<Vertex> face;
    face.reserve(corners.size());
    for (const Vec3& corner : corners) face.push_back(Corner(corner));
    // Only the sign counts, so `facing` may have any length.
    if (glm::dot(AreaOf(corners), facing) < 0.0f) std::reverse(face.begin(), face.end());
    AddFace(face);
    return *this;
}

// The grid that skins the sections, turned to face away from the line through their centres.
MeshBuilder::Grid MeshBuilder::GridThrough(const std::vector<std::vector<Vec3>>& sections, bool closed) const {
    Grid grid{.rows = static_cast<int>(sections.size()),
              .columns = static_cast<int>(sections.front().size()),
              .wraps = closed,
              .smooth = smooth_};
    std::vector<Vec3> centres;
    for (int row = 0; row < grid.rows; ++row) {
        assert(static_cast<int>(sections[row].size()) == grid.columns);
        centres.push_back(CentreOf(sections[row]));
        for (int column = 0; column < grid.columns; ++column) {
            // Needs at least two rows and two columns. In a closed ring of 8, u grows by 1/7 per
            // point and the closing cell runs back from 1 to 0.
            const Vec2 uv = Vec2(column, row) / Vec2(grid.columns - 1, grid.rows - 1);
            grid.vertices.push_back(Corner(sections[row][column], uv));
        }
    }
    float outwards = 0.0f;
    grid.ForEachCell([&](const Grid::Cell& cell, int row, int) {
        // Less the two centres, this is twice the way from the axis to the middle of the cell. The
        // sum over all cells decides, so a few that face the axis in a hollow section do not turn
        // the skin.
        const Vec3 diagonal = grid.vertices[cell[0]].position + grid.vertices[cell[2]].position;
        outwards += glm::dot(grid.Area(cell), diagonal - centres[row] - centres[row + 1]);
    });
    grid.reversed = outwards < 0.0f;
    return grid;
}

MeshBuilder& MeshBuilder::Loft(const std::vector<std::vector<Vec3>>& sections, const LoftOptions& options) {
    if (sections.size() < 2 || sections.front().size() < 2) return *this;
    Grid grid = GridThrough(sections, options.closed);
    // Flips the outward choice only when the inside is wanted.
    grid.reversed = grid.reversed != options.inward;
    grid.paint = options.paint;
    // Caps take the colour of Paint, not of `options.paint`. A section shrunk to a point has no
    // area and so gets no cap, while an open section is filled as if its ends were joined.
    if (options.caps) {
        // Each cap runs along its section against the way the skin does, which makes it face the same side.
        const Vec3 firstArea = AreaOf(sections.front());
        const Vec3 lastArea = AreaOf(sections.back());
        Polygon(sections.front(), grid.reversed ? -firstArea : firstArea);
        Polygon(sections.back(), grid.reversed ? lastArea : -lastArea);
    }
    AddGrid(std::move(grid));
    return *this;
}

MeshBuilder& MeshBuilder::Loft(const std::vector<std::vector<Vec3>>& sections) {
    return Loft(sections, LoftOptions{});
}

MeshBuilder& MeshBuilder::Sheet(int columns, int rows, const std::function<void(float, float, Vertex&)>& at) {
    // One more point than quads each way, and both counts must be at least 1 because uv divides by
    // them. A normal set by `at` is overwritten, since the grid is smooth whatever Smooth says.
    Grid grid{.rows = rows + 1, .columns = columns + 1, .smooth = true};
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            at(uv.x, uv.y, grid.vertices.emplace_back(Corner(Vec3(0.0f), uv)));
        }
    }
    AddGrid(std::move(grid));
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
    const auto first = static_cast<std::uint32_t>(data_.vertices.size());
    for (const Vertex& vertex : mesh.Data().vertices) AddVertex(vertex);
    const std::vector<std::uint32_t>& indices = mesh.Data().indices;
    // The indices count from the start of that mesh, so they are shifted past the vertices already
    // here.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        AddIndices(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Edit(int first, const std::function<void(Vertex&)>& change) {
    // The vertices are already placed, so `change` sees positions after any Push. Normals and
    // triangles are not worked out again when it moves them.
    std::for_each(data_.vertices.begin() + first, data_.vertices.end(), change);
    return *this;
}

MeshPtr MeshBuilder::Build() {
    // Paint, shading and placements stay in force, but VertexCount starts again from zero.
    return std::make_shared<const Mesh>(std::exchange(data_, {}));
}

MeshPtr SharedMesh(std::string_view name, const std::function<void(MeshBuilder&)>& build) {
    static std::map<std::string, MeshPtr, std::less<>> meshes;
    // A later `build` under a known name is not run. The entry is added only after building, so
    // `build` may itself ask for meshes of other names.
    if (const auto found = meshes.find(name); found != meshes.end()) return found->second;
    MeshBuilder builder;
    build(builder);
    return meshes.emplace(name, builder.Build()).first->second;
}

MeshPtr UnitSquare() {
    return SharedMesh("UnitSquare", [](MeshBuilder& builder) { builder.Rectangle(Vec3(0.0f), Vec2(1.0f)); });
}

}  // namespace engine
