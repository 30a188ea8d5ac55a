// Tells a newcomer where to sail next: in words, by a beacon over the place, and by an arrow beside the boat.

#include "content/course/Course.h"
#include "content/course/CourseShapes.h"
#include "content/course/RaceScreens.h"
#include "content/scenes/SailingScene.h"
#include "content/ui/Kit.h"
#include "game/hub/GameManager.h"
#include "online/race/RaceControl.h"
#include "online/race/RaceProgress.h"
#include "sailing/course/BounceGo.h"
#include "sailing/environment/EnviromentWindEtc.h"

namespace content {

namespace {

enum class Goal { None, Line, BehindLine, TopMark, BottomMark };

// Goal::None means words only: the beacon and the pointer are hidden.
struct Advice {
    const char* text;
    Goal goal;
};

constexpr Advice tour{"Start, mark 1, mark 2, mark 1, finish", Goal::None};
constexpr Advice betweenRaces{"The next race follows shortly", Goal::None};
constexpr Advice beforeGun{"Stay behind the line until 0", Goal::Line};
constexpr Advice overTheLine{"Get back behind the line to start", Goal::BehindLine};

// By the boat's place in the course list, from the start on.
constexpr Advice legs[] = {
    {"Go! Cross the start line", Goal::Line},     {"Round mark 1, keeping it to your left", Goal::TopMark},
    {"Turn left round mark 1", Goal::TopMark},    {"Round mark 2, keeping it to your left", Goal::BottomMark},
    {"Turn left round mark 2", Goal::BottomMark}, {"Round mark 1 again, on your left", Goal::TopMark},
    {"Turn left round mark 1", Goal::TopMark},    {"Cross the line to finish", Goal::Line},
    {"Cross the line to finish", Goal::Line},     {"Finished! Wait for the next race", Goal::None},
};

// Finds GameManager, EnviromentWindEtc and RaceControl on its own object, so all three must be
// there. BuildRaceGuide fills the handles.
class RaceGuide : public Component {
public:
    Handle<ui::Label> label;
    ObjectHandle notice, beacon, pointer;

    // Works the advice out afresh each frame and keeps no state between frames. Outside a race, or
    // without a RaceProgress on the player's boat, the notice, beacon and pointer are all off.
    void LateUpdate() override {
        const auto& hub = *GetComponent<GameManager>();
        const auto* progress = hub.mode == Activity::Race ? hub.OnMyBoat<RaceProgress>() : nullptr;
        const Advice advice = progress ? Advise(*progress) : Advice{"", Goal::None};
        notice->SetActive(progress != nullptr);
        label->SetText(advice.text);
        beacon->SetActive(advice.goal != Goal::None);
        pointer->SetActive(advice.goal != Goal::None);
        // A goal other than None comes only from Advise, which runs only when progress is set, so
        // progress is not null here. PointTo may switch the pointer off again when the boat is
        // near.
        if (advice.goal != Goal::None) PointTo(PlaceOf(advice.goal), progress->Object().Position());
    }

private:
    const EnviromentWindEtc& Environment() const { return *GetComponent<EnviromentWindEtc>(); }

    Advice Advise(const RaceProgress& progress) const {
        if (IsActive(GetComponent<GameManager>()->pathHotdog)) return tour;
        if (progress.courseIndex <= RaceProgress::startLine || progress.raceStage < racestage::racing) {
            if (GetComponent<RaceControl>()->raceClock == RaceControl::noRace) return betweenRaces;
            // Positive z in the line's own space is the course side. Even after the gun, a boat
            // there that has not started is sent back rather than told to go.
            if (Environment().goStartLine->InverseTransformPoint(progress.Object().Position()).z > 0)
                return overTheLine;
            return progress.raceStage < racestage::racing ? beforeGun : legs[0];
        }
        // The first entry serves the start, so here the index is at least 1: three past the start
        // line gives "Round mark 2". The list has ten entries, so courseIndex may be at most
        // startLine + 9.
        return legs[progress.courseIndex - RaceProgress::startLine];
    }

    Vec3 PlaceOf(Goal goal) const {
        const auto& environment = Environment();
        constexpr Vec3 overMark{0, 5.6f, 0};
        if (goal == Goal::TopMark) return environment.goCourseTopMark->TransformPoint(overMark);
        if (goal == Goal::BottomMark) return environment.goCourseAll->TransformPoint(course::bottomMark + overMark);
        // Line and BehindLine both end here; the second lies 8 units back, on the side where boats
        // wait.
        return environment.goStartLine->TransformPoint({0, 1, goal == Goal::BehindLine ? -8 : 0});
    }

    void PointTo(Vec3 place, Vec3 boat) const {
        constexpr float nearBy = 12;
        const Vec3 toPlace{place.x - boat.x, 0, place.z - boat.z};
        const float distance = glm::length(toPlace);
        // The beacon grows with distance, so that it stays easy to find.
        beacon->SetPosition(place);
        // Up to 27 units away the scale stays 0.6, at 45 it is 1, and from 180 on it stays 4.
        beacon->SetLocalScale(Vec3(Clamp(distance / 45, 0.6f, 4)));
        pointer->SetActive(distance > nearBy);
        pointer->SetPosition(boat);
        pointer->SetRotation(engine::LookRotation(toPlace));
    }
};

// The cone's tip lies at the origin, so scaling the beacon leaves the tip on the place it marks.
// The bounce sits on the child arrow, since PointTo sets the beacon's own position each frame.
GameObject& BuildBeacon(GameObject& area) {
    GameObject& beacon = area.AddChild("NextMarkBeacon");
    GameObject& arrow = beacon.AddChild("Arrow");
    const auto mesh = SharedMesh("Beacon", [](MeshBuilder& b) {
        b.Paint(coursecolor::track).Cone({0, 2.2f, 0}, {0, 0, 0}, 1.4f, 8);
        b.Paint(coursecolor::track.Shaded(0.88f)).Cylinder({0, 2.2f, 0}, {0, 3.8f, 0}, 0.55f, 8);
    });
    AddMesh(arrow, mesh, Material::Unlit());
    auto& bounce = arrow.AddComponent<BounceGo>();
    bounce.bounceRate = 3;
    bounce.bounceMax = 0.4f;
    return beacon;
}

void PointerChevrons(MeshBuilder& b) {
    // Drawn 6 to 9.7 units ahead of the origin, which PointTo puts on the boat, so they end short
    // of the 12 units at which the pointer is hidden.
    for (const float z : {6.0f, 7.4f, 8.8f}) b.Strip({{-1, 0, z}, {0, 0, z + 0.9f}, {1, 0, z}}, 0.38f);
}

}  // namespace

void BuildRaceGuide(const SailingContext& scene) {
    auto& guide = scene.scripts.AddComponent<RaceGuide>();
    GameObject& area = *scene.hub.goRaceArea;
    guide.beacon = BuildBeacon(area);
    guide.pointer =
        AddDecal(area, "NextMarkPointer", SharedMesh("PointerChevrons", PointerChevrons), coursecolor::track, 4);

    auto notice = kit::Block(scene.screen[Region::Foot], "RaceGuide", theme::glass, theme::roundRadius);
    guide.notice = notice.Flow(ui::Flow::Row).Pad(10, 4).Hidden();
    guide.label = kit::Text(notice, "Advice", "", kit::Type::Small).Bold().OneLine();
}

}  // namespace content
