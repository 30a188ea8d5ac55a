/*
 * Passes the wind on to the renderer's Environment every frame and turns the registered objects to
 * it. AddFlagpole builds a pole with its flag and registers it through SwingToWind. Without a wind
 * source the Environment keeps its defaults and the flags follow those.
 */
#include "content/harbour/HarbourWeather.h"

#include "content/harbour/Props.h"
#include "engine/render/Environment.h"
#include "sailing/wind/WindDetection.h"

namespace content {
namespace {

using engine::MeshBuilder;

constexpr float secondsToSwing = 1.5f;

// Both are one unit tall, to be scaled by the pole's height.
void AddPole(MeshBuilder& builder) {
    builder.Smooth().Taper({0, -0.1f, 0}, {0, 1, 0}, 0.013f, 0.008f, 5, false);
    builder.Paint(Color::Hex(0xF2B234)).Sphere({0, 1.01f, 0}, 0.018f, 4, 2);
}

void AddFlag(MeshBuilder& builder) {
    builder.Sheet(7, 2, [](float u, float v, engine::Vertex& vertex) {
        // The cloth streams along -z and narrows to 45% of its height at the free end.
        vertex.position = {0, 0.87f + (v - 0.5f) * 0.23f * (1 - 0.55f * u) - 0.025f * u * u, -0.44f * u};
    });
}

}  // namespace

void HarbourWeather::SwingToWind(GameObject& object, float wander, float roll) {
    swingers_.push_back({object, wander, roll});
}

void HarbourWeather::Update() {
    engine::Environment& environment = engine::Environment::Current();
    environment = {};
    if (wind) {
        environment.windDirection = wind->windDirectionG;
        environment.windSpeed = wind->windSpeedG;
    }
    // Closes a share of the gap each frame, so about 63% of a shift is made up after 1.5 seconds.
    direction_ = engine::LerpAngle(direction_, environment.windDirection, Time::Delta() / secondsToSwing);

    double time = Time::Now();
    for (const Swinger& swinger : swingers_) {
        // Added before the skip, so that hiding one object does not shift the swing of those after
        // it.
        time += 17.3;  // Each keeps its own time.
        if (!swinger.object || !swinger.object->ActiveInHierarchy()) continue;
        const auto wave = [time](double rate) { return static_cast<float>(std::sin(time * rate)); };
        swinger.object->SetLocalEuler({0, direction_ + swinger.wander * wave(0.23), swinger.roll * wave(1.3)});
    }
}

void AddFlagpole(GameObject& parent, Vec3 foot, float height, Color color, HarbourWeather& weather) {
    GameObject& pole = AddScenery(parent, "Flagpole", foot, engine::SharedMesh("Flagpole", AddPole)).Object();
    pole.SetLocalScale(Vec3(height));
    AddMesh(pole, engine::SharedMesh("Flag", AddFlag), engine::Material::Flag(color, 0.035f));
    weather.SwingToWind(pole, 3);
}

}  // namespace content
