#pragma once

#include <initializer_list>

#include "game/PrefKeys.h"
#include "game/hub/GameManager.h"
#include "sailing/boat/MyBoatCalcs.h"

namespace Kestrane::sail {

/// The sticks, by the preference that shows each.
namespace stick {
constexpr const char* camera = prefkey::useJoyCamera;
constexpr const char* rudder = prefkey::showJoyRudder;
constexpr const char* mainsheet = prefkey::showJoyMainsheet;
constexpr const char* sailor = prefkey::showJoySailor;
constexpr const char* balance = prefkey::showJoySailorBal;
constexpr const char* centreboard = prefkey::showJoyCB;
constexpr const char* halyard = prefkey::showJoyMainHal;
constexpr const char* vang = prefkey::showJoyVang;
constexpr const char* jibPort = prefkey::showJoyJibPort;
constexpr const char* jibStar = prefkey::showJoyJibStar;
}  // namespace stick

/// The on-board coach's topics.
namespace topic {
constexpr auto basic = &BoatCoaching::useCoachBasic;
constexpr auto trim = &BoatCoaching::useCoachTrim;
constexpr auto balance = &BoatCoaching::useCoachBalance;
constexpr auto telltales = &BoatCoaching::useCoachTelltales;
constexpr auto twist = &BoatCoaching::useCoachTwist;
}  // namespace topic

/// The vocabulary of the set-up tables, so that a row reads as a sentence:
///
///     s.On({stick::mainsheet}).Heading(-90).Sheet(0.4f).Camera(3);
///
/// Steps that concern the boat are skipped until it has been built.
class SetupSteps {
public:
    using Row = void (*)(SetupSteps&);

    SetupSteps(GameManager& theHub, bool relocateBoat) : hub(theHub), relocate(relocateBoat), boat_(hub.MyBoat()) {}

    GameManager& hub;
    const bool relocate;  ///< Without it the placing steps leave the boat where it is.

    // Sticks and aids
    SetupSteps& On(std::initializer_list<const char*> sticks);
    SetupSteps& Off(std::initializer_list<const char*> sticks);
    /// Shows the automatic mainsheet's button and switches the aid on, or hides it and switches the aid off.
    SetupSteps& AutoMainAvailable(bool available);
    SetupSteps& AutoMain(bool on);
    SetupSteps& AutoWeight(bool on);
    SetupSteps& HideWeightButton();
    /// The jib's controls, with the automatic jib on.
    SetupSteps& Jib(bool shown);
    SetupSteps& HoldCourse(bool on);
    /// Ends the adjusted wind and applies the wind override's toggle.
    SetupSteps& NormalWind();

    // Difficulty, in the boat model's grades
    SetupSteps& SailorRange(int grade);
    SetupSteps& MinSpeed(int grade);
    SetupSteps& WindLimits(int grade);

    // The boat. Angles are degrees off the true wind: -90 has it on the starboard beam.
    /// At a spawn point, beside the other players.
    SetupSteps& Place(const char* spawn, float degOffWind);
    SetupSteps& PlaceUnturned(const char* spawn);
    SetupSteps& PlaceExactly(const char* spawn, float degOffWind);
    SetupSteps& Heading(float degOffWind);
    SetupSteps& Sheet(float sheet);
    /// Sets the sheet and moves it a little, as the stick would.
    SetupSteps& NudgeSheet(float sheet);
    SetupSteps& Halyard(float hoist);
    SetupSteps& Vang(float vang);
    SetupSteps& Coach(std::initializer_list<bool BoatCoaching::*> topics);
    SetupSteps& Boat(void (*change)(MyBoatCalcs&));

    // The screen and the scene
    SetupSteps& Camera(int preset);
    SetupSteps& Eyes();
    SetupSteps& Throttle();
    SetupSteps& Instruments(bool on);
    SetupSteps& Panels(bool shown);
    SetupSteps& Show(const ObjectHandle& object);
    SetupSteps& PontoonLength(float scale);
    SetupSteps& Ident(std::string gameIdent);

private:
    MyBoatCalcs* boat_;
};

// The rows of the activities (SetupTable.cpp).
void SetUpRace(SetupSteps& s);
void SetUpDrill(SetupSteps& s, int drill);
/// Step 0 is free sailing.
void SetUpLesson(SetupSteps& s, int step);

/// What a type needs whatever the activity (BoatOverrides.cpp): before the activity's row, and after it.
void OverrideForBoat(SetupSteps& s, BoatType type);
void FinishForBoat(SetupSteps& s, BoatType type);

}  // namespace Kestrane::sail
