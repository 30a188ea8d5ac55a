/*
 * Turns a tree of rectangles into sizes and positions, and remembers whether the result still
 * holds. LayOut runs over the shown canvases: Collect lists the children that count, then each
 * axis is measured and arranged, and Announce tells controls and callbacks at the end. The passes
 * hand their results on through the computed fields of each Rect, so their order matters: Measure
 * leaves natural and least sizes, and Arrange reads them to set size and topLeft. EnsureLaidOut
 * reruns this only when something has changed, and also serves objects that are hidden or have no
 * canvas.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <span>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Tree.h"

// Widths are settled for the whole tree before heights, since wrapped text is as tall as its width makes it. For each
// axis, `Measure` works up from the leaves to find what each rectangle would like and the least it can do with, and
// `Arrange` works down from the canvas to share out what there is.
namespace engine::ui {
namespace {

// Both serve as indices into two-part vectors such as size, natural and least, so their values
// must stay 0 and 1.
constexpr int across = 0;
constexpr int down = 1;
constexpr float leastScrollHeight = 40;

using Kind = Length::Kind;
using Children = std::span<Rect* const>;

// What the last full layout was made for. EnsureLaidOut compares all three, so changes of the
// hierarchy or canvas size need no call to InvalidateLayout.
bool upToDate = false;
Vec2 laidOutCanvasSize{};
std::uint64_t laidOutHierarchy = 0;

// What a rectangle asks of its parent along one axis: natural is the size it would like, least the
// size it can shrink to.
struct Demand {
    float natural = 0;
    float least = 0;
};

const Length& LengthOf(const Rect& rect, int axis) {
    return axis == across ? rect.width : rect.height;
}

float Before(const Insets& insets, int axis) {
    return axis == across ? insets.left : insets.top;
}

float InnerSize(const Rect& rect, int axis) {
    // Padding larger than the rectangle leaves no room rather than a negative one.
    return std::max(rect.computed.size[axis] - rect.padding.Along(axis), 0.0f);
}

float OuterSize(const Rect& rect, int axis) {
    return rect.computed.size[axis] + rect.margin.Along(axis);
}

float Limited(const Rect& rect, int axis, float size) {
    return Clamp(size, rect.minSize[axis], rect.maxSize[axis]);
}

float Gaps(const Rect& rect, std::size_t count) {
    // Three children with a gap of 8 need 16. The test also keeps count - 1 from wrapping round
    // when there are no children.
    return count > 1 ? rect.gap * static_cast<float>(count - 1) : 0;
}

float ShareBefore(Align align) {
    // The part of the spare room that goes before a child. Stretch shares 0.5 with centring, so a
    // stretched child held back by its maximum size ends up in the middle.
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

std::size_t ColumnCount(const Rect& grid) {
    // At least one column, so that the loop in ForEachLine advances and the cell width is never
    // divided by zero.
    return static_cast<std::size_t>(std::max(grid.columns, 1));
}

bool FlowsAlong(const Rect& rect, int axis) {
    return rect.flow == (axis == across ? Flow::Row : Flow::Column);
}

bool HasLines(const Rect& rect) {
    return rect.flow == Flow::Wrap || rect.flow == Flow::Grid;
}

void FindComponents(Rect& rect) {
    const GameObject& object = rect.Object();
    Rect::Computed& computed = rect.computed;
    if (computed.componentCount == object.Components().size()) return;
    computed.componentCount = object.Components().size();
    computed.graphic = object.GetComponentOfKind<Graphic>();
    computed.control = object.GetComponentOfKind<Control>();
    computed.group = object.GetComponent<CanvasGroup>();
}

bool Holds(const GameObject& ancestor, const GameObject* object) {
    // Climbs from the object to the root. A null object is held by nothing, so passing null to
    // Collect leaves just the active children.
    return object && (object == &ancestor || Holds(ancestor, object->Parent()));
}

/// Lists the shown children throughout the tree. `asIfShown` and its ancestors count as shown.
void Collect(Rect& rect, const GameObject* asIfShown) {
    FindComponents(rect);
    Rect::Computed& computed = rect.computed;
    computed.children.clear();
    for (GameObject* object : rect.Object().Children()) {
        if (!object->ActiveSelf() && !Holds(*object, asIfShown)) continue;
        Rect& child = Rect::Of(*object);
        // Keeps the list sorted by layer while it is built. Going in after equal layers preserves
        // the order of the children: layers 0, 2, 1, 0 become 0, 0, 1, 2 with the first 0 still in
        // front.
        const auto place = std::partition_point(computed.children.begin(), computed.children.end(),
                                                [&](const Rect* other) { return other->layer <= child.layer; });
        computed.children.insert(place, &child);
        Collect(child, asIfShown);
    }
    // Floating children stay in the full list, so they are still measured, arranged and announced,
    // but take no room in the flow.
    computed.flowing = computed.children;
    std::erase_if(computed.flowing, [](const Rect* child) { return child->floating; });
}

/// Calls `visit` with each line of a grid or of wrapped rows. The children's widths are settled.
template <class Visit>
void ForEachLine(const Rect& rect, Visit visit) {
    // Rounding in the summed widths must not push the last child of an exactly fitting row onto a
    // new line.
    constexpr float tolerance = 0.05f;
    for (Children rest = rect.computed.flowing; !rest.empty();) {
        std::size_t count = std::min(ColumnCount(rect), rest.size());
        if (rect.flow == Flow::Wrap) {
            // The first child is taken without a test, so one wider than the row gets a line of
            // its own and the loop always advances. With 100 inside, a gap of 10 and widths 40, 40
            // and 30, the sums are 40, 90 and 130, so the line breaks after two.
            float used = OuterSize(*rest[0], across);
            for (count = 1; count < rest.size(); ++count) {
                used += rect.gap + OuterSize(*rest[count], across);
                if (used > InnerSize(rect, across) + tolerance) break;
            }
        }
        visit(rest.first(count));
        rest = rest.subspan(count);
    }
}

Demand Largest(Children children, int axis) {
    Demand largest;
    for (const Rect* child : children) {
        largest.natural = std::max(largest.natural, child->computed.natural[axis] + child->margin.Along(axis));
        largest.least = std::max(largest.least, child->computed.least[axis] + child->margin.Along(axis));
    }
    return largest;
}

// Adds up the children along the flow. Filling children with weights 1 and 2 and natural sizes 60
// and 80 need 60 and 40 per weight; the larger rules, so together they ask for 3 * 60 = 180. One
// with zero weight is counted at its natural size, which also avoids dividing by zero.
Demand InSequence(const Rect& rect, int axis) {
    const float gaps = Gaps(rect, rect.computed.flowing.size());
    Demand sum{gaps, gaps};
    // Filling children share by weight, so the neediest one sets the size of all.
    float weights = 0;
    float perWeight = 0;
    for (const Rect* child : rect.computed.flowing) {
        const Length& length = LengthOf(*child, axis);
        sum.least += child->computed.least[axis] + child->margin.Along(axis);
        sum.natural += child->margin.Along(axis);
        if (length.kind == Kind::Fill && length.value > 0) {
            weights += length.value;
            perWeight = std::max(perWeight, child->computed.natural[axis] / length.value);
        } else {
            sum.natural += child->computed.natural[axis];
        }
    }
    sum.natural += weights * perWeight;
    return sum;
}

Demand ChildrenDemand(const Rect& rect, int axis) {
    if (FlowsAlong(rect, axis)) return InSequence(rect, axis);
    const Demand largest = Largest(rect.computed.flowing, axis);
    if (!HasLines(rect) || rect.computed.flowing.empty()) return largest;
    if (axis == down) {
        float height = -rect.gap;
        ForEachLine(rect, [&](Children line) { height += Largest(line, down).natural + rect.gap; });
        return {height, height};
    }
    // Wrapped rows would like to be a single line, but can shrink until the widest child stands
    // alone.
    if (rect.flow == Flow::Wrap) return {InSequence(rect, across).natural, largest.least};
    const auto columns = static_cast<float>(ColumnCount(rect));
    const float gaps = Gaps(rect, ColumnCount(rect));
    // Columns are equally wide, so the widest child sets them all: three columns of 40 with a gap
    // of 5 need 130.
    return {largest.natural * columns + gaps, largest.least * columns + gaps};
}

Demand GraphicDemand(const Rect& rect, int axis) {
    Graphic* graphic = rect.computed.graphic;
    if (!graphic) return {};
    if (axis == across) return {graphic->NaturalWidth(), graphic->LeastWidth()};
    // Reads the width that arranging across has settled, so the down axis cannot be measured
    // before that.
    const float height = graphic->HeightFor(InnerSize(rect, across));
    // A filling graphic may shrink to nothing, so a tall picture does not force its column to
    // overflow.
    return {height, rect.height.kind == Kind::Fill ? 0 : height};
}

// Children come first, because a parent's demand is built from theirs. A fraction demands nothing
// of its own here: it depends on the parent's size, which is not known yet.
void Measure(Rect& rect, int axis) {
    for (Rect* child : rect.computed.children) Measure(*child, axis);

    const Length& length = LengthOf(rect, axis);
    Demand demand;
    if (length.kind == Kind::Fixed) {
        demand = {length.value, length.value};
    } else if (length.kind != Kind::Fraction) {
        const Demand children = ChildrenDemand(rect, axis);
        const Demand graphic = GraphicDemand(rect, axis);
        demand = {std::max(children.natural, graphic.natural) + rect.padding.Along(axis),
                  std::max(children.least, graphic.least) + rect.padding.Along(axis)};
    }
    // A list can scroll what does not fit, so it gives way further than its content would: a
    // natural height of 300 has a least of 40, while one of 25 keeps 25.
    if (rect.scrolls && axis == down) demand.least = std::min(demand.natural, leastScrollHeight);
    rect.computed.natural[axis] = Limited(rect, axis, demand.natural);
    rect.computed.least[axis] = Limited(rect, axis, demand.least);
}

/// The size of a child that has `room` to itself.
float SizeIn(const Rect& child, int axis, float room, bool stretch) {
    const Length& length = LengthOf(child, axis);
    if (length.kind == Kind::Fraction) return Limited(child, axis, room * length.value);
    if (length.kind == Kind::Fill || (length.kind == Kind::Fit && stretch)) return Limited(child, axis, room);
    // Takes the room offered, within what the child asked for. With a least of 30 and a natural
    // size of 80, room for 50 gives 50, room for 20 gives 30 and room for 200 gives 80.
    return Clamp(room, child.computed.least[axis], child.computed.natural[axis]);
}

void PlaceInCell(Rect& child, int axis, float start, float cell, Align align) {
    const float room = cell - child.margin.Along(axis);
    const float size = SizeIn(child, axis, room, align == Align::Stretch);
    child.computed.size[axis] = size;
    // When the child is larger than its room the difference is negative, so a centred child sticks
    // out equally on both sides.
    child.computed.topLeft[axis] = start + Before(child.margin, axis) + (room - size) * ShareBefore(align);
}

/// With `mayOverflow`, a child that fits its content is not held to the room there is.
void PlaceAtAnchor(Rect& child, int axis, float start, float cell, bool mayOverflow) {
    const float room = cell - child.margin.Along(axis);
    const Kind kind = LengthOf(child, axis).kind;
    const float size =
        mayOverflow && kind == Kind::Fit ? child.computed.natural[axis] : SizeIn(child, axis, room, false);
    // Anchor, pivot and offset count upwards from the bottom while topLeft counts downwards, hence
    // the reversed terms for the down axis. With anchor and pivot at the top, an offset of -10
    // puts the child 10 below the top. Across, a child 20 wide in a room of 100 with both at 0.5
    // starts at 40.
    const float fromStart = axis == across ? child.anchor.x * room - child.pivot.x * size + child.offset.x
                                           : (1 - child.anchor.y) * room - (1 - child.pivot.y) * size - child.offset.y;
    child.computed.size[axis] = size;
    child.computed.topLeft[axis] = start + Before(child.margin, axis) + fromStart;
}

/// Grows the filling children, which stand at their least size, towards equal sizes by weight.
void GrowFilling(Children children, int axis, float spare) {
    // The size a child takes at a given size per weight, held between its least and its maximum.
    // These limits are why the value is searched for rather than found by one division.
    const auto sizeAt = [axis](const Rect& child, float perWeight) {
        return Clamp(perWeight * LengthOf(child, axis).value, child.computed.least[axis], child.maxSize[axis]);
    };
    const auto fills = [axis](const Rect* child) { return LengthOf(*child, axis).kind == Kind::Fill; };
    if (std::none_of(children.begin(), children.end(), fills)) return;

    // The growth rises with the size per weight, so halving the interval finds the one that uses up the spare room.
    constexpr int halvings = 26;
    // Halving 65536 26 times leaves an interval of about 0.001. Two children of weight 1 with
    // least sizes 20 and 40 and 60 to spare meet at 60 each, growing by 40 and 20.
    float low = 0;
    float high = 1 << 16;
    for (int i = 0; i < halvings; ++i) {
        const float middle = (low + high) / 2;
        float growth = 0;
        for (const Rect* child : children) {
            if (fills(child)) growth += sizeAt(*child, middle) - child->computed.least[axis];
        }
        (growth > spare ? high : low) = middle;
    }
    // The lower bound is used because its growth never exceeds the spare room. If every child
    // reaches its maximum first, room is left over for LineUp to deal with.
    for (Rect* child : children) {
        if (fills(child)) child->computed.size[axis] = sizeAt(*child, low);
    }
}

/// Sizes the children of a row or column. When they overflow, each gives way in proportion to what it can spare.
void ShareOut(const Rect& rect, int axis) {
    const Children children = rect.computed.flowing;
    float spare = InnerSize(rect, axis) - Gaps(rect, children.size());
    float give = 0;
    for (Rect* child : children) {
        Rect::Computed& computed = child->computed;
        const Kind kind = LengthOf(*child, axis).kind;
        // The parent's size is known by now, so a fraction can be resolved. Equal natural and
        // least sizes mean that it gives nothing away on overflow.
        if (kind == Kind::Fraction)
            computed.natural[axis] = computed.least[axis] = SizeIn(*child, axis, InnerSize(rect, axis), false);
        // Filling children start from their least size, so they only ever grow here, and they take
        // no part in giving way.
        computed.size[axis] = kind == Kind::Fill ? computed.least[axis] : computed.natural[axis];
        give += computed.size[axis] - computed.least[axis];
        spare -= OuterSize(*child, axis);
    }
    if (spare > 0) return GrowFilling(children, axis, spare);
    // No child has anything to spare, so the row overflows; this also prevents a division by zero
    // below.
    if (give <= 0) return;
    for (Rect* child : children) {
        // With 170 inside and children of natural size 100 but least sizes 50 and 90, 30 is
        // missing out of 60 that can be given. Each goes halfway to its least, to 75 and 95.
        child->computed.size[axis] = Lerp(child->computed.size[axis], child->computed.least[axis], -spare / give);
    }
}

/// Lines up children whose sizes are settled.
void LineUp(const Rect& rect, Children children, int axis) {
    float spare = InnerSize(rect, axis) - Gaps(rect, children.size());
    for (const Rect* child : children) spare -= OuterSize(*child, axis);
    // Spreading needs at least two children and room left over; otherwise justify Stretch acts
    // like centring. Three children of 20 in 100 with a gap of 5 leave 30, so each gap grows to 20
    // and they start at 0, 40 and 80, before padding.
    const bool spread = rect.justify == Align::Stretch && children.size() > 1 && spare > 0;
    const float gap = rect.gap + (spread ? spare / static_cast<float>(children.size() - 1) : 0);
    float position = Before(rect.padding, axis) + (spread ? 0 : spare * ShareBefore(rect.justify));
    for (Rect* child : children) {
        child->computed.topLeft[axis] = position + Before(child->margin, axis);
        position += OuterSize(*child, axis) + gap;
    }
}

void ArrangeLines(const Rect& rect, int axis) {
    const float inner = InnerSize(rect, axis);
    if (axis == down) {
        float top = rect.padding.top;
        ForEachLine(rect, [&](Children line) {
            const float height = Largest(line, down).natural;
            for (Rect* child : line) PlaceInCell(*child, down, top, height, rect.align);
            top += height + rect.gap;
        });
    } else if (rect.flow == Flow::Wrap) {
        // Settles widths only, since ForEachLine needs them to decide the breaks. The positions
        // set here are provisional, and LineUp replaces them.
        for (Rect* child : rect.computed.flowing) PlaceInCell(*child, across, 0, inner, Align::Start);
        ForEachLine(rect, [&](Children line) { LineUp(rect, line, across); });
    } else {
        // With 320 inside, three columns and a gap of 10, a cell is 300 / 3 = 100. A short last
        // line keeps the same cells instead of widening them.
        const float cell = (inner - Gaps(rect, ColumnCount(rect))) / static_cast<float>(ColumnCount(rect));
        ForEachLine(rect, [&](Children line) {
            float left = rect.padding.left;
            for (Rect* child : line) {
                PlaceInCell(*child, across, left, cell, rect.align);
                left += cell + rect.gap;
            }
        });
    }
}

void Arrange(Rect& rect, int axis) {
    const float start = Before(rect.padding, axis);
    const float inner = InnerSize(rect, axis);
    if (FlowsAlong(rect, axis)) {
        ShareOut(rect, axis);
        LineUp(rect, rect.computed.flowing, axis);
    } else if (HasLines(rect)) {
        ArrangeLines(rect, axis);
    } else if (rect.flow == Flow::Free) {
        // Content of a scrolling rectangle may be taller than the view; held to the room, it would
        // have nothing to scroll.
        for (Rect* child : rect.computed.flowing)
            PlaceAtAnchor(*child, axis, start, inner, rect.scrolls && axis == down);
    } else {
        for (Rect* child : rect.computed.flowing) PlaceInCell(*child, axis, start, inner, rect.align);
    }

    for (Rect* child : rect.computed.children) {
        // Floating children are placed against the whole rectangle, padding included. Each child
        // must have its own size before the recursion, which shares that size out among its
        // children.
        if (child->floating) PlaceAtAnchor(*child, axis, 0, rect.computed.size[axis], true);
        Arrange(*child, axis);
    }
}

// Parents are told before their children.
void Announce(Rect& rect) {
    if (rect.computed.control) rect.computed.control->OnLaidOut();
    if (rect.onLaidOut) rect.onLaidOut();
    for (Rect* child : rect.computed.children) Announce(*child);
}

void LayOutTree(Rect& root, const GameObject* asIfShown) {
    const bool isCanvas = root.GetComponent<Canvas>() != nullptr;
    Collect(root, asIfShown);
    // The axes cannot be interleaved: every width in the tree must be final before the first
    // height is measured.
    for (const int axis : {across, down}) {
        Measure(root, axis);
        // Only a canvas takes the screen's size; any other root stands at the size it would like.
        root.computed.size[axis] = isCanvas ? Canvas::Size()[axis] : root.computed.natural[axis];
        Arrange(root, axis);
    }
}

}  // namespace

void LayOut() {
    const std::vector<Rect*> canvases = ShownCanvases();
    for (Rect* canvas : canvases) LayOutTree(*canvas, nullptr);
    // Marked before announcing, so that a callback asking for an up-to-date layout does not start
    // another one over an unchanged tree, and one that invalidates the layout is not overruled
    // afterwards.
    upToDate = true;
    laidOutCanvasSize = Canvas::Size();
    laidOutHierarchy = HierarchyVersion();
    for (Rect* canvas : canvases) Announce(*canvas);
}

void InvalidateLayout() {
    upToDate = false;
}

void EnsureLaidOut(Rect& rect) {
    GameObject& object = rect.Object();
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (canvas && object.ActiveInHierarchy()) {
        if (!upToDate || laidOutHierarchy != HierarchyVersion() || laidOutCanvasSize != Canvas::Size()) LayOut();
        return;
    }
    // A hidden object, or one without a canvas, is laid out with itself and its ancestors counted
    // as shown, and nothing is announced. This may leave hidden children in the computed lists of
    // a shown canvas, so the flag is cleared to have the next request for a shown object rebuild
    // them.
    LayOutTree(Rect::Of(canvas ? canvas->Object() : object.Root()), &object);
    upToDate = false;
}

}  // namespace engine::ui
