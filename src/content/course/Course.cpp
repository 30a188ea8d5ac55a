/*
 * Builds the race area, switched off, with its tide, start line, two numbered marks, spawn points
 * and fly-over. The hub and the environment receive the objects through their fields, and the top
 * mark must be stored there before BuildCourseFlyOver runs, which reads it back. Positions are
 * local to the parent, so the spawn points under the top mark follow it when it moves. Lines to be
 * crossed are thin boxes, tagged apart from the solid marks and the start boat.
 */
#include "content/course/Course.h"

#include "content/boats/SceneryBoats.h"
#include "content/course/CourseFlyOver.h"
#include "content/course/CourseShapes.h"
#include "content/course/CourseTemplates.h"
#include "content/course/Islands.h"
#include "content/scenes/SailingScene.h"
#include "engine/render/WorldLabel.h"
#include "game/hub/GameManager.h"
#include "sailing/contact/ContactTags.h"
#include "sailing/course/BounceGo.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/funcAngVec.h"

namespace content {

namespace {

constexpr float triggerHeight = 12;
constexpr float triggerThickness = 0.4f;
constexpr float tideWidth = 2400;  // covers the largest course

GameObject& AddTrigger(GameObject& parent, std::string name, Vec3 position, Vec3 size) {
    GameObject& trigger = parent.AddChild(std::move(name), position);
    trigger.SetTag(tag::courseItem);
    trigger.AddComponent<Collider>(engine::Shape::Box, size);
    return trigger;
}

// A long line out from a mark. A boat that leaves the mark to port crosses the two lines of a mark in order, however
// wide it goes.
void AddRoundingTrigger(GameObject& rounding, std::string name, float bearing) {
    constexpr float length = 90;
    // The box is centred halfway out and turned to the bearing, so it reaches from the mark to 90
    // away. A boat that approaches on heading 0 crosses the line at 90, to the right of the mark,
    // and then the one at -45, beyond it and to the left.
    const Vec3 middle = funcAngVec::AngleValueToV3(bearing, length / 2, 2);
    AddTrigger(rounding, std::move(name), middle, {triggerThickness, triggerHeight, length})
        .SetLocalEuler({0, bearing, 0});
}

void AddSolid(GameObject& object, const char* solidTag, engine::Shape shape, Vec3 size) {
    object.SetTag(solidTag);
    object.AddComponent<Collider>(shape, size);
}

void MarkBuoy(MeshBuilder& b) {
    b.Smooth().Paint(coursecolor::mark).Lathe(Vec3{0}, {{0.8f, -0.5f}, {1, 0}, {1, 1.2f}}, 10);
    b.Paint(engine::colors::white).Lathe(Vec3{0}, {{1, 1.2f}, {1, 1.75f}}, 10);
    b.Paint(coursecolor::mark).Lathe(Vec3{0}, {{1, 1.75f}, {1, 2.5f}, {0.7f, 2.9f}, {0, 3}}, 10);
}

void RoundingArrows(MeshBuilder& b) {
    // Angles fall, so the arrows run anticlockwise. Each spans 55 degrees (130 to 75, 45 to -10,
    // -40 to -95), and the 30 degrees between them leave room for the heads, which reach 1.8 past
    // the arc, or about 20 degrees at this radius.
    for (const float from : {130.0f, 45.0f, -40.0f}) {
        ArrowLine(b, Arc(Vec3{0}, course::roundingRadius, from, from - 55, 5), 0.6f);
    }
}

// `approach` is the heading on which boats come to the mark.
GameObject& AddMark(GameObject& courseGroup, int number, Vec3 position, float approach) {
    const std::string name = "mark" + NumberText(number);
    GameObject& mark = courseGroup.AddChild("CourseMark" + NumberText(number), position);
    AddSolid(mark, tag::mark, engine::Shape::Cylinder, {1.8f, 6, 1.8f});

    // Brings the buoy down to the water when the mark is set above it: the top mark is at 0.3, so
    // this is -0.3. The bobbing is on this child, which leaves the mark's collider alone.
    GameObject& buoy = mark.AddChild("Buoy", {0, -position.y, 0});
    AddMesh(buoy, SharedMesh("CourseMark", MarkBuoy), Material::Lit(engine::colors::white, 0.4f));
    auto& bob = buoy.AddComponent<BounceGo>();
    bob.bounceRate = 1.6f;
    bob.bounceMax = 0.07f;
    auto& label = buoy.AddChild("Number", {0, 4.4f, 0}).AddComponent<engine::WorldLabel>();
    label.text = NumberText(number);
    label.size = 3;

    GameObject& rounding = AddDecal(mark, "Rounding", SharedMesh("RoundingArrows", RoundingArrows),
                                    coursecolor::track.WithAlpha(0.85f), 1);
    // Turns the arrows and both trigger lines together, so their bearings count from the approach.
    rounding.SetLocalEuler({0, approach, 0});
    AddRoundingTrigger(rounding, name + "First", 90);
    AddRoundingTrigger(rounding, name + "Second", -45);
    return mark;
}

void StartLinePaint(MeshBuilder& b) {
    constexpr float square = 0.8f;
    // Rounds down to whole squares, so the paint may be shorter than the line by less than one
    // square.
    ChequeredBand(b, static_cast<int>(2 * course::lineHalfLength / square), 2, square);
}

void StartBoat(MeshBuilder& b) {
    // Only the hull is shifted; the staff stays at z = 0, on the line.
    b.Push({0, 0, -2.3f});
    AppendMooredBoat(b, BoatType::PowerCruiser, Color::Hex(0x1D3F73));
    b.Pop();
    // The staff that marks this end of the line.
    b.Paint(coursecolor::spar).Cylinder({-1.2f, 1, 0}, {-1.2f, 7.5f, 0}, 0.07f, 4);
    b.Paint(coursecolor::mark).Box({-1.2f, 6.7f, -1.2f}, {0.04f, 1.5f, 2.3f});
}

GameObject& AddStartLine(GameObject& courseGroup) {
    constexpr float length = 2 * course::lineHalfLength;
    GameObject& line = courseGroup.AddChild("StartLine");
    AddDecal(line, "Paint", SharedMesh("StartLine", StartLinePaint), engine::colors::white.WithAlpha(0.75f), 1);
    // The two boxes fill z from -0.6 to -0.2 and from 0.2 to 0.6. A boat going up the course meets
    // "finish" before "start", and one coming down meets "start" first.
    AddTrigger(line, "finish", {0, 0, -triggerThickness}, {length, triggerHeight, triggerThickness});
    AddTrigger(line, "start", {0, 0, triggerThickness}, {length, triggerHeight, triggerThickness});
    line.AddChild("StartLineTarget");
    line.AddChild("RaceSpawnPoint", course::spawnPoint);

    GameObject& pin = line.AddChild("Pin", {-course::lineHalfLength, 0, 0});
    AddSolid(pin, tag::mark, engine::Shape::Cylinder, {1.2f, 6, 1.2f});
    AddMesh(pin, SharedMesh("StartPin", [](MeshBuilder& b) { FlagBuoy(b, coursecolor::mark); }));

    GameObject& boat = line.AddChild("StartBoat", {course::lineHalfLength + 1.6f, 0, 0});
    // The centre is 1.6 outside the line's end and half the width is 1.65, so the box overlaps the
    // line by 0.05 and leaves no gap beside it.
    AddSolid(boat, tag::startBoat, engine::Shape::Box, {3.3f, 6, 10});
    AddMesh(boat, SharedMesh("StartBoat", StartBoat));
    return line;
}

}  // namespace

void BuildCourse(const SailingContext& scene) {
    auto& environment = scene.Get<EnviromentWindEtc>();
    environment.gustPrefab = WindTemplate();
    environment.islandRoundPrefab = RoundIslandTemplate();
    environment.islandLongPrefab = LongIslandTemplate();
    environment.markPrefab = DroppedMarkTemplate();
    environment.goCelebration = BuildCelebration();

    GameObject& area = GameObject::Create("RaceArea");
    // Done before anything is added below, so the whole course is put together while the area is
    // off.
    area.SetActive(false);
    scene.hub.goRaceArea = area;
    // Hangs on the area and not on the group, so moving the group leaves the tide in place.
    environment.goTideOnCourse = AddTidePatch(area, "TideOnCourse", Vec3{0}, Vec2(tideWidth), 1);

    GameObject& group = area.AddChild("Course");
    environment.goCourseAll = group;
    environment.goStartLine = AddStartLine(group);
    environment.goGustSpawn = group.AddChild("GustSpawn", {0, 0, 10});
    GameObject& topMark = AddMark(group, 1, {0, 0.3f, 75}, 0);
    environment.goCourseTopMark = topMark;
    AddMark(group, 2, course::bottomMark, 180);

    group.AddChild("SpawnIsMiddleRight", {44, 0, 34});
    // The -0.3 cancels the mark's own height. With the mark at z = 75 this point is at z = 89.
    topMark.AddChild("SpawnIsTopRight", {30, -0.3f, 14});
    topMark.AddChild("SpawnIsTopLeft", {-30, -0.3f, 6});

    BuildCourseFlyOver(scene, group);
}

}  // namespace content
