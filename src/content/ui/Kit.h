#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/ui/Icon.h"
#include "content/ui/Theme.h"
#include "content/ui/Widget.h"

/// The widgets that every screen is made of. Each builder takes the parent, then the object's name:
///
///     auto canvas = kit::Canvas();
///     auto menu = kit::Card(canvas, "GoMenu").At(Anchor::TopLeft).Margin(theme::space);
///     kit::Button(menu, "GoMenuRace", "Race", Icon::Flag, BIND(hub, ButGoRacing));
///     auto help = kit::Dialog(canvas, "Help", "How to sail", BIND(hub, ButCloseHelp));
///     kit::Text(help.body, "Intro", "Push the tiller <b>away</b> from where you want to go.");
///
/// The canvas is at least 844 x 390 units. Hidden widgets take no room. Texts and icons turn dark or light by
/// themselves to suit the panel or button behind them, also after code has tinted it.
namespace content::kit {

using Name = std::string_view;

/// The root of a screen.
Widget<> Canvas(Name name = "Canvas");

// Containers with no look of their own. Touches pass through them.

/// Covers its parent; the children are placed with `At`.
Widget<> Overlay(Parent parent, Name name);
/// Fits its children, which are placed with `At` and lie over each other.
Widget<> Stack(Parent parent, Name name);
Widget<> Row(Parent parent, Name name);
Widget<> Column(Parent parent, Name name);
/// Rows that break when they are full.
Widget<> Wrap(Parent parent, Name name);
Widget<> Grid(Parent parent, Name name, int columns);
/// Takes the spare room of a row or column.
Widget<> Spacer(Parent parent);
/// Keeps a widget placed with `At(Anchor::TopLeft)` whole inside its parent, however far its own transform shifts it.
void KeepInside(Parent widget);
/// While the claimant is shown the place is hidden, so that the claimant never lies over what the place holds; it shows
/// again once none of its claimants is. Give it a place that nothing else shows or hides.
void MakeWay(Parent place, Parent claimant);
Widget<ui::Image> Divider(Parent parent);

enum class Surface {
    Glass,  ///< dark and translucent: instruments and menus over the water
    Frost,  ///< light and translucent: the feed, the chat, lessons
    Paper,  ///< light and solid, with a shadow: dialogs
    Inset,  ///< a faint box inside another panel
};

/// A padded column on a rounded panel that blocks touches. `.Flow(ui::Flow::Row)` makes it a row.
Widget<ui::Image> Card(Parent parent, Name name, Surface surface = Surface::Glass);

struct ScrollParts {
    /// Fits the content while there is room, and scrolls when there is not. Size this one.
    Widget<ui::ScrollView> view;
    /// A column. Its local y is the scroll offset.
    Widget<> content;
};
ScrollParts Scroll(Parent parent, Name name);

struct DialogParts {
    /// Covers and dims the screen. Show and hide this one.
    Widget<ui::Image> root;
    Widget<ui::Image> card;
    /// A row of the title and the close button, which is named after the dialog: "<name>Close".
    Widget<> header;
    Widget<ui::Label> title;
    Widget<ui::ScrollView> scroll;
    /// The scrolling column.
    Widget<> body;
    /// A row under the body, packed to the right. Takes no room while empty.
    Widget<> footer;
};
/// A centred, modal card as tall as its body needs. With `{}` for `onClose` it has no close button.
DialogParts Dialog(Parent parent, Name name, std::string_view title, ui::Handler<> onClose, float width = 520);
/// A close handler that only hides the dialog: `Dialog(canvas, "About", "About", kit::hideDialog)`.
extern const ui::Handler<> hideDialog;

// Text and pictures.

enum class Type { Caption, Small, Body, Heading, Title, Display };

/// Rich text that wraps. `Caption` is muted; from `Heading` up it is bold.
Widget<ui::Label> Text(Parent parent, Name name, std::string_view text, Type type = Type::Body);
/// A muted heading over a group of controls.
Widget<ui::Label> Section(Parent parent, std::string_view text);
/// At the picture's own size unless given another.
Widget<ui::Image> Picture(Parent parent, Name name, ui::PictureRef picture);
Widget<ui::Image> Picture(Parent parent, Name name, const ui::Picture& picture);
/// A plain rounded box of one colour that lets touches through. Give it a size.
Widget<ui::Image> Block(Parent parent, Name name, engine::Color color, float radius = 0);
Widget<ui::Image> Symbol(Parent parent, Name name, Icon icon, float size = theme::iconSize);
/// The icon in white, for `Image::SetPicture`.
ui::PictureRef IconPicture(Icon icon);
/// The icon as a character, for use in any text and in `ui::Picture::Text`.
std::string IconText(Icon icon);
/// Turns while it is shown.
Widget<ui::Image> Spinner(Parent parent, Name name, float size = 28);

// Controls. A button's panel is the `ui::Image` on its own object; its label, when it has one, is child 0.

enum class Tone {
    Primary,  ///< the accent colour: the main action
    Soft,     ///< a faint fill, inside a panel
    Glass,    ///< dark glass, straight over the water
    Plain,    ///< no fill
    Success,
    Warning,
    Danger,
};

Widget<ui::Button> Button(Parent parent, Name name, std::string_view text, ui::Handler<> onClick,
                          Tone tone = Tone::Primary);
Widget<ui::Button> Button(Parent parent, Name name, std::string_view text, Icon icon, ui::Handler<> onClick,
                          Tone tone = Tone::Primary);
/// Round, with only an icon.
Widget<ui::Button> IconButton(Parent parent, Name name, Icon icon, ui::Handler<> onClick, Tone tone = Tone::Glass);
/// An icon over a small caption: for tool bars and menus of tiles.
Widget<ui::Button> TileButton(Parent parent, Name name, std::string_view text, Icon icon, ui::Handler<> onClick,
                              Tone tone = Tone::Glass);
/// An empty padded row that is a button: fill it yourself.
Widget<ui::Button> BlankButton(Parent parent, Name name, ui::Handler<> onClick, Tone tone = Tone::Soft);

/// A text with a switch at its right.
Widget<ui::Toggle> Toggle(Parent parent, Name name, std::string_view text, ui::Handler<bool> onChanged,
                          bool on = false);
/// A button that stays lit while it is on. For one of several, add each to a `Group`.
Widget<ui::Toggle> Choice(Parent parent, Name name, std::string_view text, ui::Handler<bool> onChanged,
                          bool on = false);
/// A toggle group on that object: `auto& boats = kit::Group(grid); boats.Add(*kit::Choice(grid, ...));`
ui::ToggleGroup& Group(Parent owner);

struct Range {
    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
};
Widget<ui::Slider> Slider(Parent parent, Name name, Range range, ui::Handler<float> onChanged);
/// Upright, with the maximum at the top.
Widget<ui::Slider> VerticalSlider(Parent parent, Name name, Range range, ui::Handler<float> onChanged);

struct LabelledSliderParts {
    Widget<> row;
    Widget<ui::Slider> slider;
    /// Shows the value by itself when `decimals` is 0 or more; with -1 it is left to the game's code.
    Widget<ui::Label> value;
};
/// Caption, slider and value in a row.
LabelledSliderParts LabelledSlider(Parent parent, Name name, std::string_view text, Range range,
                                   ui::Handler<float> onChanged, int decimals = 1);
/// A slider that only shows its value.
Widget<ui::Slider> ProgressBar(Parent parent, Name name, Range range, engine::Color color = theme::accent);

/// The handler runs when editing ends; add others to the input's own events.
Widget<ui::TextInput> Input(Parent parent, Name name, std::string_view placeholder,
                            ui::Handler<const std::string&> onEndEdit = {});
/// Several lines.
Widget<ui::TextInput> TextArea(Parent parent, Name name, std::string_view placeholder, float height = 96,
                               ui::Handler<const std::string&> onEndEdit = {});
Widget<ui::Dropdown> Dropdown(Parent parent, Name name, std::vector<std::string> options,
                              ui::Handler<int> onChanged = {});
/// A column that starts with a caption, to hold one control: `kit::Input(kit::Field(form, "Boat name"), ...)`.
Widget<> Field(Parent parent, std::string_view caption);

}  // namespace content::kit
