// The kit's buttons, toggles, sliders and inputs.

#include <fmt/format.h>

#include "content/ui/Kit.h"

namespace content::kit {
namespace {

using engine::Color;

constexpr float half = theme::space / 2;
constexpr float sidePadding = 1.5f * theme::space;
constexpr float narrowestField = 110;
constexpr float trackThickness = 6;
constexpr float knobSize = 22;

struct ToneLook {
    Color onDark;
    Color onLight;
};
/// By `Tone`.
constexpr ToneLook toneLooks[] = {
    {theme::accent, theme::accent}, {theme::tintOnDark, theme::tintOnLight}, {theme::glass, theme::glass},
    {theme::clear, theme::clear},   {theme::greenMid, theme::greenMid},      {theme::orangeMid, theme::orangeMid},
    {theme::red, theme::red},
};

/// The rounded, padded row that buttons, choices and fields stand on.
Widget<ui::Image> Plate(Parent parent, Name name, Tone tone) {
    // The tone's enum value is the index, so toneLooks must keep the order of Tone: Plain is 3 and
    // finds the clear pair.
    const ToneLook& look = toneLooks[static_cast<int>(tone)];
    const auto plate = Row(parent, name)
                           .Pad(sidePadding, half)
                           .Gap(0.75f * theme::space)
                           .MinHeight(theme::controlSize)
                           .With<ui::Image>()
                           .Radius(theme::controlRadius);
    plate->SetAdaptiveColor(look.onDark, look.onLight);
    plate->borderColor = theme::edgeOnDark;
    plate->borderWidth = tone == Tone::Glass ? 1 : 0;
    return plate;
}

Widget<ui::Label> Legend(Parent parent, std::string_view text) {
    const auto label = Text(parent, "Text", text).Centred();
    label->style.weight = ui::FontWeight::SemiBold;
    return label;
}

/// An icon that comes before the label, although the label is child 0.
void LeadingIcon(Parent parent, Icon icon, float size) {
    // Buttons add the label first so that it stays child 0; the layer of -1 then moves the icon
    // ahead of it in the layout. Icon::None adds nothing, which lets text-only buttons take the
    // same path.
    if (icon != Icon::None) Symbol(parent, "Icon", icon, size).Layer(-1);
}

// Draws each state once, on the first call, and shares the picture among the toggles. The knob's
// centre is 8 from the middle and its radius 10, so it ends at 18 of the track's 21 and leaves a
// rim of 3.
ui::PictureRef SwitchPicture(bool on) {
    const auto draw = [](Color track, float knobX) {
        return ui::Picture({42, 26})
            .RoundedBox({0, 0}, {42, 26}, 13, track)
            .Circle({knobX, -0.7f}, 10.6f, theme::navy.WithAlpha(0.18f))
            .Circle({knobX, 0}, 10, theme::white)
            .Share();
    };
    static const ui::PictureRef onPicture = draw(theme::accent, 8);
    static const ui::PictureRef offPicture = draw(theme::grey.WithAlpha(0.55f), -8);
    return on ? onPicture : offPicture;
}

/// A slider's track and fill, which the slider and the progress bar share.
Widget<ui::Slider> Bar(Parent parent, Name name, Color color, bool vertical) {
    const auto slider = Stack(parent, name).With<ui::Slider>();
    const auto track = Block(slider, "Track", theme::neutralTint, theme::roundRadius).Fill();
    slider->vertical = vertical;
    slider->track = track;
    // The fill is a child of the track, so it is measured against the track and not against the
    // larger touch area. Bottom left is the low end in both directions, since upright sliders have
    // their maximum at the top.
    slider->fill = Block(track, "Fill", color, theme::roundRadius).Fill().Float(Anchor::BottomLeft);
    return slider;
}

// Sets the whole-number rule and the limits before the value, so that the value meets the final
// range. DraggedBar calls this before it adds the caller's handler, so no step here can reach that
// handler.
void ApplyRange(ui::Slider& slider, const Range& range) {
    slider.wholeNumbers = range.wholeNumbers;
    slider.SetRange(range.min, range.max);
    slider.SetValueWithoutNotify(range.value);
}

Widget<ui::Slider> DraggedBar(Parent parent, Name name, const Range& range, ui::Handler<float> onChanged,
                              bool vertical) {
    const auto slider = Bar(parent, name, theme::accent, vertical);
    const Widget<> track(slider->track->Object());
    if (vertical) {
        // The slider is controlSize across and easy to hit, while the track in it is 6 thin.
        // Padding of 22 / 2 = 11 at both ends leaves room for half the knob when it stands at the
        // minimum or maximum.
        slider.Width(theme::controlSize).FillHeight().MinHeight(narrowestField).Pad(0, knobSize / 2);
        track.Width(trackThickness);
    } else {
        slider.Height(theme::controlSize).FillWidth().MinWidth(narrowestField).Pad(knobSize / 2, 0);
        track.Height(trackThickness);
    }
    const auto knob =
        Block(track, "Knob", theme::white, theme::roundRadius).Size(knobSize, knobSize).Float(Anchor::Centre);
    knob->shadow = half;
    knob->borderWidth = 2;
    knob->borderColor = theme::accent;
    slider->knob = knob;
    ApplyRange(*slider, range);
    slider->onValueChanged.Add(std::move(onChanged));
    return slider;
}

/// The white box of an input or a drop-down.
Widget<ui::Image> FieldPlate(Parent parent, Name name) {
    // Tint must follow Plate, because it replaces the clear fill of the Plain tone with white.
    const auto plate = Plate(parent, name, Tone::Plain).Tint(theme::white).MinWidth(narrowestField);
    plate->borderWidth = 1;
    plate->borderColor = theme::grey.WithAlpha(0.5f);
    return plate;
}

// Builds both kinds of text input: a clipping window holds the typed text and the placeholder, one
// over the other. A single line stays unwrapped and is cut off at the window's edge; several lines
// wrap and start at the top left.
Widget<ui::TextInput> TextField(Parent parent, Name name, std::string_view placeholder, bool multiLine,
                                ui::Handler<const std::string&> onEndEdit) {
    const auto input = FieldPlate(parent, name).FillWidth().With<ui::TextInput>();
    const auto window = Stack(input, "Window").Fill().Margin(0, multiLine ? half : 0, 0, 0);
    window->clips = true;
    // The texts float, so that typing never changes the field's size.
    const auto addText = [&](Name textName, std::string_view text) {
        const auto label = Text(window, textName, text).Fill().Float(Anchor::Centre);
        label->style.wraps = multiLine;
        return label.TextAt(multiLine ? Anchor::TopLeft : Anchor::Left);
    };
    input->label = addText("Text", "");
    // Typed text is shown literally. With rich text on, tags that a player types would change the
    // look of the text instead of showing.
    input->label->style.rich = false;
    input->placeholder = addText("Placeholder", placeholder);
    input->placeholder->SetAdaptiveColor(theme::mutedOnDark, theme::grey);

    const auto ring =
        Block(input, "FocusRing", theme::clear, theme::controlRadius).Fill().Float(Anchor::Centre).Hidden();
    ring->borderWidth = 2;
    ring->borderColor = theme::accent;
    input->shownWhileTyping = ring;
    input->multiLine = multiLine;
    input->onEndEdit.Add(std::move(onEndEdit));
    return input;
}

}  // namespace

Widget<ui::Button> BlankButton(Parent parent, Name name, ui::Handler<> onClick, Tone tone) {
    const auto button = Plate(parent, name, tone).With<ui::Button>();
    button->onClick.Add(std::move(onClick));
    return button;
}

Widget<ui::Button> Button(Parent parent, Name name, std::string_view text, ui::Handler<> onClick, Tone tone) {
    return Button(parent, name, text, Icon::None, std::move(onClick), tone);
}

Widget<ui::Button> Button(Parent parent, Name name, std::string_view text, Icon icon, ui::Handler<> onClick,
                          Tone tone) {
    const auto button =
        BlankButton(parent, name, std::move(onClick), tone).Justify(Align::Centre).MinWidth(theme::controlSize);
    // The legend must be added before the icon, since callers may rely on the label being child 0.
    Legend(button, text);
    LeadingIcon(button, icon, theme::iconSize - 2);
    return button;
}

Widget<ui::Button> IconButton(Parent parent, Name name, Icon icon, ui::Handler<> onClick, Tone tone) {
    const auto button = BlankButton(parent, name, std::move(onClick), tone);
    Symbol(button, "Icon", icon);
    // These calls override what Plate has set: its side padding would take room from the icon in a
    // square of controlSize, and the larger radius makes that square round.
    return button.Size(theme::controlSize, theme::controlSize).Pad(0).Justify(Align::Centre).Radius(theme::roundRadius);
}

Widget<ui::Button> TileButton(Parent parent, Name name, std::string_view text, Icon icon, ui::Handler<> onClick,
                              Tone tone) {
    const auto button = BlankButton(parent, name, std::move(onClick), tone);
    Legend(button, text).TextSize(theme::captionSize);
    LeadingIcon(button, icon, theme::iconSize);
    // Turns the plate's row into a column; the icon's layer of -1 then puts it above the caption
    // instead of beside it.
    return button.Flow(ui::Flow::Column)
        .Justify(Align::Centre)
        .Gap(0)
        .Pad(half)
        .MinWidth(theme::controlSize + theme::space);
}

Widget<ui::Toggle> Toggle(Parent parent, Name name, std::string_view text, ui::Handler<bool> onChanged, bool on) {
    const auto toggle = Row(parent, name).MinHeight(theme::controlSize).With<ui::Toggle>();
    Text(toggle, "Text", text).FillWidth();
    toggle->shownWhenOn = Picture(toggle, "On", SwitchPicture(true));
    toggle->shownWhenOff = Picture(toggle, "Off", SwitchPicture(false));
    // The start state is set after the pictures are assigned and before the handler is added, so
    // building a toggle does not call the caller back.
    toggle->SetOnWithoutNotify(on);
    toggle->onValueChanged.Add(std::move(onChanged));
    return toggle;
}

Widget<ui::Toggle> Choice(Parent parent, Name name, std::string_view text, ui::Handler<bool> onChanged, bool on) {
    const auto toggle = Plate(parent, name, Tone::Soft).Justify(Align::Centre).With<ui::Toggle>();
    Legend(toggle, text);
    // The toggle colours the plate's own image, so the on and off colours take over from the Soft
    // look.
    toggle->tinted = &toggle.Get<ui::Image>();
    toggle->onColor = theme::accent;
    toggle->offColor = theme::neutralTint;
    toggle->SetOnWithoutNotify(on);
    toggle->onValueChanged.Add(std::move(onChanged));
    return toggle;
}

// Adds a new group on each call, so call it once per owner and keep the reference.
ui::ToggleGroup& Group(Parent owner) {
    return owner.Object().AddComponent<ui::ToggleGroup>();
}

Widget<ui::Slider> Slider(Parent parent, Name name, Range range, ui::Handler<float> onChanged) {
    return DraggedBar(parent, name, range, std::move(onChanged), false);
}

Widget<ui::Slider> VerticalSlider(Parent parent, Name name, Range range, ui::Handler<float> onChanged) {
    return DraggedBar(parent, name, range, std::move(onChanged), true);
}

// The slider gets the bare name and the others derive from it: "Trim" gives the row "TrimRow", the
// slider "Trim" and the label "TrimValue".
LabelledSliderParts LabelledSlider(Parent parent, Name name, std::string_view text, Range range,
                                   ui::Handler<float> onChanged, int decimals) {
    constexpr float sliderShare = 1.6f;
    const std::string prefix(name);
    const auto row = Row(parent, prefix + "Row");
    Text(row, "Text", text).FillWidth();
    const auto slider = Slider(row, name, range, std::move(onChanged)).FillWidth(sliderShare);
    const auto value = Legend(row, "").TextAt(Anchor::Right).OneLine().MinWidth(theme::controlSize);
    // Legend names its object "Text", the same as the caption; the new name tells the two apart.
    value.Object().SetName(prefix + "Value");
    if (decimals >= 0) {
        // The nested braces take the precision from decimals: 3.14159 with 2 shows 3.14.
        slider->onShown.Add([label = engine::Handle<ui::Label>(*value), decimals](float shown) {
            label->SetText(fmt::format("{:.{}f}", shown, decimals));
        });
        // Slider has already applied this value, but before the listener above was there. Setting
        // it again gives the label its first text without calling onChanged.
        slider->SetValueWithoutNotify(range.value);
    }
    return {row, slider, value};
}

Widget<ui::Slider> ProgressBar(Parent parent, Name name, Range range, Color color) {
    const auto bar = Bar(parent, name, color, false).Height(trackThickness).FillWidth();
    bar->draggable = false;
    ApplyRange(*bar, range);
    return bar;
}

Widget<ui::TextInput> Input(Parent parent, Name name, std::string_view placeholder,
                            ui::Handler<const std::string&> onEndEdit) {
    return TextField(parent, name, placeholder, false, std::move(onEndEdit));
}

Widget<ui::TextInput> TextArea(Parent parent, Name name, std::string_view placeholder, float height,
                               ui::Handler<const std::string&> onEndEdit) {
    // The height goes on the outer field; the texts inside float, so longer text does not stretch
    // it.
    return TextField(parent, name, placeholder, true, std::move(onEndEdit)).Height(height);
}

Widget<ui::Dropdown> Dropdown(Parent parent, Name name, std::vector<std::string> options, ui::Handler<int> onChanged) {
    const auto dropdown = FieldPlate(parent, name).With<ui::Dropdown>();
    // Replaces the right part of Plate's padding of 1.5 * space, so the arrow stands nearer its
    // edge than the caption does on the left.
    dropdown.Rect().padding.right = theme::space;
    dropdown->caption = Text(dropdown, "Text", "").OneLine().FillWidth();
    Symbol(dropdown, "Icon", Icon::ExpandMore);
    dropdown->listStyle = {.panel = theme::white,
                           .chosen = theme::accent.WithAlpha(0.16f),
                           .text = theme::inkOnLight,
                           .textSize = theme::bodySize,
                           .rowHeight = theme::controlSize,
                           .cornerRadius = theme::controlRadius};
    // The options are set before the handler is added, so filling the list cannot reach the
    // caller.
    dropdown->SetOptions(std::move(options));
    dropdown->onValueChanged.Add(std::move(onChanged));
    return dropdown;
}

Widget<> Field(Parent parent, std::string_view caption) {
    // Fields share the name "Field" and their captions "Caption", so look up the control inside by
    // its own name.
    const auto field = Column(parent, "Field").Gap(half).FillWidth();
    Text(field, "Caption", caption, Type::Caption);
    return field;
}

}  // namespace content::kit
