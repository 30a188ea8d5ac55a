/*
 * Builds dinghies that sail themselves round closed courses. AddPathBoat lays the course as a
 * Bezier path, sets a follower on it and has CrewBoat fit out the hull. From then on the wind
 * reading feeds the mainsail trim, and Crew turns the wanted sail angle into the pose of boom,
 * hull and sailor. The chased boat and the pair that rounds the marks differ in speed, in starting
 * point and in what is hung on them.
 */
#include "content/harbour/PathBoats.h"

#include <algorithm>

#include "content/harbour/Props.h"
#include "sailing/aids/PathAdjustMainsail.h"
#include "sailing/course/PathFollowerT.h"
#include "sailing/wind/WindDetection.h"

namespace content {
namespace {

constexpr Color tailYellow = Color::Hex(0xFFDE2A);

// Slower than a dinghy that is sailed well, so that a pupil can catch up.
constexpr float yellowTailSpeed = 2.7f;
constexpr Vec2 tailSize{9, 17};
constexpr float fleetSpeed = 3.4f;

/// Eases the boom to where PathAdjustMainsail wants it, heels the boat away from the wind and sits the sailor out.
class Crew final : public Component {
public:
    Crew(const SceneryBoat& boat, PathAdjustMainsail& trim)
        : onBoard_(boat.onBoard), boom_(boat.sailAssembly), sailor_(boat.sailor), trim_(trim) {}

    void Update() override {
        constexpr float secondsToTrim = 0.7f;
        constexpr float heel = 9;
        constexpr float hike = 0.7f;
        // Until a sail angle other than 0 has been seen, the share is 1 and the boom jumps
        // straight to its place, so a new boat doesn't swing its sail out from the middle. After
        // that it closes part of the gap each frame: 0.02 / 0.7, or about 3%, for a frame of 0.02
        // s.
        const float share = settled_ ? Time::Delta() / secondsToTrim : 1;
        settled_ = trim_->sailAngle != 0;
        boomAngle_ = Lerp(boomAngle_, trim_->sailAngle, share);
        // Heel and hike are full from the upwind angle outwards: with 28, a boom at 14 gives 0.5,
        // and one at 42 is clamped to 1. The upwind angle must not be 0.
        const float toPort = Clamp(boomAngle_ / trim_->sailAngleUpwind, -1, 1);
        // One swell takes about 4.5 s. The slot shifts its phase, so that boats don't rock in
        // step.
        const auto swell = static_cast<float>(std::sin(Time::Now() * 1.4 + Life().slot));
        boom_->SetLocalEuler({0, boomAngle_, 0});
        onBoard_->SetLocalEuler({0.8f * swell, 0, (heel + swell) * toPort});
        sailor_->SetLocalPosition({hike * toPort, sailor_->LocalPosition().y, sailor_->LocalPosition().z});
    }

private:
    ObjectHandle onBoard_, boom_, sailor_;
    Handle<PathAdjustMainsail> trim_;
    float boomAngle_ = 0;
    bool settled_ = false;
};

class RestartsWhenShown final : public Component {
public:
    // The follower has to be on the same object already; AddPathBoat sees to that before
    // BuildYellowTail adds this.
    void OnEnable() override { GetComponent<PathFollowerT>()->ResetPathDistance(); }
};

GameObject& AddPathBoat(GameObject& parent, const std::string& name, const std::vector<Vec3>& course, float speed,
                        Color topsides) {
    // The path is a sibling of the boat, not its child, or the boat would carry its own course
    // along. `course` must hold at least one point, since the boat is placed on the first.
    auto& path = parent.AddChild(name + "Path").AddComponent<engine::BezierPath>();
    path.SetPoints(course, true);
    GameObject& boat = parent.AddChild(name, course.front());
    auto& follower = boat.AddComponent<PathFollowerT>();
    follower.pathCreator = path;
    follower.speed = speed;
    CrewBoat(boat, BoatType::Dinghy, topsides, Detail::Low);
    return boat;
}

// A fan that fades astern, as large as the zone that counts.
void AddTail(engine::MeshBuilder& builder) {
    builder.Sheet(4, 4, [](float u, float v, engine::Vertex& vertex) {
        const float side = 2 * u - 1;
        // v is 1 at the boat, where the fan is 2.2 wide, and 0 at its far end, 17 astern and 9
        // wide. The alpha falls to 0 there and along both sides.
        vertex.position = {0.5f * side * Lerp(tailSize.x, 2.2f, v), 0, -tailSize.y * (1 - v)};
        vertex.color = tailYellow.WithAlpha(std::min(1.6f * v, 0.95f) * (1 - std::pow(side, 4.0f)));
    });
}

}  // namespace

// The second pass mirrors x but not z, so the two long legs cross at `centre` and both end turns
// go from south to north, through the wind. `halfLength` must be more than 18. With 55 the first
// point is {37, 9} from the centre, and the tips are at 55 and -55.
std::vector<Vec3> FigureOfEight(Vec3 centre, float halfLength) {
    constexpr float turn = 9;
    const float straight = halfLength - turn;
    std::vector<Vec3> points;
    for (const float end : {1.0f, -1.0f}) {
        for (const Vec2 point : {Vec2{straight - turn, turn},
                                 {0.45f * straight, 0.5f * turn},
                                 {-0.45f * straight, -0.5f * turn},
                                 {turn - straight, -turn},
                                 {-straight, -0.8f * turn},
                                 {-halfLength, 0},
                                 {-straight, 0.8f * turn}}) {
            points.push_back(centre + Vec3{end * point.x, 0, point.y});
        }
    }
    return points;
}

void CrewBoat(GameObject& root, BoatType type, Color topsides, Detail detail) {
    const SceneryBoat boat = BuildSceneryBoat(root, type, topsides, detail);
    GameObject& vane = root.AddChild("WindRayStart", {0, 10, 0});
    auto& wind = root.AddComponent<WindDetection>();
    wind.WindRayStart = vane;
    wind.WindEffectOn = vane;
    auto& trim = root.AddComponent<PathAdjustMainsail>();
    trim.windDetection = wind;
    trim.boat = root;
    // The trim gets an empty child for its sail, which leaves the visible boom to Crew alone.
    trim.sailAssy = root.AddChild("WantedBoom");
    trim.sailAngleUpwind = 28;
    trim.sailAngleReach = 42;
    trim.sailAngleDownwind = 55;
    root.AddComponent<Crew>(boat, trim);
}

void BuildYellowTail(GameObject& parent, const std::vector<Vec3>& course) {
    GameObject& boat = AddPathBoat(parent, "YellowTail", course, yellowTailSpeed, tailYellow);
    boat.AddComponent<RestartsWhenShown>();
    AddScenery(boat, "Tail", {0, 0, -1.5f}, engine::SharedMesh("YellowTail", AddTail), engine::Material::Decal());
    // The zone reaches from 3 ahead of the boat's origin to 17 astern.
    AddZone(boat, "YellowTailArea", {0, 0, -0.5f * tailSize.y + 1.5f}, tailSize + Vec2{0, 3});
}

std::vector<Vec3> BuildPathBoats(GameObject& parent, Vec3 centre) {
    constexpr float halfLength = 55;
    constexpr Color topsides[] = {Color::Hex(0xE2543E), Color::Hex(0x2FB56B)};
    std::vector<Vec3> course = FigureOfEight(centre, halfLength);
    for (const Color color : topsides) {
        // Each turn of the list puts the next point first, where the boat starts, so the two set
        // off about 42 apart on the same loop and keep their distance at the same speed.
        std::rotate(course.begin(), course.begin() + 1, course.end());
        AddPathBoat(parent, "PathBoat", course, fleetSpeed, color);
    }
    const Vec3 toMark{halfLength - 10, 0, 0};
    return {centre - toMark, centre + toMark};
}

}  // namespace content
