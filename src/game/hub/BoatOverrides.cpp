// The sticks, aids, limits and camera that each type of boat brings to every activity.

#include "game/boat/BoatManager.h"
#include "game/hub/SetupSteps.h"
#include "sailing/environment/EnviromentWindEtc.h"

namespace Kestrane::sail {

namespace {

using S = SetupSteps;
using namespace stick;
using enum BoatType;

// The boat model's grades of sailor range and minimum speed that belong to one kind of boat.
constexpr int smallBoatGrade = 13;
constexpr int superYachtGrade = 15;
constexpr int catamaranGrade = 16;
constexpr int shipGrade = 17;

S& Runabout(S& s) {
    s.hub.Partner<EnviromentWindEtc>().frozenLocal = false;
    return s.On({rudder, camera}).Halyard(0.01f).MinSpeed(3).Camera(3);
}

void SailingDinghy(S& s) {
    s.On({rudder, camera}).AutoWeight(true).Halyard(1).SailorRange(smallBoatGrade).MinSpeed(3).WindLimits(3);
    s.Panels(true).On({halyard, centreboard, vang});
}

S& Yacht(S& s, int sailorRange, int cameraPreset) {
    s.Jib(true).NormalWind().On({camera}).SailorRange(sailorRange).MinSpeed(3).WindLimits(3).AutoMainAvailable(true);
    return s.Halyard(1).On({rudder, halyard, vang}).Off({centreboard}).Panels(true).Camera(cameraPreset);
}

void FleetYacht(S& s) {
    Yacht(s.AutoWeight(true), smallBoatGrade, 6);
}

void TurnedBySails(S& s) {
    s.HoldCourse(true);
    if (auto* manager = s.hub.OnMyBoat<BoatManager>()) manager->doYawCalcs = true;
    s.hub.AllowCameraSlew(false);
}

S& NoSheets(S& s) {
    return s.AutoMainAvailable(false).Off({mainsheet, halyard, centreboard, vang}).AutoWeight(false).HideWeightButton();
}

void BigMotorBoat(S& s, int grade, int cameraPreset) {
    s.Jib(false).NormalWind().On({camera, rudder}).SailorRange(grade).MinSpeed(grade).WindLimits(3).Halyard(0.01f);
    s.Panels(true).Camera(cameraPreset).Instruments(true);
}

struct TypeRow {
    BoatType type;
    S::Row apply;
};

// A person on foot walks with the sailor stick.
// clang-format off
constexpr TypeRow overrides[] = {
    {Person,       [](S& s) { Runabout(s).On({sailor}).SailorRange(3).Ident("per"); }},
    {Dinghy,       SailingDinghy},
    {Rib,          [](S& s) { Runabout(s).Throttle().SailorRange(0).Ident("RIB"); }},
    {YachtWheel,   FleetYacht},
    {YachtTiller,  FleetYacht},
    {YachtForces,  [](S& s) { FleetYacht(s); TurnedBySails(s); }},
    {SuperYacht,   [](S& s) { Yacht(s.AutoWeight(false).HideWeightButton().Eyes(), superYachtGrade, 8)
                                  .Instruments(true); }},
    {Catamaran,    [](S& s) { BigMotorBoat(NoSheets(s).Eyes(), catamaranGrade, 9); }},
    {Ship,         [](S& s) { BigMotorBoat(NoSheets(s).Throttle(), shipGrade, 10); }},
};

// The activities' rows are written for sailing boats. These types run them too, but have no sail to control; and the
// catamaran's only drive is its minimum speed.
constexpr TypeRow finishes[] = {
    {Catamaran,    [](S& s) { NoSheets(s).MinSpeed(catamaranGrade); }},
    {SpeedMachine, [](S& s) { NoSheets(s).Off({sailor}).Throttle(); }},
    {PowerCruiser, [](S& s) { NoSheets(s).Off({sailor}).Throttle(); }},
    {Helicopter,   [](S& s) { NoSheets(s).Off({sailor}).Throttle(); }},
};
// clang-format on

void ApplyRow(S& s, std::span<const TypeRow> rows, BoatType type) {
    for (const TypeRow& row : rows) {
        if (row.type == type) row.apply(s);
    }
}

}  // namespace

void OverrideForBoat(SetupSteps& s, BoatType type) {
    ApplyRow(s, overrides, type);
}

void FinishForBoat(SetupSteps& s, BoatType type) {
    ApplyRow(s, finishes, type);
}

}  // namespace Kestrane::sail
