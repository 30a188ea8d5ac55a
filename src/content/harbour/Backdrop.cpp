#include "content/harbour/Backdrop.h"

#include "content/harbour/HarbourWeather.h"
#include "content/harbour/PathBoats.h"
#include "content/harbour/Scenery.h"
#include "engine/anim/BezierPath.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace content {
namespace {

constexpr Vec3 courseCentre = {-130, 0, 320};
// The first leg is a close reach that turns the sunny side of the sails to the camera.
constexpr float courseTurn = -28;
constexpr float courseHalfLength = 150;
constexpr double boatSpeed = 3.6;
// Where on its course the boat is when the app starts.
constexpr double headStart = 325;

constexpr float fieldOfView = 44;
constexpr float cameraBearing = 256;
constexpr float cameraSway = 7;
constexpr float cameraDistance = 20;
constexpr float cameraHeight = 2.6f;
// From the middle of the picture to its right edge.
constexpr float boatAcross = 0.56f;

/// Carries the boat round its course and the camera with it. Both go by the app's clock, so a change of scene does
/// not show.
class Cruise final : public Component {
public:
    Handle<engine::BezierPath> course;
    ObjectHandle boat, camera;

    void Start() override { Update(); }

    void Update() override {
        const auto along = static_cast<float>(std::fmod(headStart + boatSpeed * Time::Now(), course->Length()));
        boat->SetPosition(course->PointAt(along));
        boat->SetRotation(course->RotationAt(along));

        const Vec2 screen = engine::Screen::Size();
        const float halfWidth = cameraDistance * std::tan(0.5f * fieldOfView * engine::degToRad) * screen.x / screen.y;
        const Quat view =
            engine::FromYaw(cameraBearing + cameraSway * static_cast<float>(std::sin(0.07 * Time::Now())));
        camera->SetRotation(view);
        camera->SetPosition(boat->Position() + view * Vec3{-boatAcross * halfWidth, cameraHeight, -cameraDistance});
    }
};

}  // namespace

void BuildBackdrop() {
    GameObject& backdrop = GameObject::Create("Backdrop");
    auto& weather = backdrop.AddComponent<HarbourWeather>();
    BuildScenery(backdrop, weather);
    BuildMoorings(backdrop, weather);

    auto& cruise = backdrop.AddComponent<Cruise>();
    cruise.course = backdrop.AddChild("Course", courseCentre).AddComponent<engine::BezierPath>();
    cruise.course->Object().SetEuler({0, courseTurn, 0});
    cruise.course->SetPoints(FigureOfEight({}, courseHalfLength), true);
    cruise.boat = backdrop.AddChild("Yacht");
    CrewBoat(*cruise.boat, BoatType::YachtTiller, Color::Hex(0x1F4E8C), Detail::High);

    cruise.camera = GameObject::Create("Main Camera");
    auto& camera = cruise.camera->AddComponent<engine::Camera>();
    camera.fieldOfView = fieldOfView;
    camera.tilt = 5;
}

}  // namespace content
