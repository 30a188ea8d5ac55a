/*
 * Gathers the state of the running game into one JSON object. State writes the scene, player,
 * texts and widgets anywhere; SailingState adds its keys at the same level only while a hub
 * exists, and those of the player's own boat only when there is one. A reader must therefore
 * expect these keys to be absent. Own, other and recorded boats all start from Whereabouts, so a
 * key added there appears for each of them.
 */
#include "drive/State.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "engine/ui/Inspect.h"
#include "game/boat/BoatManager.h"
#include "game/hub/GameManager.h"
#include "game/training/StepControls.h"
#include "game/training/StepLearner.h"
#include "game/training/StepSelection.h"
#include "online/player/CurrentPlayer.h"
#include "online/race/RaceControl.h"
#include "online/race/RaceProgress.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/environment/MarkMaster.h"
#include "sailing/wind/WindMaster.h"
#include "timetrial/TimeTrial.h"

namespace drive {

using nlohmann::json;
using namespace Kestrane::sail;

namespace {

json Whereabouts(const GameObject& boat, BoatType type) {
    // A boat without this part reports 0, the same as one whose boom is amidships. Otherwise the
    // angle is given as a signed turn from 0, so 350 reads as -10.
    const GameObject* boom = boat.FindDescendant("MainsailMastBoom");
    return {{"type", static_cast<int>(type)},
            {"x", boat.Position().x},
            {"z", boat.Position().z},
            {"boom", boom ? engine::DeltaAngle(0, boom->LocalEuler().y) : 0}};
}

json Gusts() {
    json gusts = json::array();
    ForEachComponent<WindMaster>([&](const WindMaster& wind) {
        // A wind that is not set up yet has no values worth reporting, and the base wind is no
        // gust.
        if (!wind.initComplete || wind.windTypeRaw == WindType::BaseWind) return;
        const Vec3 place = wind.Object().Position();
        // A braced list made up only of pairs that start with a string becomes a JSON object, so
        // each gust is appended as one object.
        gusts.push_back(
            {{"x", place.x}, {"z", place.z}, {"direction", wind.windDirectionRaw}, {"speed", wind.windSpeedRaw}});
    });
    return gusts;
}

json DroppedMarks() {
    json names = json::array();
    ForEachComponent<MarkMaster>([&names](const MarkMaster& mark) {
        if (mark.initComplete) names.push_back(mark.Object().Name());
    });
    return names;
}

json OwnBoat(const MyBoatCalcs& boat) {
    json state = Whereabouts(boat.Object(), boat.GetComponent<BoatManager>()->boatType);
    // Adds to the keys that Whereabouts gave; a key of the same name would replace its value.
    state.update({{"heading", boat.boatHeadingWorld},
                  {"speed", boat.boatSpeedF},
                  {"sideways", boat.boatSpeedS},
                  {"heel", engine::DeltaAngle(0, boat.heelAngleA)},
                  {"windDirection", boat.windDirectionG},
                  {"windSpeed", boat.windSpeedG},
                  {"course", static_cast<int>(boat.boatCourse)},
                  {"sheet", boat.myMainsheet},
                  {"capsized", boat.capsized}});
    return state;
}

// Lists the boats of other players first, then the recorded ones of a trial, in one shape, so only
// the name tells them apart.
json OtherBoats(const GameManager& hub) {
    json others = json::array();
    const auto add = [&](const GameObject& boat, BoatType type, const std::string& name) {
        others.push_back(Whereabouts(boat, type));
        others.back()["name"] = name;
    };
    ForEachComponent<BoatManager>([&](const BoatManager& boat) {
        // The player's own boat is left out here because SailingState reports it under "boat".
        if (!boat.isMyBoat) add(boat.Object(), boat.boatType, boat.View()->Owner().nickName);
    });
    // A trial is sailed, and was recorded, in one type of boat.
    for (const OtherBoat& recorded : hub.Partner<TimeTrial>().otherBoats) {
        if (IsActive(recorded.object)) add(*recorded.object, hub.boatType, recorded.object->Name());
    }
    return others;
}

json SailingState(const GameManager& hub) {
    // Kept in a local because it is used twice below. A braced list is evaluated from left to
    // right, so the count is read before the names are moved out; with those two entries swapped,
    // it would be read from an array already moved from.
    json marks = DroppedMarks();
    json state{{"mode", static_cast<int>(hub.mode)},
               {"step", hub.Partner<StepLearner>().intStepLearn},
               {"stepsCompleted", hub.Partner<StepSelection>().stepsCompleted},
               {"drill", hub.Partner<StepControls>().intHelpControl},
               {"raceClock", hub.Partner<RaceControl>().raceClock},
               {"trialClock", hub.Partner<TimeTrial>().tTClock},
               {"gusts", Gusts()},
               {"raceNumber", hub.Partner<EnviromentWindEtc>().raceBaseNumber},
               {"marks", marks.size()},
               {"markNames", std::move(marks)},
               {"others", OtherBoats(hub)}};
    if (const MyBoatCalcs* boat = hub.MyBoat()) {
        const auto& progress = *boat->GetComponent<RaceProgress>();
        state.update(
            {{"raceStage", progress.raceStage}, {"courseIndex", progress.courseIndex}, {"boat", OwnBoat(*boat)}});
    }
    return state;
}

}  // namespace

std::string State() {
    json state{{"scene", engine::Scenes::ActiveIndex()},
               {"player", CurrentPlayer::usr_Display},
               {"texts", engine::ui::ShownTexts()},
               {"widgets", json::array()}};
    for (const auto* widget : engine::ui::TappableWidgets())
        state["widgets"].push_back(engine::ui::WidgetName(*widget));
    if (GameManager::Instance) state.update(SailingState(*GameManager::Instance));
    // An indent of -1 puts everything on one line. Shown texts may hold bytes that are not UTF-8,
    // such as those Monkey types; replace swaps them for a substitute character where the default
    // would throw.
    return state.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace drive
