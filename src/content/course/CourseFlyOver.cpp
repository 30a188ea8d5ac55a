#include "content/course/CourseFlyOver.h"

#include "content/course/Course.h"
#include "content/course/CourseShapes.h"
#include "content/scenes/SailingScene.h"
#include "engine/render/Camera.h"
#include "game/hub/GameManager.h"
#include "sailing/course/PathFollowerT.h"
#include "sailing/environment/EnviromentWindEtc.h"

namespace content {

namespace {

constexpr float lapSeconds = 9.5f;  // just inside the camera's ten
// The camera hangs 180 behind its target and 30 above it. This brings it to 58 behind the marker and 16 above the sea.
constexpr Vec3 targetLead{0, -14, 122};
constexpr float overheadFrom = 5.5f;  // seconds; by then the count-down has left the middle of the screen

// Up to the top mark, down to the bottom one, up again a little wider, and down to the finish.
std::vector<Vec3> TrackPoints(Vec3 topMark) {
    constexpr float inner = course::roundingRadius;
    constexpr float outer = inner + 3;
    std::vector<Vec3> points{{inner, 0, -10}, {inner, 0, topMark.z / 2}};
    const auto add = [&points](const std::vector<Vec3>& more) {
        points.insert(points.end(), more.begin(), more.end());
    };
    const float midway = (topMark.z + course::bottomMark.z) / 2;

    add(Arc(topMark, inner, 90, -90, 4));
    add({{-inner, 0, midway}});
    add(Arc(course::bottomMark + Vec3{(outer - inner) / 2, 0, 0}, (outer + inner) / 2, 270, 90, 4));
    add({{outer, 0, midway}});
    add(Arc(topMark, outer, 90, -90, 4));
    add({{-outer, 0, topMark.z / 2}, {-outer, 0, -10}});
    return points;
}

/// On the painted track, so it runs while the tour does. It fits the track to the course in force, and flies the
/// camera's target along with the marker, always facing up the course so that the hairpins do not spin the view.
class Tour : public Component {
public:
    ObjectHandle topMark;
    ObjectHandle cameraTarget;
    Handle<engine::Camera> overhead;
    Handle<PathFollowerT> marker;

    void OnEnable() override {
        shownAt_ = Time::Now();
        Update();
    }

    void Update() override {
        const float distance = topMark->LocalPosition().z;
        if (distance != laidFor_) LayTrack(distance);
        overhead->SetEnabled(Time::Now() - shownAt_ > overheadFrom);

        const Vec3 followed = marker->Object().LocalPosition();
        cameraTarget->SetLocalPosition(targetLead + Vec3{followed.x * 0.3f, 0, followed.z});
    }

private:
    void LayTrack(float topMarkDistance) {
        laidFor_ = topMarkDistance;
        auto& path = *marker->pathCreator;
        path.SetPoints(TrackPoints({0, 0, topMarkDistance}));
        marker->speed = path.Length() / lapSeconds;
        marker->ResetPathDistance();

        constexpr int arrowCount = 64;
        const float step = path.Length() / arrowCount;
        const auto at = [&](float along) {
            return Object().InverseTransformPoint(path.PointAt(along, engine::EndOfPath::Stop));
        };
        MeshBuilder arrows;
        for (int i = 0; i < arrowCount; ++i) {
            const float along = step * static_cast<float>(i);
            arrows.Arrow(at(along), at(along + step * 0.8f), 0.7f, 2.1f, 1.7f);
        }
        GetComponent<engine::MeshRenderer>()->mesh = arrows.Build();
    }

    double shownAt_ = 0;
    float laidFor_ = 0;
};

PathFollowerT& AddMarker(GameObject& track) {
    GameObject& marker = track.AddChild("pathFollower");
    GameObject& dart = marker.AddChild("Dart");
    dart.SetActive(false);
    const auto mesh = SharedMesh("TourDart", [](MeshBuilder& b) {
        b.Mirrored([&b] { b.Triangle({0, 0.2f, 3.6f}, {2, 0.2f, -2.2f}, {0, 1.2f, -1}); });
    });
    AddMesh(dart, mesh, Material::Lit(Color::Hex(0xFF3D57), 0.4f));

    auto& follower = marker.AddComponent<PathFollowerT>();
    follower.pathCreator = track.AddChild("RacePath").AddComponent<engine::BezierPath>();
    follower.endOfPathInstruction = engine::EndOfPath::Stop;
    follower.pathFollower = dart;
    return follower;
}

}  // namespace

void BuildCourseFlyOver(const SailingContext& scene, GameObject& courseGroup) {
    GameManager& hub = scene.hub;
    auto& environment = scene.Get<EnviromentWindEtc>();
    hub.pathHotdog = AddDecal(courseGroup, "pathHotdog", engine::UnitSquare(), coursecolor::track, 3);
    hub.pathTarget = courseGroup.AddChild("pathTarget");
    hub.pathCameraPosition = courseGroup.AddChild("pathCameraPosition");
    for (const auto& item : {hub.pathHotdog, hub.pathTarget, hub.pathCameraPosition}) item->SetActive(false);

    environment.goCourseCamera = hub.pathCameraPosition->AddChild("CourseCamera");
    auto& overhead = environment.goCourseCamera->AddComponent<engine::Camera>();
    overhead.depth = 0.5f;  // over the main view, under the insets
    overhead.fieldOfView = 78;

    PathFollowerT& marker = AddMarker(*hub.pathHotdog);
    hub.pathFollower = marker.Object();
    auto& tour = hub.pathHotdog->AddComponent<Tour>();
    tour.topMark = environment.goCourseTopMark;
    tour.cameraTarget = hub.pathTarget;
    tour.overhead = overhead;
    tour.marker = marker;
}

}  // namespace content
