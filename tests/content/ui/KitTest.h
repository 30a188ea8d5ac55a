#pragma once

#include <gmock/gmock.h>

#include "content/ui/Kit.h"
#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"
#include "game/Prelude.h"
#include "support/basics/EngineTest.h"

namespace content {

/// An empty canvas at phone size, where a canvas unit is a pixel, and a finger to work it.
class KitTest : public support::EngineTest {
protected:
    KitTest() {
        ui::ResetStatics();
        engine::Screen::SetSize(844, 390);
    }

    static ui::Box BoxOf(kit::Parent widget) { return ui::Rect::Of(widget.Object()).ScreenBox(); }

    void Step() {
        ui::ProcessInput(0.02f);
        Frame();
    }
    void Down(Vec2 point, int finger = 0) {
        engine::Input::TouchDown(finger, point);
        Step();
    }
    void Move(Vec2 point, int finger = 0) {
        engine::Input::TouchMove(finger, point);
        Step();
    }
    void Up(Vec2 point, int finger = 0) {
        engine::Input::TouchUp(finger, point);
        Step();
    }
    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }
    void Tap(kit::Parent widget) { Tap(BoxOf(widget).Centre()); }
    void Drag(Vec2 from, Vec2 by) {
        Down(from);
        Move(from + by);
        // A finger that rests before it lifts leaves no list gliding.
        for (int i = 0; i < 20; ++i) Step();
        Up(from + by);
    }

    kit::Widget<> canvas = kit::Canvas();
};

}  // namespace content
