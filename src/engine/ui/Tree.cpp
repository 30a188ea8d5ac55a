/*
 * Works out where each widget lies on the screen and which one a touch lands on. ForEachShown
 * starts at the shown canvases and walks down, deriving each child's Placement from its parent's,
 * so that transform, clip, alpha and touch blocking build up on the way. HitTest is one visitor of
 * that walk. Placement::Of goes the other way for a single rectangle, climbing to its canvas
 * first. Sizes, children and groups come from `computed`, so a changed tree must be laid out again
 * before these results hold.
 */
#include "engine/ui/Tree.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

/// From the child's coordinates to the parent's: its laid-out place, and its object's transform on top.
Affine ToParent(const Rect& parent, const Rect& child) {
    const Box parentBox = OwnBox(parent);
    const Box box = OwnBox(child);
    const Vec2 topLeft = child.computed.topLeft;
    const GameObject& object = child.Object();
    // The child's pivot in the parent's coordinates, where y points up while `topLeft` counts down
    // from the parent's top edge. A 20 by 10 child at (0, 0) in a 100 by 50 parent, both with
    // centred pivots, gets (-50 + 0 + 10, 25 - 0 - 5) = (-40, 20).
    const Vec2 pivot(parentBox.min.x + topLeft.x - box.min.x, parentBox.max.y - topLeft.y - box.max.y);
    const float angle = object.LocalEuler().z * degToRad;
    const Vec2 right = angle == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
    const Vec3 scale = object.LocalScale();
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, pivot + Vec2(object.LocalPosition())};
}

void ApplyGroup(Placement& placement, const Rect& rect) {
    const CanvasGroup* group = rect.computed.group;
    if (!group) return;
    placement.alpha *= group->alpha;
    // A group can only take touches away: once one above has blocked them, no group further down
    // lets them in again. Alphas multiply, so 0.5 inside 0.5 shows at 0.25.
    placement.takesTouches = placement.takesTouches && group->blocksTouches;
}

void Visit(Rect& rect, const Placement& placement, const std::function<void(Rect&, const Placement&)>& visit) {
    // Leaves out the whole branch, so what is faded out can't be hit either.
    if (placement.alpha <= 0) return;
    visit(rect, placement);
    for (Rect* child : rect.computed.children) Visit(*child, placement.OfChild(rect, *child), visit);
}

bool Covers(const Rect& rect, const Placement& placement, Vec2 point) {
    return placement.clip.Contains(point) && OwnBox(rect).Contains(placement.toScreen.Unapply(point));
}

bool TakesTouch(const Rect& rect, const Placement& placement, Vec2 point) {
    if (!placement.takesTouches) return false;
    if (Control* control = rect.computed.control; control && control->IsEnabled()) {
        // An enabled control decides by its zone alone, and a null zone refuses the touch even if
        // there is a graphic. The zone may be another rectangle, whose own placement must then be
        // worked out from its canvas down.
        Rect* zone = control->TouchZone();
        return zone && (zone == &rect ? Covers(rect, placement, point) : Covers(*zone, Placement::Of(*zone), point));
    }
    const Graphic* graphic = rect.computed.graphic;
    return graphic && graphic->blocksTouches && graphic->IsEnabled() && Covers(rect, placement, point);
}

}  // namespace

Placement Placement::OfCanvas(const Rect& canvas) {
    const float scale = Canvas::Scale();
    Placement placement{{{scale, 0}, {0, scale}, Screen::Size() * canvas.pivot}, {{0, 0}, Screen::Size()}};
    ApplyGroup(placement, canvas);
    return placement;
}

Placement Placement::Of(Rect& rect) {
    GameObject* parent = rect.Object().Parent();
    // A canvas ends the climb even when its object has a parent.
    if (!parent || rect.GetComponent<Canvas>()) return OfCanvas(rect);
    Rect& parentRect = Rect::Of(*parent);
    return Of(parentRect).OfChild(parentRect, rect);
}

Placement Placement::OfChild(const Rect& parent, const Rect& child) const {
    Placement placement = *this;
    placement.toScreen = toScreen * ToParent(parent, child);
    if (parent.clips) {
        // The parent's box clips its children, not the parent itself. It is measured with the
        // parent's transform and rounded to whole pixels.
        const Box bounds = toScreen.Bounds(OwnBox(parent));
        placement.clip = clip.Intersection({glm::round(bounds.min), glm::round(bounds.max)});
    }
    ApplyGroup(placement, child);
    return placement;
}

Box OwnBox(const Rect& rect) {
    // The pivot is the origin: a size of 100 by 40 with pivot (0.5, 0) spans (-50, 0) to (50, 40).
    const Vec2 size = rect.computed.size;
    return {-rect.pivot * size, (1.0f - rect.pivot) * size};
}

Box InnerBox(const Rect& rect) {
    const Box box = OwnBox(rect);
    return {box.min + Vec2(rect.padding.left, rect.padding.bottom),
            box.max - Vec2(rect.padding.right, rect.padding.top)};
}

std::vector<Rect*> ShownCanvases() {
    std::vector<Rect*> canvases;
    ForEachComponent<Canvas>([&](Canvas& canvas) {
        if (canvas.Object().ActiveInHierarchy()) canvases.push_back(&Rect::Of(canvas.Object()));
    });
    // The sort is stable, so canvases of equal order keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Rect* a, const Rect* b) {
        return a->GetComponent<Canvas>()->sortOrder < b->GetComponent<Canvas>()->sortOrder;
    });
    return canvases;
}

void ForEachShown(const std::function<void(Rect&, const Placement&)>& visit) {
    for (Rect* canvas : ShownCanvases()) Visit(*canvas, Placement::OfCanvas(*canvas), visit);
}

Rect* HitTest(Vec2 point) {
    Rect* topmost = nullptr;
    ForEachShown([&](Rect& rect, const Placement& placement) {
        if (TakesTouch(rect, placement, point)) topmost = &rect;
    });
    return topmost;
}

Control* ControlOf(const Rect* hit) {
    if (!hit) return nullptr;
    // The control may be disabled, as when its graphic took the touch. Callers check that
    // themselves; TouchRouter does so with CanAct.
    if (hit->computed.control) return hit->computed.control;
    for (const GameObject* above = hit->Object().Parent(); above; above = above->Parent()) {
        auto* control = above->GetComponentOfKind<Control>();
        if (control && !above->GetComponent<TouchArea>()) return control;
    }
    return nullptr;
}

}  // namespace engine::ui
