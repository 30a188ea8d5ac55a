// The boat panel, the motor's throttle and its dial.

#include <algorithm>

#include "engine/ui/Slider.h"
#include "game/PrefKeys.h"
#include "game/WidgetAccess.h"
#include "game/boat/BoatManager.h"
#include "game/hub/GameManager.h"
#include "online/front/NewsScene.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {

namespace {

// Unchanged keeps whichever picture is already on the stick, for the person who has no helm.
enum class Helm { Unchanged, Tiller, Wheel };

// One row for each toggle on the panel. Two rows share the type Dinghy, so a row can be found from
// its toggle but not from its type alone. To add a boat, add a row; a motor boat also needs a case
// in ThrottleCurve.
struct BoatChoice {
    Handle<ui::Toggle> HubBoatChoice::*toggle;
    BoatType type;
    Helm helm;  ///< The picture on the rudder stick.
    bool motor;
    const char* message;  ///< What the room is told.
};

// clang-format off
constexpr BoatChoice boatChoices[] = {
    {&HubBoatChoice::togBoatperson,         BoatType::Person,       Helm::Unchanged, false, "is wandering"},
    {&HubBoatChoice::togBoatOrigReef,       BoatType::Dinghy,       Helm::Tiller,    false, "sailing Dinghy"},
    {&HubBoatChoice::togBoatOrigFull,       BoatType::Dinghy,       Helm::Tiller,    false, "sailing Dinghy"},
    {&HubBoatChoice::togBoatRIB,            BoatType::Rib,          Helm::Wheel,     true,  "ripper RIB"},
    {&HubBoatChoice::togBoatYachtJib,       BoatType::YachtWheel,   Helm::Wheel,     false, "sailing yacht (wheel)"},
    {&HubBoatChoice::togBoatLargeYacht,     BoatType::SuperYacht,   Helm::Wheel,     false, "Super yacht"},
    {&HubBoatChoice::togBoatCatamaran,      BoatType::Catamaran,    Helm::Wheel,     false, "Catamaran"},
    {&HubBoatChoice::togBoatShip,           BoatType::Ship,         Helm::Wheel,     true,  "Container Ship"},
    {&HubBoatChoice::togBoatRC,             BoatType::SpeedMachine, Helm::Wheel,     true,  "RC speed machine"},
    {&HubBoatChoice::togBoatPowerCruiser,   BoatType::PowerCruiser, Helm::Wheel,     true,  "Large Cruiser"},
    {&HubBoatChoice::togBoatHelicopter,     BoatType::Helicopter,   Helm::Wheel,     true,  "Helicopter  !!"},
    {&HubBoatChoice::togBoatYachtJibTiller, BoatType::YachtTiller,  Helm::Tiller,    false, "sailing yacht (tiller)"},
    {&HubBoatChoice::togBoatYachtForces,    BoatType::YachtForces,  Helm::Tiller,    false, "Exerimental=forces"},
};
// clang-format on

/// Null for a boat that has no throttle.
const Curve* ThrottleCurve(const HubBoatChoice& hub) {
    // The ship has a curve to itself and the other motor boats share one.
    switch (hub.boatType) {
        case BoatType::Ship: return &hub.throttleCurveShip;
        case BoatType::Rib:
        case BoatType::SpeedMachine:
        case BoatType::PowerCruiser:
        case BoatType::Helicopter: return &hub.throttleAdjustmentCurve;
        default: return nullptr;
    }
}

}  // namespace

// Common start for the boat and cheat panels: other panels close and trial objects are cleared
// before the mode changes. The mode is assigned directly, not through SetMode, so no set-up runs
// yet; it follows when the panel is closed.
void GameManager::PrepareChoicePanel() {
    ClosePanelsFor(goTopRowExplore);
    Partner<TimeTrial>().ResetTTObjects();
    // A developer may change the boat of the trial being built.
    if (mode == Activity::TimeTrial && !NewsScene::devMode) mode = Activity::Sailing;
}

void GameManager::ButBoatSel() {
    PrepareChoicePanel();
    SetActive(goPanBoatSel, true);
    FirebaseAnalyticsLog("ButBoatSelect");
}

void GameManager::ButBoatClose() {
    // A boat is made sure of before the panel disappears.
    SetBoatTypeBackup();
    SetActive(goPanBoatSel, false);
}

// A person does not count as afloat. With only that toggle on, or none at all, the reefed dinghy
// is switched on; with any boat chosen nothing changes.
void GameManager::SetBoatTypeBackup() {
    const bool afloat = std::ranges::any_of(boatChoices, [&](const BoatChoice& choice) {
        return choice.type != BoatType::Person && IsOn(this->*choice.toggle);
    });
    if (!afloat) SetOn(togBoatOrigReef, true);
}

void GameManager::BoatSelectClose() {
    SetActive(goPanBoatSel, false);
    GoSailingSetup();
    // GoSailingSetup clears the lesson's step only after its own SetMode has applied the settings,
    // and in a trial it does not call SetMode at all. This second pass therefore works from step 0
    // with the new boat, and false leaves the boat where it is.
    SetVars(false);
    PrefsUpdated(rereadAll, true);
}

// Only a toggle that is on chooses a boat. Switching the others off below may come back here for
// each of them, and the first test ends those calls. The toggle must be one of those in the table,
// as the search result is used without a check.
void GameManager::ChooseBoat(const Handle<ui::Toggle>& toggle) {
    if (!IsOn(toggle)) return;
    const BoatChoice& choice =
        *std::ranges::find_if(boatChoices, [&](const BoatChoice& row) { return this->*row.toggle == toggle; });
    // Set ahead of SetPropellor, which picks the throttle curve by type, and of BoatSelectClose,
    // which applies the boat's settings.
    boatType = choice.type;
    for (const BoatChoice& other : boatChoices) {
        // Rows are compared by address, not by type, so choosing the full dinghy still switches
        // the reefed one off.
        if (&other != &choice) SetOn(this->*other.toggle, false);
    }
    if (choice.helm != Helm::Unchanged) {
        SetActive(sp_tiller, choice.helm == Helm::Tiller);
        SetActive(sp_wheel, choice.helm == Helm::Wheel);
    }
    if (myBoatInstance) myBoatInstance->GetComponent<BoatManager>()->SetBoatType(boatType);
    SetPropellor(choice.motor);
    BoatSelectClose();
    SendLeftTextToAll(choice.message);
}

// Either dinghy will do for training, so a player already in the full one keeps it.
// SetBoatTypeDinghy asks for the full rig regardless.
void GameManager::ChooseTrainingDinghy() {
    if (boatType != BoatType::Dinghy) SetOn(togBoatOrigReef, true);
}

void GameManager::SetBoatTypeDinghy() {
    SetOn(togBoatOrigFull, true);
}

void GameManager::SetBoatTypeYacht() {
    SetOn(togBoatYachtJibTiller, true);
}

void GameManager::SetBoatTypeSuperYacht() {
    SetOn(togBoatLargeYacht, true);
}

void GameManager::SetBoatTypeRIB() {
    SetOn(togBoatRIB, true);
}

void GameManager::ButPropellor() {
    SetPropellor(!propellorOn);
    SetVars(false);
    PrefsUpdated(aidChanged, true);
    FirebaseAnalyticsLog("ButProp");
}

void GameManager::SetPropellor(bool usePropellor) {
    propellorOn = usePropellor;
    SetActive(throttles, usePropellor);
    // A motor that is off drives nothing, whatever the lever says; the lever rests in neutral until it starts.
    if (throttleSlider) {
        throttleSlider->interactable = usePropellor;
        // Set without notifying, so moving the lever here does not count as the player's own
        // change, which would store preferences. The speed is worked out by the call below
        // instead, which must come after the lever has its new value.
        throttleSlider->SetValueWithoutNotify(usePropellor ? 0.5f : 0);
    }
    SetSliderThrottlesAdj();
}

// Turns the lever into the speed the boat is driven at. If the motor is on but the boat has no
// curve or there is no slider, the previous speed stands.
void GameManager::SetSliderThrottlesAdj() {
    const Curve* curve = ThrottleCurve(*this);
    if (!propellorOn) {
        propellorSpeed = 0;
    } else if (curve && throttleSlider) {
        const float lever = throttleSlider->Value();
        const float power = curve->Evaluate(std::abs(lever));
        // The curve is read with the size of the lever and the sign is put back afterwards. If it
        // gives 30 at 0.4, a lever at -0.4 gives -30, or 30 where there is no neutral lamp.
        propellorSpeed = lever < 0 && goPropN ? -power : power;
    }
    // Written in every case, so that a motor switched off also passes its zero to the boat.
    if (auto* boat = MyBoat()) boat->boatSpeedThrottle = propellorSpeed;
}

void GameManager::SliderThrottlesAdj() {
    SetSliderThrottlesAdj();
    Prefs::SetFlag(prefkey::relocateAfter, false);
    PrefsUpdated(aidChanged, true);
}

void GameManager::PropDisplay() {
    const auto* boat = MyBoat();
    const bool running = propellorOn && boat;
    SetActive(goPropDial, running);
    if (!running) {
        // The lamps are put out one by one as well as the dial, so none stays lit from the last
        // gear.
        for (const auto& lamp : {goPropF, goPropN, goPropR}) SetActive(lamp, false);
        return;
    }
    SetPropGear(boat->propInGear);
    constexpr float idleAngle = 20;
    // Half the speed in degrees, but at least 20. A speed of 60 gives -30, while 10 would give 5
    // and so rests at -20; the needle leaves its rest above 40. Astern reads the same as ahead,
    // and the lamps tell them apart.
    const float needleAngle = -std::max(idleAngle, std::abs(0.5f * propellorSpeed));
    if (goPropNeedle) goPropNeedle->SetLocalEuler({0, 0, needleAngle});
}

// Expects 1, 0 or -1, which light one lamp each; another value would leave all three dark.
void GameManager::SetPropGear(int propGear) {
    SetActive(goPropF, propGear == 1);
    SetActive(goPropN, propGear == 0);
    SetActive(goPropR, propGear == -1);
}

}  // namespace Kestrane::sail
