#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

/// A clipped window on taller content, moved by dragging, flicking and the wheel.
/// The content object's local y IS the scroll offset: 0 at the top, growing downwards through the content.
/// Code may set either; the next layout keeps it within the content.
class ScrollView : public Control {
public:
    Handle<Rect> content;
    /// A floating child that shows which part of the content is in view.
    Handle<Rect> bar;
    /// Stays at the end as content is added, unless the player has scrolled away from it.
    bool followsEnd = false;

    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset();
    bool AtEnd();
    void ScrollToEnd();
    /// Scrolls as little as it takes to show a descendant of the content.
    void Reveal(Rect& descendant);

    void OnLaidOut() override;
    bool LooksPressed() const override { return false; }
    void OnTouchDown(Vec2 point) override;
    void OnTouchMove(Vec2 point) override;
    void OnTouchUp(Vec2 point) override;
    void OnTouchCancel() override;
    void OnWheel(float steps);
    void Update() override;

private:
    float Range() const;
    void MoveContent(float offset);
    void ScrollBy(float units);
    void PlaceBar();

    float lastRange_ = 0;
    bool dragging_ = false;
    float lastTouchY_ = 0;
    float draggedThisFrame_ = 0;
    float velocity_ = 0;  ///< canvas units per second
};

}  // namespace engine::ui
