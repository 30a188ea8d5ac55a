#pragma once

#include <functional>

#include "drive/Driver.h"
#include "engine/core/TempFolder.h"

namespace bench {

/// The real game at 1280x720 on virtual time, newly installed, and a race of twenty boats for it to sail. Whatever goes
/// wrong throws, so that no figure comes from less than the whole work.
class Race {
public:
    /// Starts the game, as far as its first screen.
    Race();

    /// Goes by the buttons to the water, lets the fleet join, and stops ten seconds before the gun.
    void ComeToTheLine();
    /// Sails by the sticks from there round one lap, calling `afterFrame` between frames.
    void Sail(const std::function<void()>& afterFrame = [] {});

private:
    engine::TempFolder dataFolder_;
    drive::Driver game_;
};

}  // namespace bench
