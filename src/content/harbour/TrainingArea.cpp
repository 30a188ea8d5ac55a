/*
 * Builds what the lessons sail to and around, and leaves references to it in Harbour.
 * BuildTrainingArea first makes a group for each kind of lesson, then has a builder fill each
 * group. Tracks start hidden, and whatever hangs under one, such as a finish or the boat to chase,
 * appears along with it. Tagged zones mark where a boat touches, arrives or finishes, and they are
 * laid out from the same numbers as the shapes that are drawn.
 */
#include "content/harbour/TrainingArea.h"

#include "content/harbour/Chart.h"
#include "content/harbour/PathBoats.h"
#include "content/harbour/Props.h"
#include "engine/anim/BezierPath.h"
#include "engine/render/WorldLabel.h"
#include "sailing/wind/Tide.h"
#include "sailing/wind/TideDetection.h"

namespace content {
namespace {

using engine::Material;
using engine::MeshBuilder;
using engine::SharedMesh;

constexpr Color pink = Color::Hex(0xFF5FA8);
constexpr Color yellow = Color::Hex(0xFFD83A);
constexpr Color orange = Color::Hex(0xFF8A2B);
constexpr Color green = Color::Hex(0x7CF29A);
constexpr Color timber = Color::Hex(0xD2AC7C);
constexpr Color tideColor = Color::Hex(0xBFF4FF);

constexpr float smallThingsSeenWithin = 320;

// The pontoon runs south from the end of its jetty. Lessons stretch it by 3 and shrink it by half.
constexpr Vec2 pontoonSize{3, 13};
// BuildPontoon sets the jetty this far north of the pontoon and lets it run back south, so its end
// meets the pontoon's origin.
constexpr float jettyLength = 30;
// A boat that comes this close has arrived. It is wide, since touching fails the lesson.
constexpr float arrivalMargin = 4.5f;

// The yellow-tail boat leads off on a beam reach from just ahead of the pupil.
constexpr float yellowTailLead = 20;
constexpr float reachLength = 230;

// White, to be tinted.
void AddBuoy(MeshBuilder& builder) {
    // Points of the profile are radius and height; the first is 0.35 under water. The mesh stays
    // white because PlaceBuoy gives the colour through the material, so one shape serves buoys of
    // every colour.
    builder.Smooth().Lathe({}, {{0.3f, -0.35f}, {0.62f, 0.05f}, {0.58f, 0.45f}, {0.22f, 0.85f}, {0.06f, 1.0f}}, 10);
    builder.Taper({0, 0.9f, 0}, {0, 2.1f, 0}, 0.04f, 0.04f, 4, false).Sphere({0, 2.3f, 0}, 0.3f, 7, 4);
}

GameObject& PlaceBuoy(GameObject& parent, std::string name, Vec3 position, Color color, float size = 1) {
    auto& buoy =
        AddScenery(parent, std::move(name), position, SharedMesh("TrainingBuoy", AddBuoy), Material::Lit(color, 0.6f));
    buoy.drawDistance = smallThingsSeenWithin;
    buoy.Object().SetLocalScale(Vec3(size));
    return buoy.Object();
}

void AddLabel(GameObject& parent, std::string text, Vec3 position, float size) {
    // The name is made from `text` before the next line moves it away, so keep this order.
    auto& label = parent.AddChild(text + "Label", position).AddComponent<engine::WorldLabel>();
    label.text = std::move(text);
    label.size = size;
    label.layers = engine::layer::detail;
    label.nearDistance = 22;
    label.drawDistance = 150;
}

// A hidden line of chevrons on the water, through the points.
GameObject& AddTrack(GameObject& parent, const std::string& name, const std::vector<Vec3>& points, Color color) {
    constexpr float spacing = 4;
    GameObject& track = parent.AddChild(name);
    auto& path = track.AddComponent<engine::BezierPath>();
    path.SetPoints(points);
    const auto chevrons = [&](MeshBuilder& builder) {
        // Spaced by distance along the curve, not by point, so they stay even on bends. A path 10
        // long gets them at 0, 4 and 8, and one of no length gets none.
        for (float along = 0; along < path.Length(); along += spacing) {
            builder.Push(path.PointAt(along), engine::ToEuler(path.RotationAt(along)));
            builder.Mirrored([&] { builder.Quad({0, 0, 0}, {0, 0, 0.7f}, {0.9f, 0, -0.2f}, {0.9f, 0, -0.9f}); }).Pop();
        }
    };
    AddMesh(track, SharedMesh(name, chevrons), Material::Decal(color.WithAlpha(0.85f)));
    // Hidden last, once the path and its mesh are complete. What callers add below the track later
    // is hidden too, until the track is shown.
    track.SetActive(false);
    return track;
}

// A chequered line between two buoys, for a boat sailing on `heading`.
void AddFinish(GameObject& parent, Vec3 position, float heading) {
    constexpr int squares = 14;
    constexpr float square = 1.6f;
    constexpr float width = squares * square;
    // The zone is the parent of the chequer and the buoys, so one heading turns them all. It is 14
    // * 1.6 = 22.4 wide.
    GameObject& finish = AddZone(parent, "trainingFinish", position, {width, 2 * square}, heading);
    const auto chequer = [](MeshBuilder& builder) {
        for (int i = 0; i < 2 * squares; ++i) {
            // Counts across in pairs: square 5 is column 2, row 1, an odd sum and so dark, centred
            // at x = (2 - 6.5) * 1.6 = -7.2 and z = 0.8.
            const int column = i / 2, row = i % 2;
            builder.Paint((column + row) % 2 == 0 ? engine::colors::white : Color::Hex(0x1B2430));
            builder.Rectangle(Vec3(column - 0.5 * (squares - 1), 0, row - 0.5) * square, Vec2(square));
        }
    };
    AddMesh(finish, SharedMesh("TrainingFinish", chequer), Material::Decal({1, 1, 1, 0.8f}));
    // The buoys are 12.2 from the middle, 1 outside either end of the line.
    for (const float side : {-0.5f, 0.5f}) PlaceBuoy(finish, "FinishBuoy", {side * (width + 2), 0, 0}, orange);
}

void BuildLearning(Harbour& harbour, GameObject& group) {
    const Vec3 start = chart::reachPathStart - Vec3{yellowTailLead, 0, 0};
    // A figure of eight round the origin shows how far its first point is from its centre, here
    // {97, 0, 9}. Taking that away from `start` puts the first point of the real course exactly on
    // `start`.
    const std::vector<Vec3> course =
        FigureOfEight(start - FigureOfEight({}, 0.5f * reachLength).front(), 0.5f * reachLength);
    // The first four points of FigureOfEight are one long leg, here 194 from east to west, which
    // is why the finish faces 270. A change to its points has to be followed here.
    const std::vector<Vec3> firstLeg{course.begin(), course.begin() + 4};
    GameObject& reach = AddTrack(group, "PathBeginnerReach", firstLeg, Color::Hex(0xD5F3FF));
    AddFinish(reach, firstLeg.back(), 270);
    // The boat sails the whole loop but hangs under the first leg's track, so showing that track
    // starts it afresh.
    BuildYellowTail(reach, course);
    harbour.goPathBeginnerReach = reach;

    const Vec3 foot = chart::lessons;
    const Vec3 top = foot + Vec3{0, 0, 110};
    // A beat in three tacks: 28 to the west, 56 to the east and 28 back, each at about 45 degrees
    // to a northerly.
    harbour.goPathBeginnerUpwind =
        AddTrack(group, "PathBeginnerUpwind", {foot, foot + Vec3{-28, 0, 28}, foot + Vec3{28, 0, 82}, top}, green);
    AddFinish(*harbour.goPathBeginnerUpwind, top, 0);

    const Vec3 fleet = chart::freeSailing + Vec3{-118, 0, -36};
    for (const Vec3 mark : BuildPathBoats(group, fleet)) PlaceBuoy(group, "FleetMark", mark, orange, 1.3f);
}

// Planks across a deck that runs along -z from the origin.
void AddDeck(MeshBuilder& builder, Vec2 size, float height, int planks) {
    // Each plank fills 92% of its pitch, and the dark box under it shows through the gaps. For the
    // pontoon the pitch is 13 / 36 = 0.36, with gaps of about 0.03. The box stays 0.03 below the
    // planks, so the surfaces don't flicker. `planks` must not be 0.
    const float pitch = size.y / static_cast<float>(planks);
    Dice dice(static_cast<unsigned>(planks));
    builder.Paint(timber.Shaded(0.6f)).Box({0, height - 0.14f, -0.5f * size.y}, {size.x, 0.22f, size.y});
    for (int plank = 0; plank < planks; ++plank) {
        builder.Paint(timber.Shaded(dice.Between(0.92f, 1.08f)));
        builder.Rectangle({0, height, -pitch * (static_cast<float>(plank) + 0.5f)}, {size.x, 0.92f * pitch});
    }
}

void AddPontoon(MeshBuilder& builder) {
    AddDeck(builder, pontoonSize, 0.55f, 36);
    builder.Paint(Color::Hex(0xE8ECEF))
        .Box({0, 0, -0.5f * pontoonSize.y}, {pontoonSize.x - 0.3f, 0.6f, pontoonSize.y - 0.1f});
    builder.Paint(Color::Hex(0x2B4F7E)).Mirrored([&] {
        builder.Box({0.5f * pontoonSize.x, 0.45f, -0.5f * pontoonSize.y}, {0.18f, 0.26f, pontoonSize.y});
    });
}

void AddJetty(MeshBuilder& builder) {
    constexpr float height = 1.3f;
    AddDeck(builder, {2.4f, jettyLength}, height, 30);
    builder.Paint(engine::colors::white).Mirrored([&] {
        // The end counts too, so there are six posts a side, at 0, 6 and so on up to 30. They
        // start 2 under water.
        for (float z = 0; z <= jettyLength; z += 6)
            builder.Cylinder({1.35f, -2, -z}, {1.35f, height + 1.1f, -z}, 0.16f, 5);
        AddBeam(builder, {1.35f, height + 0.9f, 0}, {1.35f, height + 0.9f, -jettyLength}, 0.08f);
    });
}

void BuildPontoon(Harbour& harbour, GameObject& group) {
    GameObject& jetty =
        AddScenery(group, "Jetty", chart::pontoon + Vec3{0, 0, jettyLength}, SharedMesh("Jetty", AddJetty)).Object();
    AddZone(jetty, "hardObject", {0, 0, -0.5f * jettyLength}, {3, jettyLength});

    GameObject& pontoon = AddScenery(group, "Pontoon", chart::pontoon, SharedMesh("Pontoon", AddPontoon)).Object();
    const Vec3 middle{0, 0, -0.5f * pontoonSize.y};
    // The margin is 4.5 all round: 3 + 9 = 12 across and 13 + 9 = 22 along. It surrounds the hard
    // zone, so a boat can arrive without touching.
    const Vec2 berths = pontoonSize + Vec2{2 * arrivalMargin, 9};
    AddZone(pontoon, "hardObject", middle, pontoonSize);
    AddZone(pontoon, "nearPontoon", middle, berths);
    harbour.pontoon = pontoon;

    // A close reach to leeward of the berth, and round up alongside.
    const Vec3 berth = chart::pontoon + Vec3{4.2f, 0, -1.3f * pontoonSize.y};
    // Before any stretching, the last point is 4.2 to the side and 16.9 to the south, just inside
    // the arrival zone, which ends at 6 and 17.5.
    harbour.pontoonTrack =
        AddTrack(group, "PontoonTrack",
                 {chart::mooringApproach, berth + Vec3{22, 0, -28}, berth + Vec3{2.5f, 0, -13}, berth}, yellow);
}

void BuildMooring(Harbour& harbour, GameObject& group) {
    constexpr float ropeReach = 7;
    GameObject& mark = PlaceBuoy(group, "PinkMark", chart::pinkMark, pink);
    GameObject& rope = mark.AddChild("MooringRope");
    rope.SetTag("nearMooringRope");
    // The collider takes full widths, so twice the reach. The ring drawn below has its outer edge
    // at the same 7 and shows just where the rope can be picked up.
    rope.AddComponent<Collider>(engine::Shape::Cylinder, Vec3{2 * ropeReach, 6, 2 * ropeReach});
    AddMesh(rope,
            SharedMesh("MooringRing", [](MeshBuilder& builder) { builder.Ring({}, ropeReach - 0.2f, ropeReach); }),
            Material::Decal(pink.WithAlpha(0.6f)));
    harbour.trackToPinkMark = AddTrack(group, "TrackToPinkMark",
                                       {chart::mooringApproach, chart::pinkMark + Vec3{12, 0, -20},
                                        chart::pinkMark + Vec3{1.5f, 0, -10}, chart::pinkMark + Vec3{0, 0, -2}},
                                       pink);
}

void BuildBeach(Harbour& harbour, GameObject& group) {
    constexpr Vec2 wadingWater{150, 30};
    // The zone reaches 75 to either side and 15 north and south of its middle, so the landing, 12
    // west and 6 south of that, is well inside.
    AddZone(group, "nearBeach", chart::beach + Vec3{20, 0, 0}, wadingWater);
    const Vec3 landing = chart::beach + Vec3{8, 0, -6};
    harbour.trackToBeach =
        AddTrack(group, "TrackToBeach",
                 {chart::mooringApproach, landing + Vec3{-18, 0, -28}, landing + Vec3{-2, 0, -11}, landing}, yellow);
}

// A buoy with an arrow that points down the stream and grows with it.
void AddTideIndicator(GameObject& parent, Vec3 position) {
    GameObject& indicator = parent.AddChild("TideIndicator", position);
    PlaceBuoy(indicator, "Buoy", {}, Color::Hex(0x2FB56B), 1.4f);
    // Turning and stretching are split over two nested objects, so the stretch follows the arrow's
    // own length whichever way it points. At 1 knot the arrow ends 11 from the buoy, at 2 knots
    // 22.
    GameObject& turned = indicator.AddChild("Turned");
    GameObject& stretched = turned.AddChild("Stretched");
    // It is scaled by a tenth across, and by the knots of the stream along.
    const auto arrow = [](MeshBuilder& builder) { builder.Arrow({0, 0, 1.5f}, {0, 0, 11}, 9, 26, 3); };
    AddMesh(stretched, SharedMesh("TideArrow", arrow), Material::Decal(tideColor.WithAlpha(0.75f)));

    auto& detection = indicator.AddComponent<TideDetection>();
    // The ray starts 10 up, above the patch of tide, and hangs from the indicator itself, so it
    // neither turns nor stretches.
    detection.tideRayStart = indicator.AddChild("TideRayStart", {0, 10, 0});
    detection.tideEffectOnRotation = turned;
    detection.tideEffectOnLength = stretched;
}

// The ebb, running out between the heads.
void BuildTideway(GameObject& group) {
    GameObject& patch = group.AddChild("Ebb", chart::tideway + Vec3{0, 0.5f, 0});
    patch.SetTag("tide");
    // The patch reaches 85 east and west and 95 north and south. The indicators have to stand
    // within it to find a stream.
    patch.AddComponent<Collider>(engine::Shape::Box, Vec3{170, 1, 190}).raysOnly = true;
    auto& tide = patch.AddComponent<Tide>();
    tide.Flow(90, 1);
    tide.tidePri = 1;
    for (const Vec3 offset : {Vec3{-70, 0, 70}, {-70, 0, -50}, {20, 0, 10}})
        AddTideIndicator(group, chart::tideway + offset);
}

}  // namespace

void BuildTrainingArea(Harbour& harbour) {
    GameObject& area = GameObject::Create("TrainingArea");
    harbour.goTrainingArea = area;
    // The groups must exist before the builders below, which dereference them. They stand at the
    // origin, so chart positions serve as local ones.
    harbour.go400Learning = area.AddChild("Learning");
    harbour.go400Mooring = area.AddChild("Mooring");
    harbour.go400Tide = area.AddChild("Tideway");
    harbour.goCanvasWorld = area.AddChild("Signs");

    BuildLearning(harbour, *harbour.go400Learning);
    BuildMooring(harbour, *harbour.go400Mooring);
    BuildPontoon(harbour, *harbour.go400Mooring);
    BuildBeach(harbour, *harbour.go400Mooring);
    BuildTideway(*harbour.go400Tide);

    GameObject& signs = *harbour.goCanvasWorld;
    // High enough to clear the buoy, whose top is at 2.6.
    AddLabel(signs, "Mooring", chart::pinkMark + Vec3{0, 3.5f, 0}, 1.3f);
    AddLabel(signs, "Pontoon", chart::pontoon + Vec3{0, 7.5f, -3}, 2.6f);
    AddLabel(signs, "Beach", chart::beach + Vec3{8, 7, 0}, 3);
    AddLabel(signs, "Tide", chart::tideway + Vec3{-70, 5.5f, 70}, 2);
}

}  // namespace content
