/*
 * Turns a short list of shore points into land. The constructor smooths the points into closely
 * spaced sections, which the rest of the class only reads. Build then makes the ground in runs of
 * sections, one sheet of shallows and a chain of colliders. Ground vertices come from GroundAt,
 * which gives the same answer for the same section and row, so neighbouring facets and meshes meet
 * without cracks. DistanceInland needs the sections alone and can be asked before Build.
 */
#include "content/harbour/Coast.h"

#include <algorithm>
#include <array>
#include <utility>

#include "content/harbour/Props.h"

namespace content {
namespace {

using engine::Material;
using engine::MeshBuilder;

// A section's rows: under the water, the water's edge, two of foreshore, the slope, the ridge and its far side.
constexpr int foreshoreRows = 4;
// Shares of the way from the foreshore to the ridge. The last must be 1, because its row is taken
// as the ridge itself.
constexpr std::array slopeShares{0.1f, 0.24f, 0.42f, 0.62f, 0.82f, 1.0f};
// Four foreshore rows and six slope rows put the ridge at row 9; row 10 is its far side, which
// makes 11 rows.
constexpr int ridgeRow = foreshoreRows + slopeShares.size() - 1;
constexpr int rowCount = ridgeRow + 2;

constexpr int sectionsPerMesh = 10;
constexpr int sectionsPerCollider = 2;
// Shores whose ridge is nearer than this are miniatures of the rest.
constexpr float fullSizeDepth = 70;

// Colours fill the bands between rows, hence one fewer than the rows. Where two kinds of shore
// meet, GroundAt blends their shapes, while AddGround picks the colours of one.
struct Foreshore {
    std::array<Vec2, foreshoreRows> profile;  ///< distance inland and height
    float cliff;                              ///< share of the ridge's height that it climbs at once
    float ragged;                             ///< how far its points stray
    float shallows;                           ///< width
    std::array<Color, foreshoreRows - 1> colors;
};

// In the order of ShoreKind.
constexpr Foreshore foreshores[] = {
    {{{{-16, -2.6f}, {0, 0}, {4, 0.4f}, {20, 1.8f}}},
     0,
     0,
     70,
     {Color::Hex(0xF2E6B8), Color::Hex(0xE6CD98), Color::Hex(0xF7E6B8)}},
    {{{{-4, -2.6f}, {0, 0}, {2.5f, 2.2f}, {9, 5}}},
     0,
     2,
     26,
     {Color::Hex(0x77806E), Color::Hex(0x8F867A), Color::Hex(0xB9AB92)}},
    {{{{-3, -2.6f}, {0, 0}, {8, 3}, {20, 6}}},
     0.62f,
     6,
     22,
     {Color::Hex(0x77806E), Color::Hex(0xF0B478), Color::Hex(0xFFD79A)}},
    {{{{-0.2f, -2.6f}, {0, 0}, {0.3f, 2.6f}, {16, 2.6f}}},
     0,
     0,
     0,
     {Color::Hex(0x77806E), Color::Hex(0xA9A59C), Color::Hex(0xDAD5CA)}},
};

constexpr Color fieldColors[] = {Color::Hex(0x7DBB55), Color::Hex(0x93C65C), Color::Hex(0x6DB052),
                                 Color::Hex(0xB4CE66), Color::Hex(0x84C058), Color::Hex(0xD3D07A)};
constexpr Color woodFloor = Color::Hex(0x4A9548);

const Foreshore& ForeshoreOf(ShoreKind kind) {
    return foreshores[static_cast<int>(kind)];
}

// A cubic curve that starts at `from` and ends at `to`. Its direction at each end is that of the
// line between the points on either side, so adjoining spans meet without a corner. `before` must
// differ from `to`, and `after` from `from`, or there is no direction to normalize.
Vec2 Spline(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
    const float reach = glm::distance(from, to);
    const Vec2 leaving = glm::normalize(to - before) * reach, arriving = glm::normalize(after - from) * reach;
    return glm::mix(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

// A ridge 35 from the shore gives 0.5; from 70 on it is 1.
float SizeOf(const ShorePoint& point) {
    return std::min(glm::distance(point.shore, point.ridge) / fullSizeDepth, 1.0f);
}

// Both the colour of the floor and the planting ask this, so that trees gather where the ground is
// painted as wood.
bool IsWooded(const ShorePoint& point, Vec3 ground) {
    return Patchiness(OnChart(ground), 85) < point.woods;
}

Color SlopeColor(const ShorePoint& point, Vec3 ground) {
    if (IsWooded(point, ground)) return woodFloor;
    // The seed is the same throughout a cell of 70 by 55, so its facets share a colour and read as
    // one field. Ground at (140, 110) gives 2 × 131 + 2 + 100000 = 100264; the large term keeps
    // the sum positive west and south of the origin.
    Dice field(static_cast<unsigned>(std::lround(ground.x / 70) * 131 + std::lround(ground.z / 55) + 100000));
    return field.Pick(fieldColors);
}

// Plants one facet of the slope.
void Furnish(MeshBuilder& builder, const ShorePoint& point, int row, const std::array<Vec3, 3>& facet, Dice& dice) {
    const float out = dice.Between(0.1f, 0.9f), across = dice.Between(0.1f, 0.9f);
    // The square root spreads the plants evenly over the triangle. Without it they would crowd
    // towards facet[0], where it is narrow.
    const Vec3 foot = glm::mix(facet[0], glm::mix(facet[1], facet[2], across), std::sqrt(out));
    // Furnish is called for rows 3 to 8, so this means the three lowest bands.
    const bool nearShore = row < foreshoreRows + 2;
    if (nearShore && dice.Chance(point.houses * 0.5f)) {
        const Vec2 view = point.shore - point.ridge;
        AddHouse(builder, foot, std::atan2(view.x, view.y) * engine::radToDeg + dice.Between(-18, 18), dice);
    } else if (point.woods > 0 && dice.Chance(IsWooded(point, foot) ? 0.72f : 0.05f)) {
        AddTree(builder, foot, dice.Between(6.5f, 10) * (nearShore ? 0.85f : 1.2f) * std::max(SizeOf(point), 0.35f),
                dice, !nearShore || point.shore.y < 0);
    }
}

}  // namespace

Coast::Coast(std::string name, std::span<const ShorePoint> points, float spacing, bool closed)
    : name_(std::move(name)), closed_(closed) {
    const int count = static_cast<int>(points.size());
    // Neighbours wrap round on a closed coast; on an open one the end points stand in for the
    // neighbours they lack.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const int spans = closed ? count : count - 1;
    for (int i = 0; i < spans; ++i) {
        const ShorePoint from = at(i), to = at(i + 1);
        // Facets grow with their distance from the sailing water.
        const float width = spacing * std::max(glm::length(from.shore) / 620, 1.0f);
        // With a spacing of 20, a span that starts 930 from the origin has facets 30 wide, so 300
        // of shore gets 10 steps. Even the shortest span gets one.
        const int steps = std::max(RoundToInt(glm::distance(from.shore, to.shore) / width), 1);
        // A span leaves its end to the start of the next, which avoids doubled sections. The last
        // span has no next and adds the end itself.
        for (int step = 0; step < steps + (i + 1 == spans ? 1 : 0); ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const auto shoreAt = [&](float share) {
                return Spline(at(i - 1).shore, from.shore, to.shore, at(i + 2).shore, share);
            };
            const Vec2 along = glm::normalize(shoreAt(t + 0.01f) - shoreAt(t - 0.01f));
            // Seaward is to the left of the way along: heading north, (0, 1), it is (-1, 0), west.
            // The blend keeps the first and last quarter of a span wholly one kind of shore.
            sections_.push_back({{shoreAt(t), Lerp(from.ridge, to.ridge, t),
                                  Lerp(from.ridgeHeight, to.ridgeHeight, glm::smoothstep(0.0f, 1.0f, t)), from.kind,
                                  Lerp(from.woods, to.woods, t), Lerp(from.houses, to.houses, t)},
                                 {-along.y, along.x},
                                 to.kind,
                                 glm::smoothstep(0.25f, 0.75f, t)});
        }
    }
    // The last section lies where the first does but was reached from another span; the copy makes
    // the ring shut exactly.
    if (closed) sections_.back() = sections_.front();
}

Vec3 Coast::GroundAt(int section, int row) const {
    // The dice below are seeded by index, so the copy at the end of a ring must count as section 0
    // or the seam would open.
    if (closed_ && section + 1 == static_cast<int>(sections_.size())) section = 0;
    const Section& here = sections_[section];
    const Foreshore &from = ForeshoreOf(here.kind), &to = ForeshoreOf(here.nextKind);
    const float size = SizeOf(here);
    const auto foreshoreAt = [&](int step) {
        // The row under the water keeps its full depth even on a miniature shore.
        const Vec2 profile = Lerp(from.profile[step], to.profile[step], here.blend) * Vec2(size, step == 0 ? 1 : size);
        // A cliff climbs in two halves: with a share of 0.62 and a ridge of 50, row 2 gains 15.5
        // and row 3 the whole 31, on top of the profile.
        const float climb = Lerp(from.cliff, to.cliff, here.blend) * here.ridgeHeight;
        return AtHeight(here.shore - here.seaward * profile.x,
                        profile.y + climb * Clamp01(0.5f * static_cast<float>(step - 1)));
    };
    Dice dice(static_cast<unsigned>(section * rowCount + row));
    const Vec3 stray{dice.Between(-1, 1), dice.Between(-0.6f, 0.6f), dice.Between(-1, 1)};
    if (row < foreshoreRows) {
        // The first two rows do not stray, so the water's edge stays on the line from which the
        // shallows and colliders are measured.
        return foreshoreAt(row) + stray * (row < 2 ? 0 : Lerp(from.ragged, to.ragged, here.blend) * size);
    }

    const Vec3 foot = foreshoreAt(foreshoreRows - 1);
    if (row > ridgeRow) return AtHeight(glm::mix(OnChart(foot), here.ridge, 1.5f), 0.5f);
    const float share = slopeShares[row - foreshoreRows];
    const Vec2 place = Lerp(OnChart(foot), here.ridge, share) + OnChart(stray) * (row == ridgeRow ? 0 : 5 * size);
    const float rolling = 0.62f + 0.5f * Patchiness(place, 150) + 0.2f * Patchiness(place, 55);
    // Mixes a straight slope with an S-curve for a gentle foot: a tenth of the way up the slope
    // has made only about 5% of its climb.
    const float rise = 0.35f * share + 0.65f * glm::smoothstep(0.0f, 1.0f, share);
    // A ridge lower than the foreshore leaves the slope level instead of letting it sink.
    return AtHeight(place, foot.y + std::max(here.ridgeHeight - foot.y, 0.0f) * rise * rolling);
}

// Reads the next section too, so callers must stop one short of the last.
void Coast::AddGround(MeshBuilder& builder, int section) const {
    const Section& here = sections_[section];
    const ShoreKind kind = here.blend < 0.4f ? here.kind : here.nextKind;
    Dice dice(static_cast<unsigned>(section) + 9000);
    for (int row = 0; row + 1 < rowCount; ++row) {
        const Vec3 a = GroundAt(section, row), b = GroundAt(section + 1, row);
        const Vec3 c = GroundAt(section + 1, row + 1), d = GroundAt(section, row + 1);
        const bool foreshore = row + 1 < foreshoreRows;
        const Color color = foreshore ? ForeshoreOf(kind).colors[row] : SlopeColor(here, (a + c) * 0.5f);
        const float mottle = foreshore && kind == ShoreKind::Beach ? 0.01f : foreshore ? 0.09f : 0.035f;
        // The diagonal changes from one quad to the next like a chessboard, so the facets do not
        // line up in long creases.
        const bool rising = (section + row) % 2 == 0;
        for (const std::array<Vec3, 3>& facet : {std::array{a, b, rising ? c : d}, std::array{rising ? a : b, c, d}}) {
            builder.Paint(color.Shaded(1 + dice.Between(-mottle, mottle))).Triangle(facet[0], facet[1], facet[2]);
            if (!foreshore && row < ridgeRow) Furnish(builder, here, row, facet, dice);
        }
    }
    if ((kind == ShoreKind::Rocks || kind == ShoreKind::Cliff) && dice.Chance(0.45f)) {
        const Vec2 place = Lerp(here.shore, sections_[section + 1].shore, dice.Between(0, 1));
        AddRock(builder, AtHeight(place, 0), dice.Between(2.5f, 5) * std::max(SizeOf(here), 0.4f), dice);
    }
}

void Coast::AddShallows(MeshBuilder& builder, int first, int last) const {
    builder.Sheet(last - first, 1, [&](float u, float v, engine::Vertex& vertex) {
        // u comes as a fraction; rounding finds the exact section again after the division.
        const Section& here = sections_[first + RoundToInt(u * static_cast<float>(last - first))];
        const float width = Lerp(ForeshoreOf(here.kind).shallows, ForeshoreOf(here.nextKind).shallows, here.blend);
        vertex.position = AtHeight(here.shore + here.seaward * (v * width * std::max(SizeOf(here), 0.45f)), 0);
        vertex.color.a = 1 - v;
    });
}

void Coast::AddColliders(GameObject& land) const {
    const int last = static_cast<int>(sections_.size()) - 1;
    for (int first = 0; first < last; first += sectionsPerCollider) {
        // An odd section left at the end gets a shorter collider.
        const Vec2 from = sections_[first].shore, to = sections_[std::min(first + sectionsPerCollider, last)].shore;
        const Vec2 along = glm::normalize(to - from);
        const float depth = 24 * SizeOf(sections_[first]);
        // They overlap, so that no gap opens on the outside of a bend.
        AddZone(land, "land", AtHeight((from + to + Vec2(along.y, -along.x) * depth) * 0.5f, 0),
                {depth, 1.08f * glm::distance(from, to)}, std::atan2(along.x, along.y) * engine::radToDeg);
    }
}

void Coast::Build(GameObject& parent) const {
    GameObject& land = parent.AddChild(name_);
    const int end = static_cast<int>(sections_.size()) - 1;
    for (int first = 0; first < end; first += sectionsPerMesh) {
        const int last = std::min(first + sectionsPerMesh, end);
        const std::string name = fmt::format("{} {}", name_, first);
        AddScenery(land, "Ground", {}, engine::SharedMesh(name, [&](MeshBuilder& builder) {
                       for (int section = first; section < last; ++section) AddGround(builder, section);
                   }));
    }
    AddScenery(land, "Shallows", {},
               engine::SharedMesh(name_ + " shallows", [&](MeshBuilder& builder) { AddShallows(builder, 0, end); }),
               Material::Shallows(true));
    AddColliders(land);
}

// Finds the nearest section and measures along its seaward direction, so this is the distance to a
// straight line through that section. With the shore at x = 100 and the sea to the west, a place
// at x = 130 gives 30. Each call searches all the sections.
float Coast::DistanceInland(Vec2 place) const {
    const Section& nearest = *std::min_element(sections_.begin(), sections_.end(), [&](const auto& a, const auto& b) {
        return glm::distance(a.shore, place) < glm::distance(b.shore, place);
    });
    return glm::dot(nearest.shore - place, nearest.seaward);
}

}  // namespace content
