/*
 * Builds the main camera, the two inset cameras and the widgets around them, and stores handles to
 * the inset parts in the scene's CameraControl, to which clicks and target choices are passed on.
 * The cameras must come before the inset widgets, because the frame's layout callback copies their
 * handles when it is set. From then on, laying out the frame turns its box on the screen into the
 * inset cameras' viewports. The target chooser is built apart and needs a CameraControl already on
 * the scripts object.
 */
#include "content/ui/CameraRig.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraControl.h"

namespace content {
namespace {

using engine::Camera;

constexpr Vec2 frameSize{120, 96};
constexpr float frameWidth = 3;
/// The most at which the frame still hides the view's square corners.
constexpr float frameRadius = 7;

Camera& AddCamera(std::string name) {
    return GameObject::Create(std::move(name)).AddComponent<Camera>();
}

void BuildCameras(CameraControl& rig) {
    Camera& main = AddCamera("Main Camera");
    main.fieldOfView = 68;
    main.Object().SetPosition({0, 4, -10});
    rig.tempMount = GameObject::Create("tempMount");
    GameObject::Create("camTargetDrone");

    Camera& high = AddCamera("CameraUpHigh");
    high.orthographic = true;
    high.orthographicSize = 60;
    high.cullingMask = engine::layer::world | engine::layer::overhead;
    rig.goCameraUpHigh = high.Object();

    Camera& upwind = AddCamera("CameraLookingUpwind");
    upwind.fieldOfView = 50;
    upwind.nearClip = 2.5f;  // past the own rig
    upwind.cullingMask = engine::layer::world | engine::layer::outlined;
    rig.goCameraLookingUpwind = upwind.Object();
    rig.ShowViewportCamera(false);
}

/// Keeps both inset cameras' viewports inside the frame.
void FollowFrame(CameraControl& rig, ui::Rect& frame) {
    // The handles are copied, and tested at each call, so a camera that is gone is skipped. The
    // frame is captured by reference, which holds because the callback lives in that same rect.
    frame.onLaidOut = [&frame, cameras = std::array{rig.goCameraUpHigh, rig.goCameraLookingUpwind}] {
        // At scale 1 the view starts 3 * 0.8 = 2.4 units inside the frame, so the 3-unit border
        // overlaps its edge by 0.6 and leaves no gap.
        const float inset = frameWidth * 0.8f * ui::Canvas::Scale();
        const ui::Box box = frame.ScreenBox();
        // Viewports are fractions of the screen: a corner at pixel 192 of 1920 gives 0.1.
        const Vec2 corner = (box.min + inset) / engine::Screen::Size();
        const Vec2 size = (box.Size() - 2 * inset) / engine::Screen::Size();
        for (const ObjectHandle& camera : cameras) {
            if (camera) camera->GetComponent<Camera>()->viewport = {corner.x, corner.y, size.x, size.y};
        }
    };
}

void BuildInsetView(kit::Parent parent, CameraControl& rig) {
    const auto view = kit::Row(parent, "InsetView").Gap(theme::space / 2).AlignItems(ui::Align::Start);
    const auto frame =
        kit::Block(view, "ViewportBorder", theme::clear, frameRadius).Size(frameSize.x, frameSize.y).Layer(1).Hidden();
    frame->borderWidth = frameWidth;
    frame->borderColor = theme::white;
    frame.With<ui::Button>()->onClick.Add(BIND(rig, ViewportNext));
    FollowFrame(rig, frame.Rect());
    rig.goViewPortBorder = frame;
    rig.goViewport = kit::IconButton(view, "Viewport", Icon::Map, {});
}

}  // namespace

void BuildCameraRig(const SailingContext& scene) {
    auto& rig = scene.Get<CameraControl>();
    rig.followOnStart = true;
    rig.initLoaded = true;
    BuildCameras(rig);
    BuildInsetView(scene.screen[Region::Side], rig);
}

kit::Widget<ui::Dropdown> BuildCameraTargetChooser(kit::Parent parent, GameObject& scripts) {
    auto& rig = *scripts.GetComponent<CameraControl>();
    // NewCameraTarget gets an int and not the text, so keep the order of these options in step
    // with it.
    const auto chooser = kit::Dropdown(parent, "CameraTarget", {"My boat", "Boat 1", "Boat 2", "Boat 3", "Drone"},
                                       BIND(rig, NewCameraTarget));
    rig.targetDropdown = chooser;
    return chooser;
}

}  // namespace content
