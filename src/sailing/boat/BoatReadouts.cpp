// What the boat writes on the screen: speeds, tack, count-downs and figures for developers.

#include <array>
#include <cmath>
#include <string>

#include "game/WidgetAccess.h"
#include "game/hub/GameManager.h"
#include "online/front/NewsScene.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/funcAngVec.h"

namespace Kestrane::sail {
namespace {

using Course = BoatCourseDescription;

/// Cut towards zero, to tenths for a `scale` of 10. Never -0, which would show as such.
float Truncated(float value, float scale) {
    // For -0.04 and a scale of 10, trunc(-0.4) gives -0, and adding positive zero turns that into
    // plain 0. A value of 12.37 is cut to 12.3.
    return std::trunc(value * scale) / scale + 0.0f;
}

std::string Tenths(float value) {
    return NumberText(Truncated(value, 10));
}

}  // namespace

// With UIDetailed on, the apparent wind takes the place of the unit, and the sideways speed
// follows the forward one. Forward speed is cut to hundredths, the other figures to tenths.
void MyBoatCalcs::UpdateUI() {
    SetText(WindSpeedUI, "Wind: " + Tenths(windSpeedG) + (UIDetailed ? "/" + Tenths(windSpeedApp) : " kn"));
    SetText(BoatSpeedUI,
            "Boat: " + NumberText(Truncated(boatSpeedF, 100)) + (UIDetailed ? "/" + Tenths(boatSpeedS) : ""));

    std::string tackUIStr = boomOnPortSide ? "Starboard Tack" : "Port Tack";
    // Replaces the tack before the tide is appended, so developers still see the tide after a
    // capsize.
    if (boatCourse == Course::Capsized) tackUIStr = "Capsized";
    if (NewsScene::devMode) tackUIStr += " T:" + NumberText(tideDirectionG) + "/" + NumberText(tideSpeedG);
    SetText(tackUI, tackUIStr);
    SetText(tackDescriptionUI, TackDescription());
    if (IsActive(testInfoPanel)) UpdateTestInfo();
}

void MyBoatCalcs::UpdateTestInfo() {
    const std::array values{windSpeedG, 1.0f, boatSpeedS, earthSpeedS, earthSpeedF, 1.0f};
    // Values and labels are paired by position. The list may not grow beyond the six labels in
    // testInfoRefs, as the loop runs over the values.
    for (std::size_t i = 0; i < values.size(); ++i) SetText(testInfoRefs[i], NumberText(values[i]));
    testVr = funcAngVec::AngleFromV2(testVy, testVx);
}

std::string_view MyBoatCalcs::TackDescription() const {
    switch (boatCourse) {
        case Course::Capsized: return "Oops!";
        // Sternway counts as being in irons too, as any speed at or below minBoatSpeedEasy does.
        case Course::HeadToWind: return boatSpeedF <= minBoatSpeedEasy ? "Head To Wind & 'In Irons'" : "Head To Wind";
        case Course::Luffing: return "'Close Hauled' but 'luffing'";
        case Course::CloseHauled: return telltalesPerfect ? "'Close Hauled' perfect 'VMG'" : "'Close Hauled'";
        case Course::CloseReach: return "'Close Reaching'";
        case Course::Reach: return "'Reaching'";
        case Course::BroadReach: return "'Broad Reaching'";
        case Course::Run: return "'Running'";
        case Course::ByTheLee: return "'By the Lee'";
    }
    // Reached if boatCourse matches no case, and leaves the label blank. Having no default in the
    // switch lets a compiler warn when a new course has no text.
    return {};
}

// Opens the panel and sets the heading once; ShowCountdownTime then changes just the figure, and
// whoever runs the count hides the panel at its end.
void MyBoatCalcs::ShowCountdown(std::string_view heading) {
    SetActive(countdownPanel, true);
    SetText(txtCountdownHeading, heading);
}

void MyBoatCalcs::ShowCountdownTime(float seconds) {
    SetText(countdownTimeDisplay, Tenths(seconds));
}

// Shows the raw yaw force of each sail beside yawForceJib and yawForceMain, the pair that
// AdjustRudder takes off the rudder's effect when the player steers.
void MyBoatCalcs::ReportText() {
    using funcAngVec::Rounded;
    if (!Simulates()) return;
    SetText(Hub().testTextRight,
            fmt::format(" yawJibForceRaw: {}\n yawForceJib: {}\n\n yawMainsailForceRaw: {}\n yawForceMain: {}\n",
                        Rounded(yawJibForceRaw), Rounded(yawForceJib), Rounded(yawMainsailForceRaw),
                        Rounded(yawForceMain)));
}

}  // namespace Kestrane::sail
