/*
 * Builds the rudder, the centreboard and the tiller, wheel or outboard that goes with them, and
 * hangs them on a boat model. AddSteering makes the objects first and then gives them meshes by
 * the design's kind of steering and the level of detail, so an object can exist with nothing to
 * show. The blades share one outline, which AddFoil draws at different sizes.
 */
#include "content/boats/Steering.h"

namespace content {
namespace {

/// A board in the y-z plane, hanging from the origin and trailing aft.
void AddFoil(MeshBuilder& b, float top, float depth, float chord) {
    constexpr float thickness = 0.04f;
    // Starting half a thickness to one side makes the board straddle the centreline. Both `top`
    // and `depth` are measured from the origin, one up and the other down: the spade rudder's -0.5
    // and 2 give a blade from 0.5 to 2 below it.
    const float x = -thickness / 2;
    b.Extrude({{x, top, 0},
               {x, -depth * 0.85f, -chord * 0.1f},
               {x, -depth, -chord * 0.6f},
               {x, -depth * 0.8f, -chord},
               {x, top, -chord * 0.8f}},
              {thickness, 0, 0});
}

/// With its origin on the stock at deck height.
MeshPtr TillerRudderMesh() {
    return SharedMesh("TillerRudder", [](MeshBuilder& b) {
        AddFoil(b.Paint(paint::yellow), 0, 1.15f, 0.42f);
        b.Paint(paint::carbon).Box({0, 0.02f, -0.14f}, {0.09f, 0.26f, 0.36f});
        b.Paint(paint::varnish).Smooth().Taper({0, 0.12f, -0.1f}, {0, 0.27f, 0.9f}, 0.045f, 0.032f, 5);
        b.Paint(paint::carbon).Cylinder({0, 0.25f, 0.76f}, {0, 0.285f, tillerLength}, 0.042f, 5);
    });
}

MeshPtr SpadeRudderMesh() {
    return SharedMesh("SpadeRudder", [](MeshBuilder& b) { AddFoil(b.Paint(paint::yellow), -0.5f, 2, 0.55f); });
}

MeshPtr OutboardMesh() {
    return SharedMesh("Outboard", [](MeshBuilder& b) {
        AddFoil(b.Paint(paint::carbon), 0.1f, 0.95f, 0.3f);
        b.TaperedBox({0, 0.08f, -0.2f}, {0.4f, 0.55f}, {0.44f, 0.62f}, 0.2f);
        b.Paint(paint::gelcoat).TaperedBox({0, 0.28f, -0.2f}, {0.44f, 0.62f}, {0.32f, 0.46f}, 0.26f);
    });
}

constexpr float wheelHeight = 0.95f;

/// In the x-y plane. One spoke is marked, so that its turning shows.
MeshPtr WheelMesh() {
    return SharedMesh("Wheel", [](MeshBuilder& b) {
        constexpr float radius = 0.48f;
        b.Paint(paint::carbon).Smooth().Push(Vec3{0}, {90, 0, 0}).Torus(Vec3{0}, radius, 0.025f, 16, 4).Pop();
        for (int spoke = 0; spoke < 5; ++spoke) {
            // Each spoke is turned by its own multiple of 72 degrees, a fifth of a circle. The Pop
            // in the next statement undoes the turn, so that turns do not add up.
            b.Paint(spoke == 0 ? paint::red : paint::alloy).Push(Vec3{0}, {0, 0, 72 * static_cast<float>(spoke)});
            b.Tube({Vec3{0}, {0, radius, 0}}, spoke == 0 ? 0.024f : 0.013f, 3).Pop();
        }
    });
}

MeshPtr PedestalMesh() {
    return SharedMesh("Pedestal", [](MeshBuilder& b) {
        b.Paint(paint::gelcoat).TaperedBox({0, 0, 0.14f}, {0.24f, 0.26f}, {0.16f, 0.18f}, wheelHeight + 0.08f);
        b.Paint(paint::glass).Smooth().Sphere({0, wheelHeight + 0.1f, 0.14f}, 0.085f, 6, 3);
    });
}

MeshPtr CentreboardMesh() {
    return SharedMesh("Centreboard", [](MeshBuilder& b) {
        // The shift forward is built into the mesh, so the object itself stays at the model's
        // origin. It lasts until the Pop after the box.
        AddFoil(b.Paint(paint::yellow).Push({0, 0, 0.75f}), 0.5f, 1.15f, 0.5f);
        b.Paint(paint::carbon).Box({0, 0.52f, -0.2f}, {0.07f, 0.06f, 0.44f}).Pop();
    });
}

}  // namespace

void AddSteering(GameObject& model, const BoatDesign& design, Detail detail) {
    const Vec3 stock{design.wheel.x, design.hull.sternHeight, design.hull.stern - 0.02f};
    GameObject& rudder = model.AddChild("Rudder", stock);
    GameObject& centreboard = model.AddChild("Centreboard");
    switch (design.steering) {
        case Steering::Hidden: break;
        case Steering::Outboard: AddMesh(rudder, OutboardMesh(), Material::Lit({}, 0.5f)); break;
        case Steering::Tiller:
            AddMesh(rudder, TillerRudderMesh());
            if (detail == Detail::High) AddMesh(centreboard, CentreboardMesh());
            break;
        // Has to stay the last case while it declares references without braces: a jump to a later
        // label would skip their initialisation and not compile.
        case Steering::Wheel:
            AddPart(rudder, "RudderYacht", SpadeRudderMesh());
            GameObject& tiller = AddPart(rudder, "RudderTiller", TillerRudderMesh());
            // Enlarged across and in height but not lengthwise, so the tiller keeps the length
            // that the sailor's seat allows for.
            tiller.SetLocalScale({1.4f, 1.4f, 1});
            tiller.SetActive(false);
            AddPart(model, "SteeringPedestal", PedestalMesh(), design.wheel);
            GameObject& wheel = model.AddChild("SteeringWheel", design.wheel + Vec3{0, wheelHeight, 0});
            if (detail == Detail::High) AddMesh(wheel, WheelMesh());
            break;
    }
}

}  // namespace content
