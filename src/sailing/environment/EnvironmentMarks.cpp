// Marks that players drop for the whole room, and that boats pop.

#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "game/hub/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/training/Celebration.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/environment/MarkMaster.h"
#include "sailing/environment/TableReader.h"
#include "services/rooms/Network.h"

namespace Kestrane::sail {

namespace {

constexpr const char* markNamePrefix = "Mark";
constexpr float dropToStarboard = 3;

}  // namespace

void EnviromentWindEtc::ButDropMarkHere() {
    Log::Debug("Adding marker !!!!!!!!!!!!!!!");
    const ObjectHandle boat = GetComponent<GameManager>()->myBoatInstance;
    const auto markStaysRaces = ParseInt(InMarkStaysRaces->Text());
    if (!boat || !markStaysRaces) return;

    const services::Table hashMark{
        {"tLoc", boat->Position()},
        {"tRot", boat->Euler()},
        {"raceBaseNumber", std::int64_t{raceBaseNumber} + *markStaysRaces},
        {"markName", markNamePrefix + NumberText(services::Network::Time())},
        {"popable", inTogPopable->IsOn()},
    };
    View()->Call("DropMarkRPC", services::Target::All, hashMark);
}

void EnviromentWindEtc::DropMarkRPC(const services::Table& table) {
    TableReader reader(table, "a dropped mark");
    const auto position = reader.Get<Vec3>("tLoc");
    const auto angles = reader.Get<Vec3>("tRot");
    const int lastRace = reader.Get<int>("raceBaseNumber");
    const auto name = reader.Get<std::string>("markName");
    const bool popable = reader.Get<bool>("popable");
    // Scene objects are found by name, so a mark must not pass for one of them.
    if (!name.starts_with(markNamePrefix)) reader.Refuse("markName");
    if (!reader.Accepted()) return;

    GameObject& object = markPrefab.Instantiate(position, engine::FromEuler(angles));
    object.Translate({dropToStarboard, 0, 0});
    object.SetName(name);
    auto& mark = *object.GetComponent<MarkMaster>();
    mark.raceBaseNumber = static_cast<float>(lastRace);
    mark.markPopable = popable;
    mark.InitialiseMark();
    ShowDroppedMarks();
}

// They stay out of the way of a time trial.
void EnviromentWindEtc::ShowDroppedMarks() const {
    const bool show = GetComponent<GameManager>()->mode != Activity::TimeTrial;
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
    DestroyDropMarkRPC(markName);
    const MyBoatCalcs* boat = GetComponent<GameManager>()->MyBoat();
    if (boat && boat->boatSounds == 1) PlaySound("MarkPop");
}

// The name comes from a peer, so it is looked for among the dropped marks only.
void EnviromentWindEtc::DestroyDropMarkRPC(const std::string& markName) {
    ForEachComponent<MarkMaster>([&markName](MarkMaster& mark) {
        if (mark.initComplete && mark.Object().Name() == markName) mark.DestroyMe();
    });
}

}  // namespace Kestrane::sail
