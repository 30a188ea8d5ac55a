// Marks that players drop for the whole room, and that boats pop.

#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "game/hub/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/training/Celebration.h"
#include "online/launcher/LauncherT.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/environment/MarkMaster.h"
#include "sailing/environment/TableReader.h"
#include "services/rooms/Network.h"

namespace Kestrane::sail {

namespace {

constexpr const char* markNamePrefix = "Mark";
constexpr float dropToStarboard = 3;

/// As many as a full room's players may have out at once. Marks stay when their players leave.
constexpr int marksOnTheWater = LauncherT::maxPlayersPerRoom * droppedmarks::perPlayer;

enum class MarkLimit : std::uint8_t { None, Player, Water };

/// Which limit keeps the player of that nickname from dropping another mark now.
MarkLimit ReachedLimit(const std::string& dropper) {
    int theirs = 0;
    int all = 0;
    ForEachComponent<MarkMaster>([&](const MarkMaster& mark) {
        if (!mark.initComplete) return;
        ++all;
        if (mark.droppedBy == dropper) ++theirs;
    });
    if (theirs >= droppedmarks::perPlayer) return MarkLimit::Player;
    return all >= marksOnTheWater ? MarkLimit::Water : MarkLimit::None;
}

/// The name comes from a peer, so it is looked for among the dropped marks only.
template <class Act>
void ForEachMarkNamed(const std::string& markName, Act act) {
    ForEachComponent<MarkMaster>([&](MarkMaster& mark) {
        if (mark.initComplete && mark.Object().Name() == markName) act(mark);
    });
}

std::string Explain(MarkLimit limit) {
    if (limit == MarkLimit::Player) {
        return fmt::format("You have {} marks out: pop one, or wait until its races are over", droppedmarks::perPlayer);
    }
    return fmt::format("The water holds {} dropped marks: pop one, or wait until their races are over",
                       marksOnTheWater);
}

}  // namespace

void EnviromentWindEtc::ButDropMarkHere() {
    Log::Debug("Adding marker !!!!!!!!!!!!!!!");
    const ObjectHandle boat = GetComponent<GameManager>()->myBoatInstance;
    const auto typedStays = ParseInt(InMarkStaysRaces->Text());
    if (!boat || !typedStays) return;
    // As every receiver would refuse it. The panel makes way for the feed, which says why.
    if (const MarkLimit limit = ReachedLimit(services::Network::LocalPlayer().nickName); limit != MarkLimit::None) {
        SetActive(goPanNewRaceOptions, false);
        GetComponent<GameManager>()->Announce(Explain(limit));
        return;
    }
    const int markStaysRaces = std::clamp(*typedStays, 0, droppedmarks::mostMoreRaces);
    if (markStaysRaces != *typedStays) InMarkStaysRaces->SetTextWithoutNotify(std::to_string(markStaysRaces));

    const services::Table hashMark{
        {"tLoc", boat->Position()},
        {"tRot", boat->Euler()},
        {"raceBaseNumber", std::int64_t{raceBaseNumber} + markStaysRaces},
        {"markName", markNamePrefix + NumberText(services::Network::Time())},
        {"popable", inTogPopable->IsOn()},
    };
    View()->Call("DropMarkRPC", services::Target::All, hashMark);
}

void EnviromentWindEtc::DropMarkRPC(const services::Table& table, const services::MessageInfo& info) {
    TableReader reader(table, "a dropped mark");
    const auto position = reader.Get<Vec3>("tLoc");
    const auto angles = reader.Get<Vec3>("tRot");
    const int lastRace = reader.Get<int>("raceBaseNumber");
    const auto name = reader.Get<std::string>("markName");
    const bool popable = reader.Get<bool>("popable");
    // Scene objects are found by name, so a mark must not pass for one of them.
    if (!name.starts_with(markNamePrefix)) reader.Refuse("markName");
    if (!reader.Accepted()) return;
    // A mark for races that are over here would go at its first tick.
    if (lastRace < raceBaseNumber) return;
    const std::string& dropper = info.sender.nickName;
    if (ReachedLimit(dropper) != MarkLimit::None) {
        Log::Debug("Ignored a mark from {}, who may drop no more", dropper);
        return;
    }

    GameObject& object = markPrefab.Instantiate(position, engine::FromEuler(angles));
    object.Translate({dropToStarboard, 0, 0});
    object.SetName(name);
    auto& mark = *object.GetComponent<MarkMaster>();
    mark.raceBaseNumber = static_cast<float>(std::min(lastRace, raceBaseNumber + droppedmarks::mostMoreRaces));
    mark.markPopable = popable;
    mark.droppedBy = dropper;
    mark.InitialiseMark();
    object.SetActive(DroppedMarksShown());
}

// They stay out of the way of a time trial.
bool EnviromentWindEtc::DroppedMarksShown() const {
    return GetComponent<GameManager>()->mode != Activity::TimeTrial;
}

void EnviromentWindEtc::ShowDroppedMarks() const {
    const bool show = DroppedMarksShown();
    ForEachComponent<MarkMaster>([show](MarkMaster& mark) {
        if (mark.initComplete) mark.Object().SetActive(show);
    });
}

void EnviromentWindEtc::DestroyMarkCelebrate(const std::string& markName, float x, float y, float z,
                                             int /*typeCeleb*/) {
    auto& hub = *GetComponent<GameManager>();
    hub.IncreaseLollypopHits();

    // Hidden first, so that a celebration still under way bursts afresh.
    goCelebration->SetActive(false);
    goCelebration->SetPosition({x, y, z});
    goCelebration->GetComponent<Celebration>()->timeStart = static_cast<float>(Time::Now());
    goCelebration->SetActive(true);

    if (hub.mode != Activity::TimeTrial) DestroyMark(markName);
}

void EnviromentWindEtc::DestroyMark(const std::string& markName) {
    View()->Call("DestroyDropMarkRPC", services::Target::All, markName);
    ForEachMarkNamed(markName, [](MarkMaster& mark) { mark.DestroyMe(); });
    const MyBoatCalcs* boat = GetComponent<GameManager>()->MyBoat();
    if (boat && boat->boatSounds == 1) PlaySound("MarkPop");
}

// A mark goes at its dropper's word, as the room stamped it on the drop, and at another's only when this game shows a
// hull reaching it too.
void EnviromentWindEtc::DestroyDropMarkRPC(const std::string& markName, const services::MessageInfo& info) {
    ForEachMarkNamed(markName, [&](MarkMaster& mark) {
        if (mark.droppedBy == info.sender.nickName) {
            mark.DestroyMe();
        } else {
            mark.PopAsked();
        }
    });
}

}  // namespace Kestrane::sail
