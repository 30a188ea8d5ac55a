/*
 * Puts together the surroundings that stay the same whatever is being sailed. One table of shore
 * points drives both the coast and the flat land behind it, whose outline follows the ridges. A
 * ring of mountains closes the view on the landward sides. The finished coast is then handed to
 * the city, and the landmarks, the island and the club are added under the same parent.
 */
#include "content/harbour/Scenery.h"

#include "content/harbour/Chart.h"
#include "content/harbour/Coast.h"
#include "content/harbour/Props.h"

namespace content {
namespace {

using engine::MeshBuilder;
using enum ShoreKind;

// From the ocean side of the north head round by the west to that of the south head.
constexpr ShorePoint mainland[] = {
    {{1250, 1100}, {950, 1100}, 50, Cliff, 0.2f, 0},
    {{980, 520}, {810, 540}, 48, Cliff, 0.2f, 0},
    {{890, 280}, {785, 345}, 45, Cliff, 0.1f, 0},
    {{770, 195}, {765, 315}, 43, Cliff, 0.1f, 0},  // the north head
    {{670, 255}, {750, 345}, 43, Cliff, 0.2f, 0},
    {{610, 400}, {730, 490}, 42, Rocks, 0.45f, 0},
    {{480, 505}, {580, 720}, 52, Beach, 0.4f, 0.15f},
    {{340, 500}, {380, 760}, 69, Rocks, 0.45f, 0.03f},
    {{230, 478}, {220, 760}, 79, Rocks, 0.5f, 0},
    {{125, 497}, {110, 770}, 66, Beach, 0.4f, 0.08f},
    {{chart::beach.x, chart::beach.z}, {20, 760}, 53, Beach, 0.35f, 0.2f},
    {{-60, 492}, {-70, 750}, 48, Beach, 0.35f, 0},  // the sailing club
    {{-150, 490}, {-170, 740}, 56, Beach, 0.45f, 0.1f},
    {{-250, 462}, {-280, 720}, 66, Rocks, 0.6f, 0.2f},
    {{-380, 478}, {-400, 720}, 59, Beach, 0.45f, 0.55f},
    {{-520, 455}, {-540, 700}, 49, Rocks, 0.45f, 0.55f},
    {{-660, 482}, {-680, 690}, 39, Beach, 0.4f, 0.5f},
    {{-780, 462}, {-790, 670}, 32, Rocks, 0.4f, 0.2f},  // the bridge's north end
    {{-940, 540}, {-960, 780}, 50, Rocks, 0.5f, 0.2f},
    {{-1220, 530}, {-1320, 800}, 76, Rocks, 0.4f, 0.1f},
    {{-1420, 330}, {-1760, 380}, 90, Beach, 0.4f, 0.1f},
    {{-1280, 130}, {-1480, -80}, 68, Rocks, 0.4f, 0.1f},
    {{-970, 135}, {-1080, -130}, 29, Rocks, 0.3f, 0.3f},
    {{-780, 178}, {-920, -110}, 8, Quay, 0, 0},  // the bridge's south end
    {{-640, 120}, {-900, -120}, 8, Quay, 0, 0},
    {{-560, -30}, {-890, -160}, 8, Quay, 0, 0},
    {{-520, -200}, {-840, -340}, 10, Quay, 0, 0},
    {{-440, -365}, {-670, -570}, 30, Rocks, 0.4f, 0.6f},
    {{-290, -480}, {-410, -750}, 45, Beach, 0.45f, 0.5f},
    {{-130, -500}, {-160, -860}, 42, Quay, 0.15f, 0},  // the port
    {{20, -500}, {20, -880}, 30, Quay, 0, 0},
    {{170, -500}, {190, -860}, 42, Quay, 0.15f, 0},
    {{330, -545}, {390, -800}, 53, Beach, 0.45f, 0.4f},
    {{520, -510}, {620, -730}, 49, Beach, 0.45f, 0.4f},
    {{650, -365}, {775, -475}, 36, Rocks, 0.45f, 0.2f},
    {{660, -195}, {765, -260}, 27, Cliff, 0.15f, 0},
    {{730, -85}, {772, -195}, 24, Cliff, 0, 0},  // the south head
    {{845, -135}, {790, -230}, 26, Cliff, 0.1f, 0},
    {{930, -400}, {800, -450}, 36, Cliff, 0.2f, 0},
    {{1150, -1100}, {880, -1100}, 42, Cliff, 0.2f, 0},
};
constexpr float facetWidth = 21;
// Also the colour at the foot of the mountains, so that they rise out of the plain without a
// visible edge.
constexpr Color farmland = Color::Hex(0x6FB04E);

// Level ground behind the ridges, for a camera high enough to look over them.
void AddHinterland(MeshBuilder& builder) {
    constexpr float far = 9000;
    constexpr float height = 1;
    std::vector<Vec3> outline;
    // The outline runs along the ridges in the order of the table, from north-east round by the
    // west to south-east, and the far corners carry on from the last point back to the first. A
    // table out of order would make the polygon cross itself. The far corners stop at 3500 and
    // 4500 in the east, which leaves the ocean open.
    for (const ShorePoint& point : mainland) outline.push_back(AtHeight(point.ridge, height));
    outline.insert(outline.end(),
                   {{3500, height, -far}, {-far, height, -far}, {-far, height, far}, {4500, height, far}});
    builder.Paint(farmland).Polygon(outline, engine::axisUp);
}

// Blue with distance, on the three sides that are not ocean.
void AddMountains(MeshBuilder& builder) {
    constexpr float firstBearing = 165;
    constexpr float lastBearing = 385;
    // The bearings sweep 220 degrees, from 165 round by the west to 25, and leave the east free.
    // The sheet only has the slope that faces the harbour: it climbs from 2300 out to the crest at
    // 3300 and has no back.
    builder.Sheet(70, 2, [&](float u, float v, engine::Vertex& vertex) {
        const Vec3 way = engine::FromYaw(Lerp(firstBearing, lastBearing, u)) * engine::axisForward;
        const Vec3 place = way * Lerp(2300.0f, 3300.0f, v);
        // Over the first and last 12% of the sweep, about 26 degrees, the range sinks to nothing
        // instead of ending in a wall.
        const float ends = glm::smoothstep(0.0f, 0.12f, std::min(u, 1 - u));
        // Broad noise shapes the massifs and fine noise the single peaks, for crests between 90
        // and 440.
        const float peak = 90 + 260 * Patchiness(OnChart(place), 900) + 90 * Patchiness(OnChart(place), 260);
        // The foot lies at 0, just below the plain at 1, which hides the seam.
        vertex.position = AtHeight(OnChart(place), peak * ends * v);
        // The root brings the blue in early: halfway up it is already 71%.
        vertex.color = Mix(farmland, Color::Hex(0x3F7FB0), std::sqrt(v * ends));
    });
}

}  // namespace

void BuildScenery(GameObject& parent, HarbourWeather& weather) {
    const Coast coast("Mainland", mainland, facetWidth, false);
    coast.Build(parent);
    AddScenery(parent, "Hinterland", {}, engine::SharedMesh("Hinterland", AddHinterland));
    AddScenery(parent, "Mountains", {}, engine::SharedMesh("Mountains", AddMountains));
    // `coast` is a local, so the city can use it during this call but must not hold on to it.
    BuildCity(parent, coast);
    BuildBridge(parent);
    BuildLighthouse(parent);
    BuildPort(parent);
    BuildFlagIsland(parent, weather);
    BuildSailingClub(parent, weather);
}

}  // namespace content
