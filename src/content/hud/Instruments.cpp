// The five dials, the throttle and the motor's dial. The bow is up on every dial.

#include "content/boats/Curves.h"
#include "content/hud/Hud.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"

namespace content {

namespace {

using kit::Anchor, kit::Type;
using ui::Picture;

// Half the width of a dial. The marks below are placed in the same units, so another radius needs
// new numbers there too.
constexpr float radius = 30;
constexpr Vec2 dialSize{2 * radius, 2 * radius};
constexpr Color faint = theme::white.WithAlpha(0.55f);
constexpr Color windColour = Color::Hex(0x6FD3FF);

// Marks both ends of the range, with angles clockwise from the top. Multiples of 90 get a longer,
// brighter line. Angles past 360 are fine and simply go round again, but `step` must be above zero
// or the loop does not end.
Picture Ticks(int fromDegrees, int toDegrees, int step) {
    Picture picture(dialSize);
    for (int degrees = fromDegrees; degrees <= toDegrees; degrees += step) {
        const bool major = degrees % 90 == 0;
        const auto angle = static_cast<float>(degrees);
        picture.Line(Picture::Polar(major ? 24.0f : 26.5f, angle), Picture::Polar(28, angle), major ? 1.4f : 0.8f,
                     major ? theme::white : faint);
    }
    return picture;
}

/// A compass card with north in red.
Picture Rose() {
    // Leaves out 0 degrees, where the arrowhead for north goes.
    Picture picture = Ticks(15, 345, 15);
    picture.Polygon({{0, 29}, {3.2f, 22}, {-3.2f, 22}}, theme::port);
    return picture;
}

/// The sectors in which the boat sails to windward on either tack.
Picture CloseHauledMarks() {
    Picture picture = Ticks(90, 270, 30);
    // The two arcs mirror each other about the bow: 20 to 60 on one side is 360 - 60 to 360 - 20
    // on the other.
    picture.Arc({0, 0}, 27, 20, 60, 3.5f, theme::starboard).Arc({0, 0}, 27, 300, 340, 3.5f, theme::port);
    return picture;
}

/// An arrowhead on the rim: inwards for a wind, outwards for the boat's own motion.
Picture Pointer(bool inwards, Color color) {
    const float tip = inwards ? 17.0f : radius;
    const float base = inwards ? 30.0f : 19.0f;
    // The back of the head is cut in by a quarter of its length. Inwards that gives 30 - 13 / 4 =
    // 26.75, outwards 19 + 11 / 4 = 21.75. The same formula serves both directions because the
    // sign of `tip - base` turns with them.
    const float notch = base + (tip - base) * 0.25f;
    const Picture::Points head{{0, tip}, {5.5f, base}, {0, notch}, {-5.5f, base}};
    // The picture is as large as the dial and the head is drawn at the top, so turning the whole
    // layer about its centre carries the head round the rim.
    Picture picture(dialSize);
    picture.Outline(head, 1.6f, theme::navy).Polygon(head, color);
    return picture;
}

Picture Bezel() {
    Picture picture(dialSize);
    // The line is centred on its radius, so half its width is taken off to keep the outer edge at
    // exactly 30.
    picture.Ring({0, 0}, radius - 0.9f, 1.8f, theme::white);
    return picture;
}

Picture RudderWedge(float fromDegrees, float toDegrees, Color color) {
    Picture picture(dialSize);
    picture.Arc({0, 0}, 26, fromDegrees, toDegrees, 5, color);
    return picture;
}

/// A dark disc in a ring, over its caption. Layers are stacked on it in the order they are added.
class Dial {
public:
    // Holds only handles to the widgets it makes. The builders can let a Dial go out of scope, and
    // the hub goes on using the parts it was given.
    Dial(kit::Parent parent, kit::Name name, std::string_view caption)
        : root(kit::Column(parent, name).Gap(0).AlignItems(kit::Align::Centre)),
          face(kit::Block(root, "Face", theme::navy.WithAlpha(0.8f), theme::roundRadius).Size(dialSize.x, dialSize.y)),
          bezel(Layer("Bezel", Bezel())),
          legend(kit::Block(root, "Caption", theme::clear, theme::roundRadius)) {
        kit::Text(legend, "Text", caption, Type::Small).TextSize(theme::captionSize).OneLine().Tint(theme::white);
    }

    /// For a dial on no panel: its caption gets a plate like those of the sticks.
    kit::Widget<> StandingAlone() const {
        legend.Tint(theme::navy.WithAlpha(0.9f)).Pad(7, 1);
        return root;
    }

    // Adds to the dial's face. The static version takes any parent, for layers that have to be
    // shown or hidden together in a group of their own.
    kit::Widget<ui::Image> Layer(kit::Name name, const Picture& picture) const { return Layer(face, name, picture); }
    static kit::Widget<ui::Image> Layer(kit::Parent parent, kit::Name name, const Picture& picture) {
        return kit::Picture(parent, name, picture).At(Anchor::Centre);
    }

    /// The large number, in knots or degrees.
    static Handle<ui::Label> Value(kit::Parent parent, kit::Name name) {
        return kit::Text(parent, name, "0", Type::Body).Bold().OneLine().At(Anchor::Centre, 0, 6);
    }
    /// The small number under it.
    static Handle<ui::Label> Angle(kit::Parent parent, kit::Name name) {
        // The degree sign is a label of its own, so whoever updates the angle writes just the
        // number. Only the number's handle is returned.
        auto row = kit::Row(parent, "Degrees").Gap(0).At(Anchor::Centre, 1, -7.5f);
        const Handle<ui::Label> number = kit::Text(row, name, "0", Type::Caption).OneLine();
        kit::Text(row, "Unit", "°", Type::Caption);
        return number;
    }

    // The order of these fields matters, because members are initialised in the order of their
    // declaration: `face` and `legend` need `root`, and `bezel` is a layer on `face`.
    kit::Widget<> root;
    kit::Widget<ui::Image> face;
    kit::Widget<ui::Image> bezel;
    kit::Widget<ui::Image> legend;
};

// On each dial the marks go on first, then the pointer, then the numbers, so that the pointer
// never hides a figure.
void BuildWindDials(kit::Parent row, HubInstruments& hub) {
    const Dial trueWind(row, "TrueWind", "True wind");
    hub.trueWindRose = trueWind.Layer("Rose", Rose());
    hub.trueWindPointer = trueWind.Layer("Pointer", Pointer(true, windColour));
    hub.trueWindStrength = Dial::Value(trueWind.face, "TrueWindStrength");
    hub.trueWindAngle = Dial::Angle(trueWind.face, "TrueWindAngle");

    const Dial apparent(row, "AppWind", "Apparent");
    // The hub gets the ring itself as the background, so no further layer is made for it.
    hub.appWindBackground = apparent.bezel;
    apparent.Layer("Marks", CloseHauledMarks());
    hub.appWindPointer = apparent.Layer("Pointer", Pointer(true, theme::yellowBright));
    hub.appWindStrength = Dial::Value(apparent.face, "AppWindStrength");
    hub.appWindAngle = Dial::Angle(apparent.face, "AppWindAngle");
}

void BuildSpeedDials(kit::Parent row, HubInstruments& hub) {
    const Dial water(row, "STW", "Water");
    // These marks are plain, without north, and no handle is kept for them. The ground dial has a
    // full rose that the hub can reach.
    water.Layer("Marks", Ticks(0, 330, 30));
    hub.STWPointer = water.Layer("Pointer", Pointer(false, theme::greenBright));
    hub.STWSpeed = Dial::Value(water.face, "STWSpeed");
    hub.STWAngle = Dial::Angle(water.face, "STWAngle");

    const Dial ground(row, "SOG", "Ground");
    hub.SOGRose = ground.Layer("Rose", Rose());
    hub.SOGPointer = ground.Layer("Pointer", Pointer(false, theme::orangeMid));
    hub.SOGSpeed = Dial::Value(ground.face, "SOGSpeed");
    hub.SOGAngle = Dial::Angle(ground.face, "SOGAngle");
}

/// Beside the rudder stick, since it also shows alone.
void BuildHelmDial(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    const Dial helm(scene.screen[Region::Foot], "RudderMin", "Helm");
    // The handle is that of the dial's root, so hiding it takes the caption and the compass along.
    scene.display.goRudderMin = helm.StandingAlone().Float(Anchor::BottomLeft);
    helm.Layer("RudderScale", Ticks(90, 270, 90));
    // A group for the rose alone, which lets the display switch the compass without touching the
    // rest of the dial. It is added before the heading, the wedges and the pointer, and so lies
    // beneath them.
    auto compass = kit::Overlay(helm.face, "RudderMax");
    scene.display.goRudderMax = compass;
    hub.rudRose = Dial::Layer(compass, "Rose", Rose());
    hub.boatHeading = Dial::Value(helm.face, "BoatHeading");
    // Angles run clockwise from the bow, so 190 to 255 is the lower left and 105 to 170 the lower
    // right. Each wedge starts 10 degrees from dead astern. Both are hidden until they are needed.
    hub.rudWedgePort = helm.Layer("WedgePort", RudderWedge(190, 255, theme::port)).Hidden();
    hub.rudWedgeStar = helm.Layer("WedgeStar", RudderWedge(105, 170, theme::starboard)).Hidden();
    hub.rudPointer = helm.Layer("Pointer", Pointer(false, theme::white));
    hub.rudAngle = Dial::Angle(helm.face, "RudAngle");
}

void BuildMotorDial(kit::Parent parent, GameManager& hub) {
    constexpr int zero = 240;  // The needle rests here, and swings clockwise through up to 240 degrees.
    const Dial motor(parent, "PropDial", "Revs");
    hub.goPropDial = motor.StandingAlone().At(Anchor::BottomRight, -80, 0).Hidden();
    // The scale ends at 240 + 240 = 480, which is the same direction as 120. The red arc from 80
    // to 120 thus covers the last 40 degrees of the needle's swing.
    motor.Layer("Marks", Ticks(zero, zero + 240, 15).Arc({0, 0}, 27, 80, 120, 3.5f, theme::port));
    Picture needle(dialSize);
    // Drawn at the resting angle already, so a layer that is not turned shows the motor at rest.
    needle.Line(Picture::Polar(12, zero), Picture::Polar(27, zero), 2.6f, theme::orangeMid);
    hub.goPropNeedle = motor.Layer("Needle", needle);
    // The three letters share the centre of the dial, so no more than one should be visible at a
    // time. All start hidden.
    const auto lamp = [&](kit::Name name, std::string_view gear, Color color) {
        return kit::Text(motor.face, name, gear, Type::Heading).At(Anchor::Centre).Tint(color).Hidden();
    };
    hub.goPropF = lamp("PropF", "F", theme::greenBright);
    hub.goPropN = lamp("PropN", "N", theme::white);
    hub.goPropR = lamp("PropR", "R", theme::port);
}

}  // namespace

void BuildInstruments(const SailingContext& scene) {
    auto course = kit::Card(scene.screen[Region::Notices], "CourseInfoPanel")
                      .Flow(ui::Flow::Row)
                      .Radius(theme::roundRadius)
                      .Pad(10, 3)
                      .Gap(8);
    scene.display.goCourseInfoPanel = course.Hidden();
    // The panel only shows text, so touches go through it to what lies behind.
    course->blocksTouches = false;
    // The boat finds these two by name.
    kit::Text(course, "TackUI", "", Type::Small).Bold().OneLine().Tint(theme::yellowBright);
    kit::Text(course, "TackDescriptionUI", "", Type::Small).OneLine();

    auto panel = kit::Card(scene.screen[Region::Side], "InstrumentPanel").Flow(ui::Flow::Row).Pad(3, 3).Gap(1);
    panel.Radius(theme::controlRadius)->blocksTouches = false;
    // Puts the panel first in its region, whatever was built there before it.
    panel.Object().SetSiblingIndex(0);
    scene.display.goInstrumentPanel = panel;
    BuildWindDials(panel, scene.hub);
    BuildSpeedDials(panel, scene.hub);
    BuildHelmDial(scene);
}

void BuildThrottle(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    GameObject& thumb = scene.screen[Region::RightThumb];
    auto group = kit::Overlay(thumb, "Throttles");
    // Hides the lever and the motor button together. The motor's dial is added to `thumb` and not
    // to this group, so it is shown and hidden on its own.
    hub.throttles = group.Hidden();

    auto lever = kit::Card(group, "Lever").At(Anchor::BottomRight).Width(72).FillHeight().Pad(4, 6).Gap(0);
    lever.AlignItems(kit::Align::Centre);
    kit::Text(lever, "Ahead", "Ahead", Type::Caption);
    // Runs from -1, full astern, to 1, full ahead, and starts at 0. Neutral is therefore the
    // middle of the lever, where the N is placed.
    auto slider = kit::VerticalSlider(lever, "ThrottleSlider", {-1, 1, 0}, BIND(hub, SliderThrottlesAdj));
    hub.throttleSlider = slider.Width(64).MinHeight(0).FillHeight();
    kit::Text(slider, "Neutral", "N", Type::Caption).Float(Anchor::Left, 4, 0);
    kit::Text(lever, "Astern", "Astern", Type::Caption);
    BarButton(group, "Motor", "Motor", Icon::Speed, BIND(hub, ButPropellor)).At(Anchor::TopRight, -86, 0);
    BuildMotorDial(thumb, hub);

    // Lever to thrust. Below 20 the motor is in neutral.
    hub.throttleAdjustmentCurve = curves::Throttle();
    // Ships have a curve of their own, so both are set here and a change to one leaves the other
    // as it is.
    hub.throttleCurveShip = curves::ShipThrottle();
}

}  // namespace content
