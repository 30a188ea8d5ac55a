#pragma once

#include <array>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Flashes a small label beside a control while that control is moved.
///
/// The icons need no wiring: they are found at start under the object names in `iconNames`.
class HelpIcons : public Component {
public:
    enum class HelpIcon {
        sailor,
        centreboard,
        rudder,
        mainHalyard,
        vang,
        mainsheet,
        sailBalance,
        TTCrane,
        CameraMiddle,
        CameraLeft,
        CameraRight,
    };
    /// In the order of `HelpIcon`.
    static constexpr std::array iconNames{"IcoSailor",       "IcoCB",         "IcoRudder",     "IcoMainHal",
                                          "IcoMainOutVang",  "IcoMain",       "IcoSailorBal",  "IcoTTCrane",
                                          "IcoCameraMiddle", "IcoCameraLeft", "IcoCameraRight"};

    int showJoyHelp = 0;        // 1 = icons on
    float icoTimeMax = 0.1f;    // seconds given to an icon at each move of its control
    float timeDelta05 = 0.43f;  // seconds taken off at each tick

    void Start() override;

    /// The control has moved: shows its icon until half a second to a second after the last call.
    void StartTimer(HelpIcon startEnum);
    bool IsShown(HelpIcon icon) const;
    void ReadPartPrefs();
    /// The hub's slow tick.
    void Every05();
    void IcoTimers(float timeRepeated);

private:
    struct Icon {
        ObjectHandle object;
        float secondsLeft = 0;
    };
    std::array<Icon, iconNames.size()> icons_;
};

}  // namespace Kestrane::sail
