/*
 * Registers the recipe for a boat and holds the steps that build it. BuildBoat() makes two main
 * children, one for what lies around the boat and one for what is on board, then adds the network
 * view, the manager, the sailing parts, the streams, the ripple sensors and the trail. Many of the
 * components are handed references to those two children. The view must come before the streams
 * and the sensors, as both fetch it from the boat.
 */
#include "content/boats/BoatTemplate.h"

#include "content/boats/Curves.h"
#include "engine/render/TrailRenderer.h"
#include "game/boat/BoatManager.h"
#include "online/race/RaceProgress.h"
#include "online/streams/NetUp5.h"
#include "online/streams/NetUpOccassional.h"
#include "online/streams/NetUpOften.h"
#include "online/streams/NetUpRegular.h"
#include "sailing/aids/SailorControls.h"
#include "sailing/aids/WindwardFacing.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/sails/SetMyJib.h"
#include "sailing/sails/SetMySail.h"
#include "sailing/wind/WaveletController.h"
#include "sailing/wind/WaveletSensor.h"

namespace content {
namespace {

// Looks the template up when a boat is built, not when the boat is registered, so the named one
// may be registered later. An unknown name gives an empty Template instead of a failure.
Template Named(std::string_view name) {
    const Template* recipe = Templates::Find(name);
    return recipe ? *recipe : Template{};
}

// One sensor to each cell of the ripples' grid, over the water that the camera shows best.
void AddRippleSensors(GameObject& boat, BoatManager& manager) {
    constexpr float spacing = 8;
    manager.waveletSensorsGroup = boat.AddChild("WaveletSensors");
    manager.waveletSensorsGroup->AddComponent<WaveletController>();
    // Another player's boat keeps the group and its controller but gets no sensors.
    if (!boat.GetComponent<services::NetworkView>()->IsMine()) return;

    const Template ripple = Named("Wavelet");
    // Five rows of five make 25 sensors, from 8 behind the boat to 24 ahead and up to 16 to either
    // side, at a height of 10.
    for (int ahead = -1; ahead <= 3; ++ahead) {
        for (int across = -2; across <= 2; ++across) {
            const Vec3 place{static_cast<float>(across) * spacing, 10, static_cast<float>(ahead) * spacing};
            GameObject& sensor = manager.waveletSensorsGroup->AddChild("WaveletSensor", place);
            sensor.AddComponent<WaveletSensor>().waveletPrefab = ripple;
            manager.waveletSensorsList.emplace_back(sensor);
        }
    }
}

// The track that the boat has sailed, which the settings can switch off.
void AddTrail(GameObject& boat) {
    auto& trail = boat.AddChild("BoatTrail").AddComponent<engine::TrailRenderer>();
    trail.style = engine::TrailRenderer::Style::Line;
    trail.lifetime = 20;
    trail.maxPoints = 48;
    trail.startWidth = trail.endWidth = 0.14f;
    trail.color = engine::colors::white.WithAlpha(0.45f);
}

void AddModel(GameObject& boat, GameObject& around, GameObject& onBoard) {
    auto& model = boat.AddComponent<MyBoatCalcs>();
    model.myBoat = boat;
    model.myAround = around;
    model.myOnBoard = onBoard;
    curves::Fit(model);

    auto& mainsail = boat.AddComponent<SetMySail>();
    mainsail.myOnBoard = onBoard;
    mainsail.vangSailCorrection = curves::VangSailCorrection();

    auto& jib = boat.AddComponent<SetMyJib>();
    jib.myAround = around;
    jib.myOnBoard = onBoard;
    jib.jibFlapCurve = curves::JibFlap();
    curves::Fit(jib);

    auto& upwindAid = boat.AddComponent<WindwardFacing>();
    upwindAid.myAround = around;
    upwindAid.chequeredMarker = Named("ChequeredMarker");

    boat.AddComponent<SailorControls>().myOnBoard = onBoard;
}

template <class Stream>
Stream& AddStream(GameObject& boat) {
    auto& stream = boat.AddComponent<Stream>();
    // The order of the calls in BuildBoat() is therefore also the order in which the view is given
    // the streams.
    boat.GetComponent<services::NetworkView>()->Observe(stream);
    return stream;
}

void BuildBoat(GameObject& boat) {
    GameObject& around = boat.AddChild("AroundAll");
    GameObject& onBoard = boat.AddChild("OnBoardAll");
    boat.AddChild("camTarget", {0, 1.3f, 0});
    boat.Interpolate();
    onBoard.Interpolate();

    // Components step in this order: the manager's ticks come before the model's physics.
    boat.AddComponent<services::NetworkView>();
    auto& manager = boat.AddComponent<BoatManager>();
    manager.goAroundAll = around;
    manager.goOnboardAll = onBoard;
    AddModel(boat, around, onBoard);
    boat.AddComponent<RaceProgress>();

    AddStream<NetUp5>(boat);
    auto& occasional = AddStream<NetUpOccassional>(boat);
    occasional.myAround = around;
    occasional.myOnBoard = onBoard;
    AddStream<NetUpOften>(boat).myAllOnboard = onBoard;
    AddStream<NetUpRegular>(boat).myAllOnboard = onBoard;

    AddRippleSensors(boat, manager);
    AddTrail(boat);
}

}  // namespace

void RegisterBoatTemplate() {
    // Only the function is handed over here; the boat's children and components come into being
    // when it runs on a new object.
    Templates::Register({boatTemplateName, BuildBoat});
}

}  // namespace content
