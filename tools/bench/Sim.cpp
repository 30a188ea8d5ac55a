#include "bench/Allocations.h"
#include "bench/Cases.h"
#include "bench/Race.h"
#include "drive/Autopilot.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "services/SteadyClock.h"

namespace bench {
namespace {

using namespace Kestrane::sail;

/// Runs the physics step of the boat that it is on, in the engine's stead, and counts what the step allocates.
class StepMeter final : public Component {
public:
    std::int64_t allocations = 0;

    void Start() override { GetComponent<MyBoatCalcs>()->SetEnabled(false); }
    void FixedUpdate() override {
        const std::int64_t before = Allocations();
        GetComponent<MyBoatCalcs>()->FixedUpdate();
        allocations += Allocations() - before;
    }
};

}  // namespace

services::Table Sim() {
    Race race;
    race.ComeToTheLine();
    const auto& meter = drive::Autopilot::Boat().Object().AddComponent<StepMeter>();

    const double gameStart = Time::Now(), realStart = services::SteadySeconds();
    race.Sail();
    const double gameSeconds = Time::Now() - gameStart, realSeconds = services::SteadySeconds() - realStart;
    return {{"realTimeFactor", gameSeconds / realSeconds},
            {"stepAllocations", meter.allocations},
            {"raceSeconds", gameSeconds}};
}

}  // namespace bench
