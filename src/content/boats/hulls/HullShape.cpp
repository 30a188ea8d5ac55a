/*
 * Turns a handful of hull measurements into shell, deck, cockpit and rail geometry. The three
 * HullShape methods give the half width, deck height and gunwale at a distance along the boat, and
 * everything else is built on them, which is why shell and deck meet at the edge. LoftShell and
 * LayDeck cut the hull at the same stations; the deck adds cuts at the cockpit's ends. The deck,
 * cover and rail are modelled on one side and mirrored.
 */
#include "content/boats/hulls/HullShape.h"

#include <algorithm>

namespace content {
namespace {

using Section = std::vector<Vec3>;

/// Where the hull is cut, closer together towards the bow where it curves most.
std::vector<float> Stations(const HullShape& hull, Detail detail) {
    const int count = detail == Detail::High ? 12 : 5;
    std::vector<float> stations;
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        // The power above 1 makes the steps shrink towards the bow. With 5 steps the first covers
        // about 26% of the length and the last about 11%, and the ends fall on stern and bow.
        stations.push_back(hull.stern + hull.Length() * (1 - std::pow(1 - t, 1.35f)));
    }
    return stations;
}

/// From the port gunwale, under the keel, to the starboard one.
Section ShellSection(const HullShape& hull, float z, Detail detail) {
    const float along = (z - hull.stern) / hull.Length();
    const float width = hull.HalfWidthAt(z);
    const float top = hull.DeckHeightAt(z);
    const float depth = hull.draught * (0.35f + 0.65f * std::sin(along * engine::pi));
    const float flare = Lerp(0.92f, 0.62f, along * along);
    const auto point = [&](float share, float y) {
        // Rakes the stem: a point is drawn aft by the overhang at height 0, by more below that,
        // and not at all at the gunwale. The fourth power confines this to the bow, as halfway
        // along only a sixteenth is left. The deck height must not be 0.
        return Vec3{width * share, y, z - hull.overhang * std::pow(along, 4.0f) * (1 - y / top)};
    };

    Section starboard{point(0, -depth)};
    if (detail == Detail::High) starboard.push_back(point(flare * 0.68f, -depth * 0.72f));
    starboard.push_back(point(flare, top * 0.14f));
    if (detail == Detail::High) starboard.push_back(point(Lerp(flare, 1.0f, 0.75f), top * 0.62f));
    starboard.push_back(point(1, top));

    Section section;
    // Mirrors the points from the gunwale down and stops short of the keel, which then comes once,
    // from the starboard half. That makes 9 points in high detail and 5 in low.
    for (auto at = starboard.rbegin(); at != starboard.rend() - 1; ++at) section.emplace_back(-at->x, at->y, at->z);
    section.insert(section.end(), starboard.begin(), starboard.end());
    return section;
}

/// From the centreline out to starboard: floor, foot of the cockpit wall, its top, and the gunwale.
Section DeckSection(const HullShape& hull, float z, float sideDeck, std::optional<float> floor) {
    const Vec3 edge = hull.Gunwale(z);
    // Near the bow the side deck can be wider than the hull. Holding 30% of the half width keeps
    // the coaming off the centreline: with an edge at 0.5 and a side deck of 0.4 it lies at 0.15,
    // not 0.1.
    const float inner = std::max(edge.x - sideDeck, edge.x * 0.3f);
    const float camber = edge.x * 0.07f;
    const Vec3 coaming{inner, edge.y + camber * 0.7f, z};
    // The coaming is given twice so that each section has four points. The wall panel between the
    // two then has no area.
    if (!floor) return {{0, edge.y + camber, z}, coaming, coaming, edge};
    return {{0, *floor, z}, {inner * 0.9f, *floor, z}, coaming, edge};
}

std::vector<Vec3> AlongGunwale(const HullShape& hull, const std::vector<float>& stations) {
    std::vector<Vec3> line;
    line.reserve(stations.size());
    for (const float z : stations) line.push_back(hull.Gunwale(z));
    return line;
}

}  // namespace

float HullShape::HalfWidthAt(float z) const {
    const float along = Clamp01((z - stern) / Length());
    // Aft of the widest point the width eases from the transom's share up to full; ahead of it, a
    // higher bluntness carries the width further forward. With widestAt 0.4 and bluntness 2, the
    // share at 0.7 is 1 - 0.5 squared, or 0.75. The value of widestAt must be below 1, or the bow
    // divides 0 by 0.
    const float fullness = along < widestAt ? Lerp(1.0f, transom, std::pow(1 - along / widestAt, 2.0f))
                                            : 1 - std::pow((along - widestAt) / (1 - widestAt), bluntness);
    return beam / 2 * std::max(fullness, 0.02f);
}

float HullShape::DeckHeightAt(float z) const {
    return Lerp(sternHeight, bowHeight, std::pow(Clamp01((z - stern) / Length()), 2.0f));
}

Vec3 HullShape::Gunwale(float z, float inset) const {
    return {std::max(HalfWidthAt(z) - inset, 0.0f), DeckHeightAt(z), z};
}

void LoftShell(MeshBuilder& b, const HullShape& hull, Detail detail) {
    std::vector<Section> sections;
    for (const float z : Stations(hull, detail)) sections.push_back(ShellSection(hull, z, detail));
    const int panels = static_cast<int>(sections.front().size()) - 1;
    const auto shade = [panels](int /*section*/, int point) {
        // Counts panels in from the nearer gunwale. A quarter of them on each side, 2 of 8 or 1 of
        // 4, stay light, so in both levels of detail the dark begins at the point 14% of the way
        // up to the deck. A point added to ShellSection moves that edge.
        const bool underwater = std::min(point, panels - 1 - point) >= panels / 4;
        return Color{}.Shaded(underwater ? 0.55f : 1);
    };
    b.Paint({}).Smooth().Loft(sections, {.closed = false, .paint = shade}).Flat();
}

void LayDeck(MeshBuilder& b, const HullShape& hull, Detail detail, Color color, const Cockpit* cockpit) {
    const std::vector<float> stations = Stations(hull, detail);
    std::vector<float> cuts = stations;
    // Cuts at the exact ends of the cockpit, so that each strip of deck lies wholly inside or
    // outside it and the test for `sunk` can compare without a tolerance.
    if (cockpit) cuts.insert(cuts.end(), {cockpit->aft, cockpit->fore});
    std::sort(cuts.begin(), cuts.end());

    const float sideDeck = cockpit ? cockpit->sideDeck : hull.beam / 5;
    b.Flat().Mirrored([&] {
        for (std::size_t i = 1; i < cuts.size(); ++i) {
            const bool sunk = cockpit && cuts[i - 1] >= cockpit->aft && cuts[i] <= cockpit->fore;
            const auto floor = sunk ? std::optional(cockpit->floor) : std::nullopt;
            const Section aft = DeckSection(hull, cuts[i - 1], sideDeck, floor);
            const Section fore = DeckSection(hull, cuts[i], sideDeck, floor);
            const Color colors[] = {sunk ? cockpit->floorColor : color, paint::gelcoat, color};
            for (std::size_t p = 0; p < 3; ++p) b.Paint(colors[p]).Quad(aft[p], fore[p], fore[p + 1], aft[p + 1]);
        }
        // Walls off one end of the well, from its floor up to the deck line. `facing` points into
        // the well: forward at the aft end, aft at the fore end.
        const auto closeEnd = [&](float z, float lowerEdge, float facing) {
            const Section deck = DeckSection(hull, z, sideDeck, std::nullopt);
            const Section well = DeckSection(hull, z, sideDeck, lowerEdge);
            b.Paint(paint::gelcoat).Polygon({well[0], well[1], deck[2], deck[0]}, {0, 0, facing});
        };
        if (cockpit) {
            closeEnd(cockpit->aft, cockpit->floor, 1);
            closeEnd(cockpit->fore, cockpit->floor, -1);
        }
        const Section end = DeckSection(hull, hull.stern, sideDeck, std::nullopt);
        b.Paint(color).Polygon({{0, hull.sternHeight, hull.stern}, end[3], end[2], end[0]}, {0, 0, -1});
        if (detail == Detail::High) b.Paint(paint::gelcoat).Tube(AlongGunwale(hull, stations), hull.beam * 0.016f);
    });
}

void CoverCockpit(MeshBuilder& b, const HullShape& hull, const Cockpit& cockpit) {
    const float middle = (cockpit.aft + cockpit.fore) / 2;
    // Reaches past the coaming, over 40% of the side deck's width, so that the cover overlaps the
    // opening.
    const float inset = cockpit.sideDeck * 0.6f;
    b.Mirrored([&] {
        const Vec3 aft = hull.Gunwale(cockpit.aft, inset);
        const Vec3 fore = hull.Gunwale(cockpit.fore, inset);
        b.Polygon({{0, aft.y, aft.z}, aft, hull.Gunwale(middle, inset), fore, {0, fore.y, fore.z}}, engine::axisUp);
    });
}

void AddGuardRail(MeshBuilder& b, const HullShape& hull, float from, float height, int posts) {
    const float radius = height * 0.028f;
    b.Paint(paint::alloy).Mirrored([&] {
        std::vector<Vec3> line;
        for (int i = 0; i < posts; ++i) {
            // Needs at least two posts, since the divisor is one less than their number. Five
            // posts stand at shares 0, 0.25, 0.5, 0.75 and 1, the last of them 0.15 short of the
            // bow.
            const float share = static_cast<float>(i) / static_cast<float>(posts - 1);
            const Vec3 foot = hull.Gunwale(Lerp(from, hull.bow - 0.15f, share), 0.07f);
            line.push_back(foot + engine::axisUp * height);
            b.Tube({foot, line.back()}, radius, 3);
        }
        b.Tube(line, radius * 0.8f, 3);
    });
}

}  // namespace content
