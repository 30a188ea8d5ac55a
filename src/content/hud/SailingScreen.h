#pragma once

#include <array>

#include "game/Prelude.h"

namespace content {

/// The places of the sailing screen, back to front. On a phone (844 x 390) they tile the screen like this; a larger
/// screen only adds open water between them.
///
///     | Menus                 |  Clock   |                 Tools |
///     | Messages     |         Notices          |   Side or Card |
///     |              |                          |                |
///     | LeftThumb    |       EditorSticks       |     RightThumb |
///     |              |           Foot           |                |
///
/// A row or column lays out its shown children, so whatever is hidden takes no room.
enum class Region {
    CameraPad,     ///< The whole screen: the camera stick, under everything.
    NameTags,      ///< The whole screen.
    LeftThumb,     ///< 250 x 150, free: rudder in the corner; sailor, centreboard, port jib, eyes.
    RightThumb,    ///< 250 x 150, free: mainsheet or throttle in the corner; vang, halyard, starboard jib.
    EditorSticks,  ///< A row, 326 x 64, over the foot: the developer's crane, object and camera sticks.
    Foot,      ///< A column, kept to the right of the helm dial: a row of controls, 250 wide, that is seldom needed.
    Messages,  ///< A column, 232 x 176: feed, chat display, coach. It makes way for the cards of the help.
    Side,      ///< A column, 250 x 176, kept to the right: four dials, then the inset view. It makes way for a trial
               ///< editor's panel.
    Card,      ///< Free, 250 x 176, over `Side`: the card of a lesson or drill, a trial editor's panel.
    Notices,   ///< A column, up to 330 wide, for what is small or brief: the chat's input, the trial editor's bar,
               ///< progress bar, countdown, "well done".
    Menus,     ///< A row: home, the go menu and the activity's top row.
    Clock,     ///< A row, 150 x 44: the race clock; a trial's clock and play button; a lesson's back, repeat, next.
    Tools,     ///< A row, kept to the right: wind and boat speed, then chat, coach, eye, settings.
    Popups,    ///< Free, all below the top bar: the go menu, the chat's phrases, the coach tools.
    Dialogs,   ///< The whole screen: panels that the player deals with before sailing on.
    Overlay,   ///< The whole screen: help screens, in the place of `Messages`, and hint hands.
};

class SailingScreen {
public:
    static constexpr float margin = 6;
    static constexpr float barHeight = 44;
    static constexpr Vec2 barButtonSize{50, barHeight};
    /// From the top of the screen to the places under the top bar.
    static constexpr float belowBar = margin + barHeight + 4;
    static constexpr Vec2 thumbSize{250, 150};
    static constexpr Vec2 sideSize{250, 176};
    static constexpr Vec2 messagesSize{232, 176};

    /// Makes "Canvas" with its regions.
    SailingScreen();

    GameObject& Canvas() const { return *canvas_; }
    /// The parent for what goes there.
    GameObject& operator[](Region region) const { return *regions_[static_cast<std::size_t>(region)]; }

private:
    ObjectHandle canvas_;
    std::array<ObjectHandle, static_cast<std::size_t>(Region::Overlay) + 1> regions_;
};

}  // namespace content
