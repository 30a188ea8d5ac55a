/*
 * Checks at three screen sizes that the usable buttons and touch areas can be tapped, are big
 * enough and lie on the screen. Each size goes through motoring, trimming by hand and racing, as
 * these show different sets of controls.
 */
#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Widgets.h"
#include "play/hub/HubTest.h"

namespace Kestrane::sail {
namespace {

class LayoutTest : public HubTest {
protected:
    /// No shown button or stick is covered, off screen or too small for a finger.
    void ExpectEveryControlInReach(const char* situation) {
        game->Wait(0.3f);
        const auto check = [&](ui::Control& control) {
            // Hidden or unusable controls are passed over, since they may lie anywhere.
            if (!ui::IsShown(control) || !control.Usable()) return;
            SCOPED_TRACE(ui::WidgetName(control) + " while " + situation);
            const ui::Box box = ui::ScreenBox(control);
            EXPECT_TRUE(ui::TapPoint(control));
            // The shorter side counts. Half a pixel is left for rounding, here and at the screen's
            // edges.
            EXPECT_GE(std::min(box.Size().x, box.Size().y), 39.5f);
            EXPECT_TRUE(box.min.x >= -0.5f && box.max.x <= engine::Screen::Size().x + 0.5f);
            EXPECT_TRUE(box.min.y >= -0.5f && box.max.y <= engine::Screen::Size().y + 0.5f);
        };
        ForEachComponent<ui::Button>(check);
        ForEachComponent<ui::TouchArea>(check);
    }
};

TEST_F(LayoutTest, EveryControlIsInReachAtEachScreenSize) {
    for (const auto& [width, height] : {std::pair{844, 390}, {1280, 720}, {1024, 768}}) {
        SCOPED_TRACE(width);
        engine::Screen::SetSize(width, height);
        // The round before ended in a race, so each size starts again from free sailing.
        Go("ButGoSailing");
        ChooseBoat("TogBoatPowerCruiser");
        ExpectEveryControlInReach("motoring");
        ChooseBoat("TogBoatLargeYacht");
        // Switching the aids off brings out their sticks, which makes the screen fuller.
        for (const char* aid : {"ButAutoMain", "ButAutoWeight", "ButAutoJib"}) game->Tap(aid);
        ExpectEveryControlInReach("trimming by hand");
        Go("ButGoRacing");
        ExpectEveryControlInReach("racing");
    }
}

}  // namespace
}  // namespace Kestrane::sail
