// The coach, and the aids that lessons show.

#include "engine/ui/Toggle.h"
#include "sailing/aids/BarIndicator.h"
#include "sailing/aids/PathAdjustMainsail.h"
#include "sailing/aids/WindwardFacing.h"
#include "sailing/wind/WindDetection.h"
#include "support/basics/EngineTest.h"
#include "support/play/BoatTest.h"

namespace {

using namespace Kestrane::sail;
using BoatCoach = support::BoatTest;
using BoatAids = support::EngineTest;

TEST_F(BoatCoach, TakesUpTheTopicsThatAreOnAndPutsSteeringFirstWhenStuck) {
    Launch();
    pilot->Helm(150, 25);
    // Holds the wind angle for up to 15 s and tells whether the words came up in that time.
    const auto hears = [&](float windAngle, std::string_view words) {
        return pilot->Helm(windAngle, 15, [&] { return game->Shows(words); });
    };
    Boat().useCoachBalance = Boat().useCoachTrim = true;
    EXPECT_TRUE(hears(150, "Looks Perfect"));
    EXPECT_TRUE(hears(150, "Trim looking perfect"));

    Boat().useCoachBasic = true;
    EXPECT_TRUE(hears(0, "Boats can't sail directly into the wind"));
    // The boat still points into the wind, so that advice remains due, but being stuck brings the
    // steering advice up instead.
    Boat().HardObjectTrigger(true, HullPort);
    EXPECT_TRUE(hears(0, "Touch and drag bottom left 'rudder'"));
}

TEST_F(BoatCoach, TheNoGoZoneShowsWhileTooHighAndTakesItsMarkerWithIt) {
    Launch();
    Hub().togShowNoGoZone->SetOn(true);
    auto& aid = *Boat().GetComponent<WindwardFacing>();
    pilot->Helm(60, 8);
    EXPECT_FALSE(IsActive(aid.goNoGoZone));
    pilot->Helm(35, 3);
    EXPECT_TRUE(IsActive(aid.goNoGoZone));
    EXPECT_NEAR(aid.goWindwardFacing->Euler().y, windDirection, 3);

    aid.SpawnUpwindMarkerStar(true, false);
    // The second marker takes the place of the first, so a single object with the tag is left.
    // Bearing away to 90 later clears chequeredMarkerLaid as well.
    aid.SpawnUpwindMarkerStar(false, true);
    EXPECT_EQ(GameObject::FindWithTag("upwindFinish").size(), 1u);
    pilot->Helm(90, 6);
    EXPECT_FALSE(aid.chequeredMarkerLaid);
}

TEST_F(BoatAids, TheBarTakesOneIncrementAtATimeAndDropsFractions) {
    auto& bar = GameObject::Create("Bar").AddComponent<BarIndicator>();
    bar.SetIndicatorBar(90);
    bar.ChangeIndicatorBar(9.7f);
    Wait(0.04);
    // Arrives while the first increment is still running and is dropped. The first counts as 9
    // rather than 9.7, and nextValue moves when it completes: 90 + 9 = 99.
    bar.ChangeIndicatorBar(30);
    EXPECT_EQ(bar.nextValue, 90);
    Wait(0.3);
    EXPECT_EQ(bar.nextValue, 99);
}

TEST_F(BoatAids, APathBoatCarriesItsSailToLeeward) {
    GameObject& boat = GameObject::Create("PathBoat");
    auto& trim = boat.AddComponent<PathAdjustMainsail>();
    trim.boat = boat;
    trim.sailAssy = boat.AddChild("Sail");
    trim.windDetection = boat.AddComponent<WindDetection>();
    // Detection is switched off so that the wind direction set by hand stays at 300.
    trim.windDetection->SetEnabled(false);
    trim.windDetection->windDirectionG = 300;

    for (const auto& [windAngle, boom] : {std::pair{80, 10}, {100, 45}, {130, 90}, {-100, -45}}) {
        // Heading 300 - 80 = 220 puts the wind 80 degrees to one side. A negative angle mirrors
        // the boom, and DeltaAngle turns a sail angle of 315 into the expected -45.
        boat.SetEuler({0, 300 - windAngle, 0});
        Wait(0.6);
        EXPECT_NEAR(engine::DeltaAngle(0, trim.sailAssy->LocalEuler().y), boom, 0.01) << windAngle;
    }
}

}  // namespace
