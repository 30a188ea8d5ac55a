/*
 * Sets up a yacht's jib next to wind markers, with a panel of sliders for tuning the sail. A
 * single JibBoneAll component is the shared state: the yacht, the markers and the panel are built
 * in turn, and each step stores its handles in that component. It therefore has to exist before
 * the first step runs. The canvas made for the panel is also passed on to the course test rigs.
 */
#include "content/scenes/DevelopmentScene.h"

#include "content/boats/Curves.h"
#include "content/boats/rig/Rig.h"
#include "content/course/CourseTestRigs.h"
#include "content/ui/Kit.h"
#include "engine/render/Camera.h"
#include "sailing/sails/JibBoneAll.h"

namespace content {
namespace {

// Shared by the arrow and the cube, so moving it moves both together.
constexpr Vec3 windMarkPlace{0, 2, 7.5f};

// Hangs the hull, the spars and the jib on the object that carries the rig component. They are
// made from one design, so sail and spars match. The curve fitting comes last because it is handed
// nothing but the rig, whose sail handles are filled by then.
void AddYacht(JibBoneAll& rig) {
    GameObject& yacht = rig.Object();
    const BoatDesign& design = DesignOf(BoatType::YachtWheel);
    AddHull(yacht, "Hull", design, Detail::High, design.topsides);
    AddSpars(yacht, design, Detail::High);
    rig.goJibSail = AddJib(yacht, *design.rig, Detail::High);
    rig.goRefJib = yacht.AddChild("JibRef");
    curves::Fit(rig);
}

// The rig tips the arrow over by a quarter turn, so it is modelled pointing up. It then flies with the wind.
void AddWindMarks(JibBoneAll& rig) {
    // The shaft runs from -1.2 to 0.7 and the cone from there to 1.5, which makes the arrow 2.7
    // long with its origin inside the shaft.
    const MeshPtr arrow = SharedMesh("RigWindArrow", [](MeshBuilder& b) {
        b.Paint(paint::orange).Cylinder({0, -1.2f, 0}, {0, 0.7f, 0}, 0.08f).Cone({0, 0.7f, 0}, {0, 1.5f, 0}, 0.28f);
    });
    const MeshPtr cube =
        SharedMesh("RigWindCube", [](MeshBuilder& b) { b.Paint(paint::yellow).Box(Vec3{0}, Vec3{0.35f}); });
    rig.ArrowWind = AddPart(rig.Object(), "ArrowWind", arrow, windMarkPlace);
    rig.cubeWind = AddPart(rig.Object(), "cubeWind", cube, windMarkPlace);
}

void AddPanel(kit::Parent canvas, JibBoneAll& rig) {
    // The two handles are references into the rig. Assigning through a const row of the table
    // therefore still fills the rig's own fields.
    struct Setting {
        const char* name;
        kit::Range range;
        Handle<ui::Slider>& slider;
        Handle<ui::Label>& label;
    };
    const Setting settings[] = {
        {"SliTension", {0, 3, 2}, rig.sliTension, rig.txTension},
        {"SliDepthMax", {0, 1.5f, 0.5f}, rig.sliDepthMax, rig.txDepthMax},
        {"SliDepthPos", {1, 9, 4, true}, rig.sliDepthPos, rig.txDepthPos},
        {"SliJibCarForward", {0.5f, 1.2f, 1}, rig.sliJibCarForward, rig.txJibCarForward},
        {"SliSheetStar", {0.3f, 0.9f, 0.8f}, rig.sliSheetStar, rig.txSheetStar},
        {"SliSheetPort", {0.3f, 0.9f, 0.3f}, rig.sliSheetPort, rig.txSheetPort},
    };

    auto panel = kit::Card(canvas, "JibPanel").At(kit::Anchor::Right, -theme::space).Width(330).Gap(0);
    // Stores the slider through its reference parameter and returns the label, whose text is still
    // empty. The fixed caption width makes the sliders start at the same place in each row.
    const auto addRow = [&](const char* name, kit::Range range, Handle<ui::Slider>& slider) {
        auto row = kit::Row(panel, "Setting");
        auto label = kit::Text(row, "Caption", "", kit::Type::Small).Width(150).OneLine();
        slider = kit::Slider(row, name, range, {}).FillWidth();
        return label;
    };
    // The rig gets no handle to this label, so its caption is written here once. The labels in the
    // table go to the rig without text.
    addRow("SliWindDirection", {0, 360, 60}, rig.windDirection)->SetText("Wind direction");
    for (const Setting& setting : settings) setting.label = addRow(setting.name, setting.range, setting.slider);
    // The toggle starts from the rig's current flag, so the two agree at first. The lambda keeps a
    // reference to the rig, which has to outlive the toggle.
    kit::Toggle(
        panel, "TogSelfTacking", "Self-tacking", [&rig](bool on) { rig.jibSelfTacking = on; }, rig.jibSelfTacking);
}

}  // namespace

void BuildDevelopmentScene() {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.AddComponent<engine::Camera>();
    camera.SetPosition({-9, 11, -10});
    camera.LookAt({1.5f, 2, 3});

    auto& rig = GameObject::Create("JibRig").AddComponent<JibBoneAll>();
    AddYacht(rig);
    AddWindMarks(rig);

    auto canvas = kit::Canvas();
    AddPanel(canvas, rig);
    BuildCourseTestRigs({-8, 0, 6}, canvas.Object());
}

}  // namespace content
