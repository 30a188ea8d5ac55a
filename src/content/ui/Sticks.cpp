/*
 * Builds the touch sticks and aid buttons of the sailing screen and stores their handles in the
 * hub and the display controller, through which they can be reached later. A table lists the
 * boat's sticks, while the camera and editor sticks have functions of their own; all of them go
 * through `BuildStick`, which sets up the touch zone, the background, the picture and the moving
 * dot. The widgets serve just during building. What lasts is the objects, the stored handles and
 * two small components that keep the dots and the aid buttons up to date.
 */
#include "content/ui/Sticks.h"

#include "content/ui/Kit.h"
#include "content/ui/StickPictures.h"
#include "game/PrefKeys.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/sticks/SailJoystickScript.h"

namespace content {
namespace {

using ui::Anchor;

constexpr float largeSize = 100;
constexpr float smallSize = 64;
constexpr float editorSize = 50;
constexpr float cameraSize = 200;
/// A stick's slot, in which touches start, is this much larger than the stick.
constexpr float slotMargin = 6;
// Two of these with a gap of 4 are 106 wide, the same as the slot of a large stick (100 + 6).
constexpr Vec2 aidButtonSize{51, theme::controlSize};

// Places in a thumb's region, counted inwards and upwards from its corner of the screen.
constexpr Vec2 underThumb{0, 2};
// The steps follow from the slot sizes. A large slot ends at 106, so the next one starts at 108; a
// small slot is 70 wide, so the one after it starts at 108 + 70 + 2 = 180. Change the sizes above
// and these places together.
constexpr Vec2 nearLow{108, 2};
constexpr Vec2 farLow{180, 2};
constexpr Vec2 nearHigh{108, 78};
constexpr Vec2 farHigh{180, 78};
constexpr Vec2 outerButton{0, 110};
constexpr Vec2 innerButton{55, 110};
constexpr Vec2 besideFarHigh{252, 110};

struct ControlStick {
    Stick stick;
    const char* caption;
    StickAxes axes;
    Region region;
    Vec2 place;
    /// Whose group holds it.
    std::optional<BoatControl> control;
};
// An empty control means that the stick is not entered in the display controller and gets no icon
// group. `underThumb` also makes a stick large. A region must not use a place twice, or two slots
// would lie on each other.
constexpr ControlStick controlSticks[] = {
    {Stick::Rudder, "Steer", StickAxes::Sideways, Region::LeftThumb, underThumb, BoatControl::Rudder},
    {Stick::Sailor, "Weight", StickAxes::Both, Region::LeftThumb, nearHigh, BoatControl::Sailor},
    {Stick::SailorBal, "Balance", StickAxes::Sideways, Region::LeftThumb, farHigh, {}},
    {Stick::Centreboard, "Board", StickAxes::UpDown, Region::LeftThumb, nearLow, BoatControl::Centreboard},
    {Stick::JibPort, "Port jib", StickAxes::Sideways, Region::LeftThumb, farLow, BoatControl::JibPort},
    {Stick::Mainsheet, "Mainsheet", StickAxes::Sideways, Region::RightThumb, underThumb, BoatControl::Mainsheet},
    {Stick::VangOut, "Vang", StickAxes::Both, Region::RightThumb, nearLow, BoatControl::VangOut},
    {Stick::MainHalyard, "Halyard", StickAxes::UpDown, Region::RightThumb, nearHigh, BoatControl::MainHalyard},
    {Stick::JibStar, "Stbd jib", StickAxes::Sideways, Region::RightThumb, farLow, BoatControl::JibStarboard},
    {Stick::Eyes, "Look", StickAxes::Both, Region::RightThumb, farHigh, {}},
};

/// A dot that shows how far the stick is pushed, since the picture stands still.
class ThumbDot : public Component {
public:
    Handle<SailJoystickScript> stick;
    Handle<ui::Image> dot;
    float reach = 0;

    void LateUpdate() override {
        // Switches the image alone: the object, which also carries this component, stays active
        // and so can show the dot again at the next touch.
        dot->SetEnabled(stick->Executing);
        if (stick->Executing) Object().SetLocalPosition(Vec3(stick->CurrentAmount * reach, 0));
    }
};

/// Lights an aid's button while the aid is on.
class AidLamp : public Component {
public:
    const char* key = nullptr;
    Handle<ui::Image> button;

    void LateUpdate() override {
        // Reads the preference at each update instead of relying on the click, so the colour is
        // right whichever code changes the flag.
        button->SetColor(Prefs::GetFlag(key) ? theme::greenMid.WithAlpha(0.92f) : theme::glass);
    }
};

template <class Main>
kit::Widget<Main> PlaceInThumb(kit::Widget<Main> widget, Region region, Vec2 place) {
    // Places count inwards, so x changes its sign on the right: 108 becomes -108 from the bottom
    // right corner. y stays as it is.
    return region == Region::LeftThumb ? widget.At(Anchor::BottomLeft, place.x, place.y)
                                       : widget.At(Anchor::BottomRight, -place.x, place.y);
}

kit::Widget<ui::Image> Layer(kit::Parent parent, kit::Name name, ui::PictureRef picture) {
    return kit::Picture(parent, name, std::move(picture)).Fill().Float(Anchor::Centre);
}

kit::Widget<ui::Image> Pill(kit::Parent parent, kit::Name name, std::string_view text) {
    const auto pill = kit::Block(parent, name, theme::navy.WithAlpha(0.9f), theme::roundRadius).Pad(7, 1);
    kit::Text(pill, "Text", text, kit::Type::Caption).OneLine().Tint(theme::white);
    return pill;
}

/// The stick in its slot. The slot stays where it is while the stick goes under the finger.
kit::Widget<SailJoystickScript> BuildStick(kit::Widget<> slot, Stick which, float size, float zoneScale) {
    const auto stick = kit::Stack(slot, JoystickManager::ObjectName(which)).Size(size, size).With<SailJoystickScript>();
    stick.With<ui::TouchArea>()->zone = slot;
    stick->RectStartBox = slot;
    stick->DisplayActiveBackground = true;
    stick->JoystickBackgroundSpriteIdle = StickDisc(false);
    stick->JoystickBackgroundSpriteActive = StickDisc(true);
    stick->JoystickBackground = Layer(stick, "JoystickBackground", StickDisc(false));
    stick->JoystickImage = Layer(stick, "JoystickImage", StickPicture(which));
    kit::Stack(stick, "HitZoneMask").Float(Anchor::Centre).Object().SetLocalScale({zoneScale, zoneScale, 1});

    // A third of the stick, but at most 28: a stick of 64 gets 21.3, while one of 100 would get
    // 33.3 and is held to 28.
    const float dotSize = std::min(size / 3, 28.0f);
    const auto dot = kit::Block(stick, "Thumb", theme::white.WithAlpha(0.9f), theme::roundRadius);
    // Layer 1 keeps the dot above the arrows and the wheel, which are added later on layer 0. The
    // image starts switched off because nothing is held yet.
    dot.Size(dotSize, dotSize).Float(Anchor::Centre).Layer(1)->SetEnabled(false);
    const auto follower = dot.With<ThumbDot>();
    follower->stick = stick;
    follower->dot = dot;
    // An amount of 1 puts the dot's centre on the edge of the stick, which is 50 from the middle
    // on a stick of 100.
    follower->reach = size / 2;
    return stick;
}

struct DiscStick {
    kit::Widget<> slot;
    kit::Widget<SailJoystickScript> stick;
    kit::Widget<ui::Image> arrows;
    kit::Widget<ui::Image> caption;
};

DiscStick BuildDiscStick(kit::Parent parent, Stick which, float size, std::string_view caption, StickAxes axes) {
    const float slotSize = size + slotMargin;
    const auto slot = kit::Stack(parent, "StickSlot").Size(slotSize, slotSize);
    // Multiplied by `controlZoneFactor`, the scale passed here is the slot's size over the
    // stick's: 106 / 100 = 1.06 for a large stick and 70 / 64, about 1.09, for a small one.
    const auto stick = BuildStick(slot, which, size, slotSize / size / SailJoystickScript::controlZoneFactor);
    const auto arrows = Layer(stick, "Arrows", StickArrows(axes));
    return {slot, stick, arrows, Pill(stick, "Caption", caption).Float(Anchor::Bottom, 0, -5).Layer(1)};
}

void BuildCameraStick(const SailingContext& scene) {
    // Large enough to reach across any screen from wherever the stick stands.
    constexpr float zoneScale = 40;
    const auto stick =
        BuildStick(kit::Overlay(scene.screen[Region::CameraPad], "StickSlot"), Stick::Camera, cameraSize, zoneScale);
    stick->JoystickImage->SetEnabled(false);
    // These replace the glass discs that `BuildStick` has just set, so they must come after it.
    // The idle picture has nothing drawn on it.
    stick->JoystickBackgroundSpriteIdle = ui::Picture({1, 1}).Share();
    stick->JoystickBackgroundSpriteActive =
        ui::Picture({100, 100}).Ring({0, 0}, 49, 0.7f, theme::white.WithAlpha(0.4f)).Share();
    // The dot's component sits on a child of the stick, which `Get` searches too. That component
    // changes just the dot's visibility and position, so this colour stays.
    stick.Get<ThumbDot>().dot->SetColor(theme::white.WithAlpha(0.35f));
}

/// The hub's handle for the icon group that an aid takes away from that stick; null where no aid does.
ObjectHandle* ManualIconGroup(GameManager& hub, Stick stick) {
    switch (stick) {
        case Stick::Mainsheet: return &hub.goGrMain;
        case Stick::Sailor: return &hub.goGrWeight;
        case Stick::JibPort: return &hub.goGrJibPort;
        case Stick::JibStar: return &hub.goGrJibStar;
        default: return nullptr;
    }
}

/// What only some of the sticks have.
void AddExtras(const SailingContext& scene, Stick which, const DiscStick& parts) {
    const auto marker = [&](kit::Name name, std::string_view text) {
        return Pill(parts.stick, name, text).Tint(theme::greenMid).Float(Anchor::Top, 0, 1).Hidden();
    };
    if (which == Stick::Rudder) {
        // One stick carries both pictures, the tiller shown and the wheel hidden, so the hub can
        // swap them by switching two objects without touching the control itself.
        scene.hub.sp_tiller = parts.stick->JoystickImage->Object();
        scene.hub.sp_wheel = Layer(parts.stick, "Wheel", WheelPicture()).Hidden();
        scene.hub.rudderTextAH = marker("RudderTextAH", "Holding");
    } else if (which == Stick::VangOut) {
        scene.hub.vangTextAV = marker("VangTextAV", "Auto");
    }
}

void BuildControlStick(const SailingContext& scene, const ControlStick& row) {
    // Each row gets a group of its own, so one control can be switched as a whole without its
    // neighbours in the region.
    const auto group = kit::Overlay(scene.screen[row.region], "StickGroup");
    const float size = row.place == underThumb ? largeSize : smallSize;
    const DiscStick parts = BuildDiscStick(group, row.stick, size, row.caption, row.axes);
    PlaceInThumb(parts.slot, row.region, row.place);
    parts.stick.Hidden();
    AddExtras(scene, row.stick, parts);
    if (!row.control) return;

    // This group holds just the green ring. The caption and the arrows hang on the stick itself,
    // so they stay when the group is hidden.
    const auto icons = kit::Overlay(parts.stick, "IconGroup");
    if (ObjectHandle* manual = ManualIconGroup(scene.hub, row.stick)) *manual = icons;
    scene.display.Control(*row.control) = {.goIco = parts.caption,
                                           .goGreen = Layer(icons, "Green", StickRing()),
                                           .goIcoSmall = parts.arrows,
                                           .group = group};
}

/// A button of two short lines among the sticks. It starts hidden.
kit::Widget<ui::Button> ThumbButton(kit::Parent parent, kit::Name name, std::string_view text, ui::Handler<> onClick) {
    return kit::Button(parent, name, text, std::move(onClick), kit::Tone::Glass)
        .TextSize(theme::captionSize)
        .Size(aidButtonSize.x, aidButtonSize.y)
        .Pad(0)
        .Hidden();
}

struct Aid {
    BoatControl control;
    const char* name;
    const char* caption;
    const char* key;
    Region region;
    Vec2 place;
    ui::Handler<> onClick;
    // These are references into the hub, so `BuildAid` can store the new handles there even
    // through a const `Aid`.
    ObjectHandle& button;
    ObjectHandle& iconGroup;
};

void BuildAid(const SailingContext& scene, const Aid& aid) {
    const auto group = kit::Overlay(scene.screen[aid.region], "AidGroup");
    const auto button = PlaceInThumb(ThumbButton(group, aid.name, "Auto", aid.onClick), aid.region, aid.place);
    button.Flow(ui::Flow::Column).Gap(0);
    // Comes after the button's own label, so that `Get<ui::Label>()` below still finds "Auto"
    // first.
    const auto caption = kit::Text(button, "Caption", aid.caption, kit::Type::Caption).Tint(theme::white);
    const auto lamp = button.With<AidLamp>();
    // Must be set before the lamp's first update, which uses the key without testing it for null.
    lamp->key = aid.key;
    lamp->button = button;

    const auto icons = kit::Overlay(button, "IconGroup").Float(Anchor::Centre);
    const auto ring = kit::Block(icons, "Green", theme::clear, theme::controlRadius).Fill();
    ring->borderWidth = 1.5f;
    ring->borderColor = theme::greenBright;
    aid.button = button;
    aid.iconGroup = icons;
    // The caption is the small icon: a button that says only "Auto" would not tell which aid it is.
    scene.display.Control(aid.control) = {
        .goIco = button.Get<ui::Label>().Object(), .goGreen = ring, .goIcoSmall = caption, .group = group};
}

void BuildButtons(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    const Aid aids[] = {
        {BoatControl::MainsheetAuto, "ButAutoMain", "main", prefkey::autoMainsailOn, Region::RightThumb, outerButton,
         BIND(hub, ButAutoMain), hub.butAutoMain, hub.goGrAutoMain},
        {BoatControl::JibAuto, "ButAutoJib", "jib", prefkey::useAutoJib, Region::RightThumb, innerButton,
         BIND(hub, ButAutoJib), hub.butAutoJib, hub.goGrAutoJib},
        {BoatControl::SailorAuto, "ButAutoWeight", "weight", prefkey::useAutoWeight, Region::LeftThumb, outerButton,
         BIND(hub, ButAutoWeight), hub.butAutoWeight, hub.goGrAutoWeight},
    };
    for (const Aid& aid : aids) BuildAid(scene, aid);

    // This button and the next get neither a lamp nor an entry in the display controller; their
    // handles go to the hub alone.
    hub.noRudderBut = PlaceInThumb(
        ThumbButton(scene.screen[Region::LeftThumb], "ButNoRudder", "Rudder\non/off", BIND(hub, ButNoRudder)),
        Region::LeftThumb, innerButton);
    hub.butResetEyes = PlaceInThumb(
        ThumbButton(scene.screen[Region::RightThumb], "ButResetEyes", "Reset\nview", BIND(hub, ButResetEyes)),
        Region::RightThumb, besideFarHigh);
}

void BuildEditorSticks(const SailingContext& scene) {
    const auto group = [&](kit::Name name) {
        return kit::Row(scene.screen[Region::EditorSticks], name).Gap(4).Hidden();
    };
    // Unlike the boat's sticks, these are left active: just their group starts hidden, so
    // activating the group is enough to show them.
    const auto add = [](kit::Parent parent, Stick stick, std::string_view caption) {
        BuildDiscStick(parent, stick, editorSize, caption, StickAxes::Both);
    };
    DisplayController& display = scene.display;
    display.gV_Crane = group("CraneGroup");
    // The group has to be stored first, as `add` reaches its parent through that handle.
    add(display.gV_Crane, Stick::TTCrane, "Crane");
    display.goTTPanEditControls = group("ObjectSticks");
    add(display.goTTPanEditControls, Stick::TTObjCrane, "Move");
    add(display.goTTPanEditControls, Stick::TTObjRot, "Turn");
    add(display.goTTPanEditControls, Stick::TTObjScale, "Size");
    display.gV_JoyCameraLeft = group("CameraLeftGroup");
    add(display.gV_JoyCameraLeft, Stick::CameraLeft, "Rise");
    display.gV_JoyCameraRight = group("CameraRightGroup");
    add(display.gV_JoyCameraRight, Stick::CameraRight, "Fly");
}

}  // namespace

// One camera stick, ten from the table and six for the editor make up the seventeen. Each call
// builds new objects and overwrites the stored handles, so call it once for a screen.
void BuildSticks(const SailingContext& scene) {
    BuildCameraStick(scene);
    for (const ControlStick& row : controlSticks) BuildControlStick(scene, row);
    BuildButtons(scene);
    BuildEditorSticks(scene);
}

}  // namespace content
