/*
 * Plays at random in a loop: by place and clock, Play chooses between a random action, a step from
 * the front scenes towards the water, and an errand to the least seen place. Run advances the
 * frames and credits their time to visits_, which LeastSeenPlace reads to pick the next errand.
 * Every random choice draws from one seeded stream, so adding, dropping or reordering a draw
 * changes all that follows for the same seed.
 */
#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Widgets.h"
#include "game/hub/GameManager.h"
#include "game/training/StepLearner.h"
#include "game/training/StepSelection.h"
#include "online/front/NewsScene.h"

namespace drive {
namespace {

using namespace Kestrane::sail;
using engine::Input;

constexpr std::string_view awkwardTexts[] = {
    "",     " ",          "0",     "1",      "2",           "-3",     "7.5", "1e30", "-1e30", "99999999999",
    "nan",  "Ann",        "a/b",   "../x",   "\"'; --",     "1,2,,3", "^`",  "{}%s", "⛵ñ🌊",   "\xff\xfe\xc3",
    "a\nb", "<size=999>", "<b><#", "</size", "<br><br><br>"};

/// The first of these that can be tapped leads from any front scene towards the water.
constexpr std::string_view waysToTheWater[] = {"ButAccept",   "ButPlay",       "ButSailPublic", "ButNotNow",
                                               "ButJoinRoom", "ChoosePlayer1", "ButBack"};

constexpr int shippedTrials = 15;
constexpr float longestStay = 20;

// Without a hub there is no mode to read, so that is tested first. A time trial counts as the
// editor while its editing panel is active. Modes not listed are told apart by the learner's step:
// 0 is free sailing, anything else a lesson.
Place CurrentPlace() {
    const auto& hub = GameManager::Instance;
    if (!hub) return Place::Ashore;
    switch (hub->mode) {
        case Activity::Race: return Place::Race;
        case Activity::Drills: return Place::Drill;
        case Activity::TimeTrial: return IsActive(hub->goTTPanEditChoices) ? Place::Editor : Place::Trial;
        default: return hub->Partner<StepLearner>().intStepLearn == 0 ? Place::FreeSailing : Place::Lesson;
    }
}

bool IsDragged(const ui::Control* widget) {
    return dynamic_cast<const ui::TouchArea*>(widget) || dynamic_cast<const ui::Slider*>(widget);
}

bool LeavesTheWater(const ui::Control& widget) {
    const std::string name = ui::WidgetName(widget);
    return name == "LeaveMyRoom" || name == "ButGoToFireUp";
}

class Chaos {
public:
    Chaos(Driver& driver, std::uint64_t seed, float seconds)
        : driver_(driver), random_(seed), end_(Time::Now() + seconds) {}

    // The end is checked between actions, here and in OpenGoMenu, so play may run a little past
    // it.
    Visits Play() {
        while (Time::Now() < end_) {
            if (CurrentPlace() == Place::Ashore) {
                ActAshore();
            } else if (Time::Now() >= nextErrandAt_) {
                // nextErrandAt_ begins at 0, so the first errand starts as soon as the boat is on
                // the water. If an errand ends at 100 and 12 is drawn, the next is due at 112, and
                // a spell of plain sailing would last until 110.
                HeadFor(LeastSeenPlace());
                nextErrandAt_ = Time::Now() + random_.Range(3.0f, longestStay);
                // Without a spell of plain sailing, the next menu would end every activity before it got going.
                sailsUntil_ = OneIn(3) ? nextErrandAt_ - 2 : 0;
            } else {
                Act();
            }
        }
        return visits_;
    }

private:
    void Act() {
        auto widgets = ui::TappableWidgets();
        // This can leave the list empty, so emptiness is tested before Index, which needs a count
        // of at least 1.
        if (Time::Now() < sailsUntil_) std::erase_if(widgets, std::not_fn(IsDragged));
        if (widgets.empty() || OneIn(8)) {
            TouchAnywhere();
        } else if (ui::Control& widget = *widgets[Index(widgets.size())]; !LeavesTheWater(widget) || OneIn(10)) {
            Work(widget);
        }
        // Mostly impatient, so that buttons land in the middle of whatever the last one began.
        Run(OneIn(10) ? random_.Range(0.0f, 4.0f) : random_.Range(0.0f, 0.3f));
    }

    void ActAshore() {
        if (!OneIn(4)) return Act();
        const auto* way = std::ranges::find_if(waysToTheWater, [&](auto name) { return driver_.CanTap(name); });
        // No frame runs between CanTap and this lookup, so the widget found tappable is still
        // there to dereference.
        if (way != std::end(waysToTheWater)) Work(*ui::FindWidget(*way));
        Run(0.2f);
    }

    // Reading visits_ with [] adds a place never seen at 0 seconds, so it wins over those already
    // visited. Among equals the earliest in the list is taken.
    Place LeastSeenPlace() {
        std::vector places{Place::FreeSailing, Place::Lesson, Place::Drill, Place::Race, Place::Trial};
        if (NewsScene::devMode) places.push_back(Place::Editor);
        return std::ranges::min(places, {}, [&](Place place) { return visits_[place]; });
    }

    void HeadFor(Place place) {
        const auto trial = [&] { return NumberText(random_.Range(1, shippedTrials + 1)); };
        // The first group is left out: with five groups, Index draws 0 to 3 and the sum is 1 to 4.
        const auto lessons = [&] { return std::string(stepGroups[1 + Index(std::size(stepGroups) - 1)].name); };
        const auto editorPanel = [&] { return OneIn(2) ? "ButTTShowConstructEdit" : "ButTTShowConstructNew"; };
        if (!OpenGoMenu()) return;
        switch (place) {
            case Place::Lesson: return Follow({"GoMenuTrain", lessons()});
            case Place::Drill: return Follow({"GoMenuTrain", "SelControls"});
            case Place::Race: return Follow({"GoMenuRace"});
            case Place::Trial: return Follow({"GoMenuTT", trial(), "ButTTPlay"});
            case Place::Editor: return Follow({"GoMenuTT", trial(), "ButTTChoices", editorPanel()});
            default: return Follow({"GoMenuExplore"});
        }
    }

    /// Acts at random until whatever covers the menu's button has gone.
    bool OpenGoMenu() {
        // Ends plain sailing, during which Act would ignore the very buttons that may close
        // whatever is in the way.
        sailsUntil_ = 0;
        // Both branches below run frames, so the clock moves on and the loop ends at the latest
        // when the time is up. On false, HeadFor drops the errand.
        while (!driver_.CanTap("GoMenuRace")) {
            if (Time::Now() >= end_ || CurrentPlace() == Place::Ashore) return false;
            driver_.CanTap("ButGoMenu") ? Follow({"ButGoMenu"}) : Act();
        }
        return true;
    }

    /// Taps each in turn, and gives up at one that does not come within reach.
    void Follow(std::initializer_list<std::string> route) {
        for (const std::string& name : route) {
            // The limit is set once for each name, so every step of the route has two seconds of
            // its own.
            for (const double limit = Time::Now() + 2; !driver_.CanTap(name); Run(0.1f)) {
                if (Time::Now() >= limit) return;
            }
            Work(*ui::FindWidget(name));
            Run(0.1f);
        }
    }

    bool OneIn(int chances) { return random_.Range(0, chances) == 0; }
    // Relies on the integer Range leaving out its upper bound, as OneIn and the trial numbers do.
    std::size_t Index(std::size_t count) { return static_cast<std::size_t>(random_.Range(0, static_cast<int>(count))); }
    Vec2 InUnitSquare() { return {random_.Range(0.0f, 1.0f), random_.Range(0.0f, 1.0f)}; }

    // Runs at least one frame, even for 0 seconds, which Drag needs. A request to quit is
    // withdrawn after each frame, before the next can act on it.
    void Run(float seconds) {
        const double end = Time::Now() + seconds;
        do {
            driver_.Frame();
            driver_.GetEngine().RequestQuit(false);
            visits_[CurrentPlace()] += Time::Delta();
        } while (Time::Now() < end);
    }

    void Drag(Vec2 from, Vec2 to, float seconds) {
        const int finger = driver_.NextFinger();
        Input::TouchDown(finger, from);
        // Gives the press a frame of its own, so that the game does not get press and movement
        // together. The release gets no frame here; the callers' own Run supplies it.
        Run(0);
        Input::TouchMove(finger, to);
        Run(seconds);
        Input::TouchUp(finger, to);
    }

    void TouchAnywhere() {
        const Vec2 from = InUnitSquare() * engine::Screen::Size();
        // Half of these are taps that stay where they began.
        const Vec2 to = OneIn(2) ? from : InUnitSquare() * engine::Screen::Size();
        if (OneIn(4)) Input::Wheel(random_.Range(-5.0f, 5.0f), from);
        Drag(from, to, random_.Range(0.0f, 0.5f));
    }

    void Work(ui::Control& widget) {
        ui::ScrollIntoView(widget);
        // Taken after scrolling, which can move the widget. Without a point nothing is touched.
        const auto point = ui::TapPoint(widget);
        if (!point) return;
        if (dynamic_cast<ui::TextInput*>(&widget)) {
            const std::string text(awkwardTexts[Index(std::size(awkwardTexts))]);
            ui::TypeInto(widget, OneIn(12) ? text + std::string(1000, 'W') : text);
        } else if (IsDragged(&widget)) {
            // The offset is at most half the widget's size on each axis: on one 200 wide, up to
            // 100 to either side.
            const Vec2 to = *point + (InUnitSquare() - 0.5f) * ui::ScreenBox(widget).Size();
            Drag(*point, to, random_.Range(0.0f, 2.0f));
        } else {
            Drag(*point, *point, 0);
        }
    }

    Driver& driver_;
    engine::RandomStream random_;
    double end_;
    double nextErrandAt_ = 0;
    double sailsUntil_ = 0;
    Visits visits_;
};

}  // namespace

Visits Monkey(Driver& driver, std::uint64_t seed, float seconds) {
    return Chaos(driver, seed, seconds).Play();
}

}  // namespace drive
