// The boats that lie still: those on swinging moorings, and the ship alongside the port.

#include "content/boats/SceneryBoats.h"
#include "content/harbour/Chart.h"
#include "content/harbour/HarbourWeather.h"
#include "content/harbour/Props.h"
#include "content/harbour/Scenery.h"

namespace content {
namespace {

using engine::Material;
using engine::MeshBuilder;

struct Mooring {
    Vec2 place;  ///< from where free sailing starts
    BoatType type;
    int paint;
};

constexpr Color paints[] = {Color::Hex(0xFFFFFF), Color::Hex(0x1F4E8C), Color::Hex(0xD9483B), Color::Hex(0x2E9E8F)};

// On both sides of a boat that sets off for the bridge, and near enough for the first lesson to read the wind from.
constexpr Mooring moorings[] = {
    {{-30, 33}, BoatType::YachtWheel, 2},  {{-52, 56}, BoatType::YachtWheel, 0},
    {{-74, 42}, BoatType::YachtWheel, 1},  {{-108, 60}, BoatType::PowerCruiser, 0},
    {{-128, 92}, BoatType::YachtWheel, 3}, {{-40, -16}, BoatType::YachtWheel, 1},
    {{-70, 96}, BoatType::YachtWheel, 0},  {{-176, 68}, BoatType::YachtWheel, 0},
};
constexpr float ropeLength = 3.2f;
constexpr float seenWithin = 330;

// The buoy is at the origin, and the boat lies astern of it.
void AddMooredBoat(MeshBuilder& builder, const Mooring& mooring) {
    const HullShape& hull = DesignOf(mooring.type).hull;
    builder.Push({0, 0, -ropeLength - hull.bow});
    AppendMooredBoat(builder, mooring.type, paints[mooring.paint]);
    builder.Pop().Paint(Color::Hex(0xFFC93A)).Smooth().Sphere({0, 0.1f, 0}, 0.42f, 6, 3);
    builder.Paint(Color::Hex(0xF4EEDC)).Taper({0, 0.3f, 0}, {0, hull.bowHeight, -ropeLength}, 0.04f, 0.04f, 3, false);
}

void AddHullFootprint(GameObject& boat, const HullShape& hull, float shift) {
    const Vec3 middle{0, 0, hull.Middle() + shift};
    AddZone(boat, "hardObject", middle, {0.9f * hull.beam, 0.95f * hull.Length()});
    auto& shadow = AddScenery(boat, "Shadow", middle, engine::UnitSquare(), Material::Shadow());
    shadow.Object().SetLocalScale({1.9f * hull.beam, 1, 1.35f * hull.Length()});
}

}  // namespace

void BuildMoorings(GameObject& parent, HarbourWeather& weather) {
    for (const Mooring& mooring : moorings) {
        const std::string model = fmt::format("Moored {} {}", static_cast<int>(mooring.type), mooring.paint);
        auto& boat =
            AddScenery(parent, "MooredBoat", chart::freeSailing + AtHeight(mooring.place, 0),
                       engine::SharedMesh(model, [&](MeshBuilder& builder) { AddMooredBoat(builder, mooring); }),
                       Material::Lit(engine::colors::white, 0.5f));
        boat.drawDistance = seenWithin;
        const HullShape& hull = DesignOf(mooring.type).hull;
        AddHullFootprint(boat.Object(), hull, -ropeLength - hull.bow);
        weather.SwingToWind(boat.Object(), 3.5f, 1.2f);
    }
}

GameObject& BuildBigShip(GameObject& parent) {
    const HullShape& hull = DesignOf(BoatType::Ship).hull;
    const auto model = [](MeshBuilder& builder) { AppendMooredBoat(builder, BoatType::Ship, paints[1]); };
    const Vec3 berth = chart::port + Vec3{0, 0, 0.5f * hull.beam + 2};
    GameObject& ship = AddScenery(parent, "BigShip", berth, engine::SharedMesh("BigShip", model)).Object();
    ship.SetLocalEuler({0, 90, 0});
    AddHullFootprint(ship, hull, 0);
    return ship;
}

}  // namespace content
