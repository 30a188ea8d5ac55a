/*
 * Marks the things a player should touch, in two separate ways. A pinned widget looks its target
 * up by name on each LateUpdate and copies that target's place on the screen, so it holds no
 * pointer to a target between frames. AddHighlight and PinTo both attach the same pinning
 * component, one to a ring built here and one to the caller's widget. A hint hand is not pinned:
 * it stays centred on its parent, and a motion component moves its picture by distances and times
 * chosen from the kind of move.
 */
#include "content/training/Pointers.h"

#include "engine/input/Input.h"
#include "game/training/PointerSlider.h"
#include "game/training/PointerTap.h"

namespace content {
namespace {

class Pin final : public Component {
public:
    enum class Fit { Over, TopEdge, Around };

    Pin(std::vector<std::string_view> targets, Fit fit) : targets_(std::move(targets)), fit_(fit) {}

    // The mark lies over the control that it points at, so touches have to pass through it.
    void Awake() override { Object().AddComponent<ui::CanvasGroup>().blocksTouches = false; }

    void LateUpdate() override {
        GameObject* target = ShownTarget();
        // Swings between 0.76 and 1, once in about 1.26 units of Time::Now(), and is used only for
        // the ring.
        const float pulse = 0.88f + 0.12f * static_cast<float>(std::sin(Time::Now() * 5));
        GetComponent<ui::CanvasGroup>()->alpha = !target ? 0 : fit_ == Fit::Around ? pulse : 1;
        if (!target) return;

        ui::Rect& rect = ui::Rect::Of(Object());
        ui::Rect& aim = ui::Rect::Of(*target);
        // The added space is shared by both sides: with the centres matched, half of it shows on
        // each.
        if (fit_ == Fit::Around) rect.SetSize(aim.Size() + theme::space);
        const ui::Box box = aim.ScreenBox();
        Vec2 place = box.Centre();
        if (fit_ == Fit::TopEdge) {
            const Vec2 half = rect.ScreenBox().Size() / 2.0f;
            // Keeps the whole width on the screen: a widget 80 wide on a screen of 400 has its
            // centre held between 40 and 360. A height of 40 puts the centre 12 below the target's
            // top edge.
            place = {Clamp(place.x, half.x, engine::Screen::Size().x - half.x), box.max.y - half.y * 0.6f};
        }
        rect.SetScreenPosition(place);
    }

private:
    GameObject* ShownTarget() const {
        // The order of the names is their priority. One that is found but inactive is passed over
        // for the next.
        for (const std::string_view name : targets_) {
            GameObject* target = GameObject::Find(name);
            if (target && target->ActiveInHierarchy()) return target;
        }
        return nullptr;
    }

    // Views own no characters, so the names must outlive this component; string literals do.
    std::vector<std::string_view> targets_;
    Fit fit_;
};

/// With the tip of its finger at the centre.
ui::PictureRef HandPicture() {
    static const ui::PictureRef hand = [] {
        ui::Picture picture({80, 96});
        // The navy pass is 3.5 wider and comes first, so the white pass leaves an outline of about
        // 1.75 on each side.
        for (const auto& [grow, color] : {std::pair(3.5f, theme::navy), std::pair(0.0f, theme::white)}) {
            picture.Line({0, -3}, {0, -24}, 8 + grow, color).Line({-10, -25}, {-1, -36}, 7.5f + grow, color);
            for (int finger = 1; finger <= 3; ++finger) {
                const auto order = static_cast<float>(finger);
                picture.Line({order * 6.5f, -16 - order * 1.8f}, {order * 6.5f, -30}, 7.5f + grow, color);
            }
            picture.RoundedBox({9.5f, -33}, Vec2{27, 20} + grow, 9 + grow / 2, color);
        }
        return picture.Share();
    }();
    return hand;
}

}  // namespace

kit::Widget<> AddHintHand(kit::Parent parent, kit::Name name, HandMove move) {
    constexpr float dragLength = 30;
    auto root = kit::Stack(parent, name).Float(kit::Anchor::Centre).Size(0, 0).Layer(1);
    auto circle =
        kit::Block(root, "Circle", theme::WithAlpha(theme::yellowBright, 0.7f), theme::roundRadius).Size(8, 8);
    auto picture = kit::Picture(root, "Hand", HandPicture()).Size(80, 96);

    GameObject& object = root.Object();
    // The two branches have different types, so one is cast to the shared base for the conditional
    // to compile.
    HintHand& hand = move == HandMove::DragSideways ? static_cast<HintHand&>(object.AddComponent<PointerSlider>())
                                                    : object.AddComponent<PointerTap>();
    hand.pointerPoint = picture;
    hand.circlePoint = circle;
    hand.distanceMoveBack = move == HandMove::DragSideways ? 0 : 14;
    hand.distanceMoveSide = move == HandMove::Tap ? 0 : dragLength;
    hand.timerSideMax = move == HandMove::Tap ? 0.1f : 0.7f;
    hand.timerPauseEndMax = 0.4f;
    hand.firstMoveDown = move == HandMove::Tap || move == HandMove::DragSideways;
    hand.firstMoveRight = false;
    hand.secondMoveRight = move != HandMove::DragDown;
    return root;
}

void AddHighlight(kit::Parent parent, std::vector<std::string_view> targets) {
    auto ring = kit::Block(parent, "Highlight", theme::WithAlpha(theme::yellowBright, 0.22f), theme::panelRadius);
    ring->borderColor = theme::yellowBright;
    ring->borderWidth = 4;
    ring.Float(kit::Anchor::Centre).Object().AddComponent<Pin>(std::move(targets), Pin::Fit::Around);
}

// The widget also stops taking touches, because Pin::Awake gives it a canvas group that lets them
// through.
void PinTo(kit::Parent widget, std::vector<std::string_view> targets, bool onTopEdge) {
    widget.Object().AddComponent<Pin>(std::move(targets), onTopEdge ? Pin::Fit::TopEdge : Pin::Fit::Over);
}

}  // namespace content
