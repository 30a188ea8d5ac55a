/*
 * Builds rigs for trying out sailing components, all under one group at a given place except the
 * floaters, which stand at the top of the scene. The pieces depend on each other: the fan's target
 * goes to the raft as the object that its cutter tracks, and the cutter goes to the panel, whose
 * button calls its Remesh. So the fan has to be built first, then the raft, then the panel. The
 * paths depend on none of these.
 */
#include "content/course/CourseTestRigs.h"

#include "content/course/CourseShapes.h"
#include "content/ui/Kit.h"
#include "engine/render/ParticleEmitter.h"
#include "sailing/course/CutMeshGenerate.h"
#include "sailing/course/FollowUp.h"
#include "sailing/course/PathFollowerT.h"
#include "sailing/course/PathSpawnerT.h"
#include "sailing/course/SurfaceWind.h"
#include "sailing/course/TestWind.h"

namespace content {

namespace {

GameObject& MakeBall(GameObject& object, Color color) {
    const auto ball = SharedMesh("TestBall", [](MeshBuilder& b) { b.Smooth().Sphere(Vec3{0}, 0.4f); });
    AddMesh(object, ball, Material::Lit(color));
    return object;
}

// The fan stands at the group's origin, 0.3 up. Its box, 6 long and centred 3 ahead, covers z 0 to
// 6, so the target at z 6 sits on the far face. The box reaches 1 to each side: of the floaters at
// x -2.5, 0 and 2.5, only the middle one starts inside it.
GameObject& AddFan(GameObject& group) {
    GameObject& target = MakeBall(group.AddChild("FanTarget", {0, 0.3f, 6}), theme::greenBright);
    target.AddComponent<Kestrane::rig::Wind>();

    GameObject& fan = group.AddChild("Fan", {0, 0.3f, 0});
    fan.AddComponent<Collider>(engine::Shape::Box, Vec3{2, 2, 6}, Vec3{0, 0, 3});
    auto& stream = fan.AddComponent<engine::ParticleEmitter>();
    stream.rate = 25;
    stream.direction = engine::axisForward;
    stream.spread = 9;
    stream.speed = 6;
    auto& wind = fan.AddComponent<SurfaceWind>();
    wind.target = target;
    wind.debugLine = fan.AddChild("DebugLine");
    const auto line = SharedMesh("DebugLine", [](MeshBuilder& b) { b.Cylinder(Vec3{0}, {0, 0, 1}, 0.03f, 4); });
    AddMesh(*wind.debugLine, line, Material::Unlit({0, 1, 0, 1}));

    // Top objects of their own, since colliders under one top object never meet.
    for (const float x : {-2.5f, 0.0f, 2.5f}) {
        GameObject& floater = MakeBall(GameObject::Create("Floater"), theme::yellowBright);
        // TransformPoint uses the group's position as it is now, so the group must be placed
        // before this runs; the floaters do not follow it afterwards.
        floater.SetPosition(group.TransformPoint({x, 0.3f, 3}));
        floater.AddComponent<Collider>(engine::Shape::Sphere, Vec3{0.8f});
        floater.AddComponent<Floater>();
    }
    return target;
}

CutMeshGenerate& AddRaft(GameObject& group, GameObject& tracked) {
    GameObject& raft = group.AddChild("Raft", {0, 0.05f, 6});
    const auto deck = SharedMesh("TestRaft", [](MeshBuilder& b) {
        b.Sheet(16, 16, [](float u, float v, engine::Vertex& vertex) {
            // With u and v from 0 to 1 this gives -4 to 4: a square 8 wide, centred on the raft,
            // whose middle starts right below the fan's target.
            vertex.position = Vec3{u - 0.5f, 0, v - 0.5f} * 8.0f;
        });
    });
    auto& cutter = raft.AddComponent<CutMeshGenerate>();
    cutter.filter = AddMesh(raft, deck, Material::Lit(Color::Hex(0xC9A46B)));
    cutter.trackedObject = tracked;
    cutter.minDistance = 1;
    return cutter;
}

void AddPaths(GameObject& group) {
    auto& spawner = group.AddComponent<PathSpawnerT>();
    spawner.pathPrefab = {"TestPath", [](GameObject& root) {
                              root.AddComponent<engine::BezierPath>().SetPoints(Arc({0, 0.3f, 0}, 2, 0, 270, 3), true);
                          }};
    spawner.followerPrefab = {"TestFollower",
                              [](GameObject& root) { MakeBall(root, theme::port).AddComponent<PathFollowerT>(); }};
    for (const float x : {-3.0f, 3.0f}) spawner.spawnPoints.emplace_back(group.AddChild("PathSpawn", {x, 0, 14}));
}

void AddPanel(GameObject& canvas, CutMeshGenerate& cutter) {
    auto box = kit::Card(canvas, "WindKeys").At(kit::Anchor::TopLeft, 10, -90).Size(200, 30).Pad(6);
    kit::Text(box, "Keys", Kestrane::rig::Wind::instructions, kit::Type::Small).OneLine();

    // The keys card reaches from 90 to 120 below the top, so 128 leaves a gap of 8.
    auto page = kit::Column(canvas, "FollowUp").At(kit::Anchor::TopLeft, 10, -128).Width(200);
    auto& followUp = page.Object().AddComponent<FollowUp>();
    auto buttons = kit::Row(page, "Buttons");
    kit::IconButton(buttons, "Home", Icon::Home, BIND(followUp, BackSceneHome));
    kit::IconButton(buttons, "MoreInfo", Icon::Info, BIND(followUp, ButMoreInfo));
    kit::IconButton(buttons, "Remesh", Icon::Refresh, BIND(cutter, Remesh));
    followUp.goMoreInfo = kit::Card(page, "Information");
    kit::Text(followUp.goMoreInfo, "Text",
              "The keys move the green ball, at which the fan blows. The round arrow moves the raft's hole to it.",
              kit::Type::Small);
}

}  // namespace

void BuildCourseTestRigs(Vec3 place, GameObject& canvas) {
    GameObject& group = GameObject::Create("CourseTestRigs");
    group.SetPosition(place);
    AddPaths(group);
    AddPanel(canvas, AddRaft(group, AddFan(group)));
}

}  // namespace content
