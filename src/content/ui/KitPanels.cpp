// The kit's containers, panels, texts and pictures.

#include <algorithm>
#include <map>

#include "content/ui/Kit.h"
#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

namespace content::kit {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr float hairline = 1;
constexpr float dialogShadow = 22;
constexpr float scrollBarWidth = 3;

struct SurfaceLook {
    Color onDark;
    Color onLight;
    Color border;
    float shadow;
};
/// By `Surface`.
constexpr SurfaceLook surfaceLooks[] = {
    {theme::glass, theme::glass, theme::edgeOnDark, 0},
    {theme::frost, theme::frost, theme::edgeOnLight, 0},
    {theme::paper, theme::paper, theme::clear, dialogShadow},
    {theme::tintOnDark, theme::tintOnLight, theme::clear, 0},
};

struct TypeLook {
    float size;
    ui::FontWeight weight;
};
/// By `Type`.
constexpr TypeLook typeLooks[] = {
    {theme::captionSize, ui::FontWeight::SemiBold}, {theme::smallSize, ui::FontWeight::Regular},
    {theme::bodySize, ui::FontWeight::Regular},     {theme::headingSize, ui::FontWeight::Bold},
    {theme::titleSize, ui::FontWeight::Bold},       {theme::displaySize, ui::FontWeight::Bold},
};

// Takes the angle from the clock instead of adding up steps, so the speed does not depend on the
// frame rate and spinners turn in step. The remainder is taken in double before the cast, which
// keeps the motion smooth at large times: 2.25 s gives 810, then 90, so -90 degrees.
class Spin : public engine::Component {
public:
    void Update() override {
        constexpr double degreesPerSecond = 360;
        Object().SetLocalEuler({0, 0, static_cast<float>(-std::fmod(engine::Time::Now() * degreesPerSecond, 360))});
    }
};

// Corrects the layout offset after the frame's updates, when the transform's shift is known. Awake
// keeps the first offset as the wanted place, so corrections do not build up. Place the widget
// before calling KeepInside, as later changes to its offset are overwritten.
class KeepsInside final : public engine::Component {
public:
    void Awake() override { base_ = ui::Rect::Of(Object()).offset; }

    void LateUpdate() override {
        ui::Rect& rect = ui::Rect::Of(Object());
        GameObject* parent = Object().Parent();
        if (!parent) return;
        // The top left corner, y up, from the parent's top left corner.
        const Vec2 shift{Object().LocalPosition().x, Object().LocalPosition().y};
        const Vec2 room = ui::Rect::Of(*parent).Size() - rect.Size();
        const Vec2 corner = base_ + shift;
        // y runs up, so allowed corners go from 0 down to -room.y. With a room of 300 x 200, a
        // base of (10, -10) and a shift of (320, 0), the corner (330, -10) is kept at (300, -10)
        // and the offset becomes (-20, -10). A widget larger than its parent has negative room;
        // the max with 0 then pins it to the top left.
        const Vec2 kept{std::clamp(corner.x, 0.0f, std::max(room.x, 0.0f)),
                        std::clamp(corner.y, -std::max(room.y, 0.0f), 0.0f)};
        // Without this test the layout would be invalidated in each frame, even for a widget that
        // stands still.
        if (rect.offset == kept - shift) return;
        rect.offset = kept - shift;
        ui::InvalidateLayout();
    }

private:
    Vec2 base_{};
};

/// On the place's parent, since a hidden place gets no updates.
class MakesWay final : public engine::Component {
public:
    engine::ObjectHandle place;
    std::vector<engine::ObjectHandle> claimants;

    void LateUpdate() override {
        // A claimant that is gone counts as hidden, and so does one under a hidden ancestor, so
        // the place comes back in both cases.
        const bool claimed = std::ranges::any_of(
            claimants, [](const engine::ObjectHandle& claimant) { return claimant && claimant->ActiveInHierarchy(); });
        // Equal means out of step: shown while claimed, or hidden while free. SetActive runs just
        // on such a change.
        if (place && place->ActiveSelf() == claimed) place->SetActive(!claimed);
    }
};

/// Marks the object that `hideDialog` hides.
class DialogRoot : public engine::Component {};

// Walks up from the pressed object to the nearest DialogRoot, so one function without arguments
// can serve many dialogs. With nothing pressed, or a press outside a dialog, it does nothing.
void HidePressedDialog() {
    const GameObject* pressed = ui::JustPressed();
    if (const DialogRoot* dialog = pressed ? pressed->GetComponentInParent<DialogRoot>() : nullptr) {
        dialog->Object().SetActive(false);
    }
}

}  // namespace

const ui::Handler<> hideDialog = HidePressedDialog;

Widget<> Canvas(Name name) {
    GameObject& object = GameObject::Create(std::string(name));
    object.AddComponent<ui::Canvas>();
    ui::Rect::Of(object);
    return Widget<>(object);
}

Widget<> Overlay(Parent parent, Name name) {
    return Stack(parent, name).Fill();
}

Widget<> Stack(Parent parent, Name name) {
    GameObject& object = parent.Object().AddChild(std::string(name));
    ui::Rect::Of(object);
    return Widget<>(object);
}

Widget<> Row(Parent parent, Name name) {
    return Stack(parent, name).Flow(ui::Flow::Row).Gap(theme::space);
}

Widget<> Column(Parent parent, Name name) {
    return Stack(parent, name).Flow(ui::Flow::Column).Gap(theme::space).AlignItems(Align::Stretch);
}

Widget<> Wrap(Parent parent, Name name) {
    return Row(parent, name).Flow(ui::Flow::Wrap);
}

Widget<> Grid(Parent parent, Name name, int columns) {
    const Widget<> grid = Column(parent, name).Flow(ui::Flow::Grid);
    grid->columns = columns;
    return grid;
}

Widget<> Spacer(Parent parent) {
    const Widget<> spacer = Stack(parent, "Spacer");
    // The parent's flow is read now, so set it before adding the spacer; the spacer does not
    // follow a later change.
    return ui::Rect::Of(parent.Object()).flow == ui::Flow::Column ? spacer.FillHeight() : spacer.FillWidth();
}

void KeepInside(Parent widget) {
    widget.Object().AddComponent<KeepsInside>();
}

void MakeWay(Parent place, Parent claimant) {
    GameObject& holder = *place.Object().Parent();
    // Looks for a component that already serves this place and adds the claimant to it. Two
    // components for one place would fight: one would hide it for its claimant and the other show
    // it again.
    for (const auto& component : holder.Components()) {
        if (auto* way = dynamic_cast<MakesWay*>(component.get()); way && way->place.Get() == &place.Object()) {
            way->claimants.emplace_back(&claimant.Object());
            return;
        }
    }
    auto& way = holder.AddComponent<MakesWay>();
    way.place = &place.Object();
    way.claimants.emplace_back(&claimant.Object());
}

Widget<ui::Image> Divider(Parent parent) {
    const auto line = Block(parent, "Divider", theme::tintOnDark);
    line->SetAdaptiveColor(theme::tintOnDark, theme::tintOnLight);
    // Read once, as in Spacer: a row gets an upright line, and any other flow, Wrap included, a
    // level one.
    const bool inRow = ui::Rect::Of(parent.Object()).flow == ui::Flow::Row;
    return inRow ? line.Width(hairline).FillHeight() : line.FillWidth().Height(hairline);
}

Widget<ui::Image> Card(Parent parent, Name name, Surface surface) {
    const SurfaceLook& look = surfaceLooks[static_cast<int>(surface)];
    const auto card = Column(parent, name).Pad(theme::space).With<ui::Image>();
    card->SetAdaptiveColor(look.onDark, look.onLight);
    card->cornerRadius = surface == Surface::Inset ? theme::controlRadius : theme::panelRadius;
    card->borderColor = look.border;
    card->borderWidth = hairline;
    card->shadow = look.shadow;
    card->blocksTouches = true;
    return card;
}

ScrollParts Scroll(Parent parent, Name name) {
    const auto view = Stack(parent, name).With<ui::ScrollView>();
    view.Rect().clips = view.Rect().scrolls = true;
    const auto content = Column(view, std::string(name) + "Content").At(Anchor::Top).FillWidth();
    // Twice the bar's 3 units keeps 6 free at the right, since the floating bar takes no room of
    // its own. Dialog replaces this padding with its own.
    content->padding.right = 2 * scrollBarWidth;
    view->content = content;
    view->bar = Block(view, "ScrollBar", theme::grey.WithAlpha(0.7f), theme::roundRadius)
                    .Size(scrollBarWidth, 0)
                    .Float(Anchor::TopRight, -hairline);
    return {view, content};
}

DialogParts Dialog(Parent parent, Name name, std::string_view title, ui::Handler<> onClose, float width) {
    constexpr float side = 2 * theme::space;
    constexpr float half = theme::space / 2;
    const std::string prefix(name);

    const auto root = Block(parent, name, theme::scrim).Fill();
    // Block lets touches through, so this line is what makes the dialog modal.
    root->blocksTouches = true;
    root.With<DialogRoot>();
    const auto card =
        Card(root, prefix + "Card", Surface::Paper).Width(width).Margin(theme::space).Pad(0, half).Gap(half);

    // The card has no side padding; header, content and footer each bring their own, so the scroll
    // area reaches the card's edges.
    const auto header = Row(card, prefix + "Header").Margin(side, half, theme::space, 0).MinHeight(theme::controlSize);
    const auto heading = Text(header, prefix + "Title", title, Type::Title).FillWidth();
    if (onClose) IconButton(header, prefix + "Close", Icon::Close, std::move(onClose), Tone::Soft);

    const ScrollParts scroll = Scroll(card, prefix + "Scroll");
    scroll.content.Pad(side, half);
    const auto footer = Row(card, prefix + "Footer").Margin(side, 0, side, half).Justify(Align::End);
    // Must follow the order of the fields in DialogParts: several share a type, so a swap could
    // still compile.
    return {root, card, header, heading, scroll.view, scroll.content, footer};
}

Widget<ui::Label> Text(Parent parent, Name name, std::string_view text, Type type) {
    const TypeLook& look = typeLooks[static_cast<int>(type)];
    const auto label = Stack(parent, name).With<ui::Label>();
    // Replaces the whole style, and fields not named here return to their defaults, so changes to
    // a label's style belong after Text.
    label->style = {.size = look.size, .weight = look.weight, .evenDigits = type == Type::Display};
    label->SetText(text);
    if (type == Type::Caption) {
        label->SetAdaptiveColor(theme::mutedOnDark, theme::mutedOnLight);
    } else {
        label->SetAdaptiveColor(theme::inkOnDark, theme::inkOnLight);
    }
    return label;
}

Widget<ui::Label> Section(Parent parent, std::string_view text) {
    return Text(parent, "Section", text, Type::Caption)
        .TextSize(theme::smallSize)
        .Bold()
        .Margin(0, theme::space / 2, 0, 0);
}

Widget<ui::Image> Picture(Parent parent, Name name, ui::PictureRef picture) {
    const auto image = Stack(parent, name).With<ui::Image>();
    image->SetPicture(std::move(picture));
    return image;
}

Widget<ui::Image> Picture(Parent parent, Name name, const ui::Picture& picture) {
    return Picture(parent, name, picture.Share());
}

Widget<ui::Image> Block(Parent parent, Name name, Color color, float radius) {
    return Stack(parent, name).With<ui::Image>().Tint(color).Radius(radius);
}

Widget<ui::Image> Symbol(Parent parent, Name name, Icon icon, float size) {
    const auto symbol = Picture(parent, name, IconPicture(icon)).Size(size, size);
    // The icon is drawn in white, so that this tint shows as the colour given.
    symbol->SetAdaptiveColor(theme::inkOnDark, theme::inkOnLight);
    return symbol;
}

ui::PictureRef IconPicture(Icon icon) {
    static std::map<Icon, ui::PictureRef> pictures;
    // The first request for an icon inserts an empty entry, which is then filled through the
    // reference; later requests share that picture.
    ui::PictureRef& picture = pictures[icon];
    if (!picture) {
        picture =
            ui::Picture(Vec2(theme::iconSize)).Text({0, 0}, IconText(icon), theme::iconSize, theme::white).Share();
    }
    return picture;
}

std::string IconText(Icon icon) {
    // An icon's enum value is its character code, so a single character is encoded; None gives an
    // empty string.
    return icon == Icon::None ? std::string() : ui::EncodeUtf8(std::u32string(1, static_cast<char32_t>(icon)));
}

Widget<ui::Image> Spinner(Parent parent, Name name, float size) {
    // Drawn once at 28 x 28 and shared; other sizes scale it. The bright arc over the faint ring
    // is what makes the turning visible.
    static const ui::PictureRef wheel = ui::Picture({28, 28})
                                            .Ring({0, 0}, 11, 3, theme::white.WithAlpha(0.25f))
                                            .Arc({0, 0}, 11, 0, 110, 3, theme::white)
                                            .Share();
    const auto spinner = Picture(parent, name, wheel).Size(size, size);
    spinner->SetAdaptiveColor(theme::inkOnDark, theme::accent);
    spinner.With<Spin>();
    return spinner;
}

}  // namespace content::kit
