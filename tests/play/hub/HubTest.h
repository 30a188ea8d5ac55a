/*
 * Shared fixture for the hub's play tests: it starts each one on the water and offers short ways
 * to choose a boat or an activity and to reach the hub, its display and the boat.
 */
#pragma once

#include "game/PrefKeys.h"
#include "game/boat/BoatManager.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/training/StepControls.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "support/play/GameTest.h"

namespace Kestrane::sail {

/// Free sailing with nothing in the way.
class HubTest : public support::GameTest {
protected:
    void SetUp() override { StartSailing(); }

    void StartSailing() {
        StartOnWater();
        Hub().Partner<StepControls>().ShowBeenHereBefore(false, false);
        game->Wait(0.5f);
    }

    void ChooseBoat(std::string_view toggle) {
        game->Tap("ButBoatSel");
        game->Tap(toggle);
        game->Wait(0.5f);
    }

    void Go(std::string_view activity) {
        game->Tap("ButGoMenu");
        game->Tap(activity);
    }

    // Looked up at each call, so these follow a reloaded scene or a rebuilt boat.
    static GameManager& Hub() { return *GameManager::Instance; }
    static DisplayController& Display() { return Hub().Partner<DisplayController>(); }
    static MyBoatCalcs& Boat() { return *Hub().MyBoat(); }
};

}  // namespace Kestrane::sail
