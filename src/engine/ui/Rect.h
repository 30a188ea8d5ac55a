#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class CanvasGroup;
class Control;
class Graphic;

/// A width or a height, in canvas units.
struct Length {
    enum class Kind { Fit, Fixed, Fill, Fraction };

    Kind kind = Kind::Fit;
    float value = 0;

    /// As large as the content, but no larger than the room there is.
    static constexpr Length Fit() { return {}; }
    static constexpr Length Fixed(float units) { return {Kind::Fixed, units}; }
    /// All the room there is; siblings along a row or column share it by weight.
    static constexpr Length Fill(float weight = 1) { return {Kind::Fill, weight}; }
    /// A part of the parent's inner size.
    static constexpr Length Fraction(float part) { return {Kind::Fraction, part}; }
};

/// How a rectangle arranges its shown children.
enum class Flow {
    Free,    ///< each at its own anchor
    Row,     ///< left to right
    Column,  ///< top to bottom
    Wrap,    ///< rows that break at the right edge
    Grid,    ///< `columns` equal columns
};

/// Start is the left or the top.
enum class Align { Start, Centre, End, Stretch };

/// Where a widget lies. Layout is automatic and lazy: it runs when something is drawn, touched or asked for.
///
/// The object's own transform comes on top of the layout and never disturbs it: its local x and y shift the widget
/// from its laid-out place (y up), its local z angle turns it anticlockwise about the pivot, its scale scales it.
class Rect : public Component {
public:
    static constexpr float unbounded = std::numeric_limits<float>::max();

    /// The object's rectangle, added when it has none.
    static Rect& Of(GameObject& object);

    Length width;
    Length height;
    Vec2 minSize{};
    Vec2 maxSize{unbounded, unbounded};
    Insets margin;

    /// In a `Flow::Free` parent, or when `floating`: this rectangle's `pivot` lies on the parent's `anchor`, plus
    /// `offset`. Both are fractions from the bottom left.
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset{};
    /// Placed by its anchor over the parent's whole area, whatever the parent's flow, and adds nothing to its size.
    bool floating = false;

    Flow flow = Flow::Free;
    Insets padding;
    float gap = 0;
    int columns = 1;
    /// Children across the flow.
    Align align = Align::Centre;
    /// Children along the flow, when room is left over. `Stretch` spreads them out.
    Align justify = Align::Start;
    /// Children are drawn and touched only inside this rectangle.
    bool clips = false;
    /// Children may be taller than this rectangle, which in turn may be squeezed. Set by `ScrollView`.
    bool scrolls = false;
    /// Siblings are lined up and drawn by rising layer, then in order.
    int layer = 0;
    /// Called after each layout while it is shown: for something outside the canvas that follows it.
    std::function<void()> onLaidOut;

    void SetAnchor(Anchor point);
    void SetSize(Vec2 size);

    Vec2 Size();
    /// The laid-out place of the top left corner, from the parent's top left corner: x right, y up (so not positive).
    Vec2 Position();
    /// The rectangle in its own coordinates, whose origin is the pivot.
    Box LocalBox();
    /// In screen pixels, origin bottom left.
    Box ScreenBox();
    Vec2 ScreenToLocal(Vec2 screenPoint);
    bool ContainsScreenPoint(Vec2 screenPoint);
    /// Shifts the object so that its pivot lies on the screen point.
    void SetScreenPosition(Vec2 screenPoint);

    /// Results of the layout, with the object's widget components as it found them. For the widget set only.
    struct Computed {
        Vec2 natural{};
        Vec2 least{};
        Vec2 size{};
        Vec2 topLeft{};  ///< from the parent's top left corner, y DOWN
        Graphic* graphic = nullptr;
        Control* control = nullptr;
        CanvasGroup* group = nullptr;
        std::size_t componentCount = 0;
        /// The shown children in drawing order.
        std::vector<Rect*> children;
        /// Those of them that do not float.
        std::vector<Rect*> flowing;
    } computed;
};

}  // namespace engine::ui
