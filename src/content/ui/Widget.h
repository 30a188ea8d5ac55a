#pragma once

#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Widgets.h"

namespace content::kit {

namespace ui = engine::ui;
using ui::Align;
using ui::Anchor;

/// Where a new widget goes: an object, its handle, or another widget.
class Parent {
public:
    Parent(engine::GameObject& object) : object_(&object) {}
    Parent(engine::GameObject* object) : object_(object) {}
    Parent(const engine::ObjectHandle& object) : object_(&*object) {}

    engine::GameObject& Object() const { return *object_; }

private:
    engine::GameObject* object_;
};

/// What the kit's builders return, for use while a screen is being built. `->` reaches the widget's main component,
/// the setters chain, and it converts to a handle of the object or of any component on it or below it:
///
///     hub.goMenuRace = kit::Button(menu, "GoMenuRace", "Race", Icon::Flag, BIND(hub, ButGoRacing)).Width(120);
template <class Main = ui::Rect>
class Widget : public Parent {
public:
    explicit Widget(engine::GameObject& object) : Parent(object) {}

    Main* operator->() const { return &Get<Main>(); }
    Main& operator*() const { return Get<Main>(); }
    ui::Rect& Rect() const { return ui::Rect::Of(Object()); }

    /// The first such component on the object or below it, which must exist.
    template <class T>
    T& Get() const {
        return *Object().template GetComponentInChildren<T>();
    }

    template <class T>
    operator engine::Handle<T>() const {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return engine::Handle<T>(&Object());
        } else {
            return engine::Handle<T>(&Get<T>());
        }
    }

    /// Adds a component, which becomes the main one.
    template <class T>
    Widget<T> With() const {
        Object().template AddComponent<T>();
        return Widget<T>(Object());
    }

    // Size. Unless told otherwise a widget fits its content, and stretches across the column it is in.
    Widget Width(float units) const { return MinWidth(0).Set(Rect().width, ui::Length::Fixed(units)); }
    Widget Height(float units) const { return MinHeight(0).Set(Rect().height, ui::Length::Fixed(units)); }
    Widget Size(float width, float height) const { return Width(width).Height(height); }
    Widget FillWidth(float weight = 1) const { return Set(Rect().width, ui::Length::Fill(weight)); }
    Widget FillHeight(float weight = 1) const { return Set(Rect().height, ui::Length::Fill(weight)); }
    Widget Fill() const { return FillWidth().FillHeight(); }
    Widget MinWidth(float units) const { return Set(Rect().minSize.x, units); }
    Widget MinHeight(float units) const { return Set(Rect().minSize.y, units); }
    Widget MaxWidth(float units) const { return Set(Rect().maxSize.x, units); }
    Widget MaxHeight(float units) const { return Set(Rect().maxSize.y, units); }

    /// Places it at a point of a parent that is not a row, column or grid, shifted by x (right) and y (UP).
    Widget At(Anchor anchor, float x = 0, float y = 0) const {
        Rect().SetAnchor(anchor);
        return Set(Rect().offset, engine::Vec2(x, y));
    }
    /// The same over any parent, outside its flow: a badge, a close button.
    Widget Float(Anchor anchor, float x = 0, float y = 0) const { return At(anchor, x, y).Set(Rect().floating, true); }
    Widget Margin(float all) const { return Set(Rect().margin, ui::Insets::All(all)); }
    Widget Margin(float left, float top, float right, float bottom) const {
        return Set(Rect().margin, ui::Insets{left, top, right, bottom});
    }
    /// Comes after, and is drawn over, siblings of a lower layer; all start at 0.
    Widget Layer(int layer) const { return Set(Rect().layer, layer); }

    // Arrangement of the children.
    Widget Pad(float all) const { return Pad(all, all); }
    Widget Pad(float x, float y) const { return Set(Rect().padding, ui::Insets{x, y, x, y}); }
    Widget Gap(float units) const { return Set(Rect().gap, units); }
    Widget Flow(ui::Flow flow) const { return Set(Rect().flow, flow); }
    /// Across the flow.
    Widget AlignItems(Align align) const { return Set(Rect().align, align); }
    /// Along the flow.
    Widget Justify(Align align) const { return Set(Rect().justify, align); }

    /// The colour of its own panel, picture or text.
    Widget Tint(engine::Color color) const {
        Object().template GetComponentOfKind<ui::Graphic>()->SetColor(color);
        return *this;
    }
    Widget Radius(float units) const { return Set(Get<ui::Image>().cornerRadius, units); }

    // Its first text.
    Widget TextAt(Anchor alignment) const { return Set(Get<ui::Label>().alignment, alignment); }
    Widget Centred() const { return TextAt(Anchor::Centre); }
    Widget TextSize(float size) const { return Set(Get<ui::Label>().style.size, size); }
    Widget Bold() const { return Set(Get<ui::Label>().style.weight, ui::FontWeight::Bold); }
    Widget OneLine() const { return Set(Get<ui::Label>().style.wraps, false); }
    /// For text straight over the world.
    Widget Shadowed() const { return Set(Get<ui::Label>().shadow, true); }

    Widget Hidden() const {
        Object().SetActive(false);
        return *this;
    }

private:
    template <class T>
    Widget Set(T& field, const T& value) const {
        field = value;
        return *this;
    }
};

}  // namespace content::kit
