#include "timetrial/OtherBoat.h"

#include "engine/render/MeshRenderer.h"

namespace Kestrane::sail {

namespace {

constexpr float sunkHeight = -2;

// The new heading, moved by a whole turn where that lets the boat turn the short way across north.
float AcrossNorth(float last, float heading) {
    if (last < 90 && heading > 270) return heading - 360;
    if (heading < 90 && last > 270) return heading + 360;
    return heading;
}

bool HasParkedAttitude(const PathSample& sample) {
    return sample.pitch == hiddenSample.pitch && sample.heel == hiddenSample.heel;
}

void ShowChild(GameObject& parent, std::string_view name, bool show) {
    if (GameObject* child = parent.FindChild(name)) child->SetActive(show);
}

}  // namespace

void OtherBoat::Adopt(GameObject& copy) {
    object = copy;
    onBoard_ = copy.FindChild("OnBoardAll");
    body_ = copy.FindChild("HullBody");
}

void OtherBoat::AdoptMotorBoat(GameObject& copy) {
    Adopt(copy);
    mainsail_ = copy.FindChild("OnBoardAll/Empty");
}

void OtherBoat::AdoptSailingBoat(GameObject& copy, int number, Color colour, bool solid) {
    Adopt(copy);
    const GameObject* model = onBoard_ ? onBoard_->Child(0) : nullptr;
    mainsail_ = model ? model->FindChild("Rig/MainsailMastBoom") : nullptr;
    if (!mainsail_) return;

    const GameObject* patch = mainsail_->FindChild("ColourPatch");
    if (auto* renderer = patch ? patch->GetComponent<engine::MeshRenderer>() : nullptr)
        renderer->material.color = colour;
    for (const int each : {1, 2, 3}) ShowChild(*mainsail_, "SailNum" + NumberText(each), each == number);
    ShowChild(*mainsail_, "ClothSail", solid);
    ShowChild(*mainsail_, "GhostSail", !solid);
}

void OtherBoat::PlaceAtStart() {
    // Sample 1 is taken as the clock starts; sample 0 was taken before the boat had settled on the spawn point.
    const PathSample& start = path[path.size() > 1 ? 1 : 0];
    current_ = path.front();
    current_.position = start.position;
    current_.heading = start.heading;
    previous_ = current_;
    Ease(1);
}

bool OtherBoat::AimAt(int second) {
    if (!HasSample(second)) {
        current_.position.y = sunkHeight;
        previous_ = current_;
        return false;
    }
    previous_ = current_;
    previous_.heading = engine::WrapDegrees(previous_.heading);
    current_ = path[second];
    current_.heading = AcrossNorth(previous_.heading, current_.heading);
    return true;
}

bool OtherBoat::JumpTo(int second) {
    if (HasSample(second)) current_ = path[second];
    previous_ = current_;
    Ease(1);
    return HasSample(second);
}

void OtherBoat::Ease(float t) {
    const auto eased = [&](float PathSample::*angle) { return Lerp(previous_.*angle, current_.*angle, t); };
    object->SetLocalPosition(Lerp(previous_.position, current_.position, t));
    object->SetLocalEuler({0, eased(&PathSample::heading), 0});
    // A sunk or parked boat cannot be seen, so it must not be hit.
    if (body_) body_->SetActive(current_.position.y > sunkHeight);
    if (onBoard_) {
        onBoard_->SetLocalEuler(
            {eased(&PathSample::pitch) - attitudeOffset, 0, eased(&PathSample::heel) - attitudeOffset});
        // A parked boat stands on end, and a long hull would show above the water.
        onBoard_->SetActive(!HasParkedAttitude(current_));
    }
    if (mainsail_) mainsail_->SetLocalEuler({0, eased(&PathSample::boom) - attitudeOffset, 0});
}

}  // namespace Kestrane::sail
