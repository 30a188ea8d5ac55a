// Three real games and a real server, in real time. Everything but the finish happens during one count-down.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <deque>
#include <list>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "game/Prelude.h"
#include "harness/ServerProcess.h"
#include "support/basics/TempFolder.h"

namespace {

using engine::Vec2;
using nlohmann::json;

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

float Distance(const json& one, const json& other) {
    return std::hypot(one["x"].get<float>() - other["x"].get<float>(), one["z"].get<float>() - other["z"].get<float>());
}

constexpr const char* drift = "wait 0.1";
constexpr const char* stopMotor = "slide ThrottleSlider 0";

/// A driven game. It runs only while it has a script to follow, so it is given a short one in every round.
class Sailor {
public:
    enum class Way { FriendsRoom, NewsScreen };

    /// Sails in the friends room "Regatta", or waits on the news screen under its name.
    Sailor(std::string boatName, const std::string& server, Way way = Way::FriendsRoom)
        : name(std::move(boatName)),
          process_({harness::ProgramPath("orvela-drive"), "--server", server, "--data-dir", folder_.Path(), "--size",
                    "844x390", "--seed", std::to_string(name.size())}) {
        if (way == Way::NewsScreen) {
            Do({"tap ButAccept", "type InName1 " + name, "tap NewNameSave", "tap ButPlay"});
        } else {
            Do({"tap ButAccept", "tap ButPlay", "tap ButFriends", "type InBoatName " + name, "wait 0.3",
                "tap ButSailWithFriends", "type InRoomName Regatta", "tap ButJoinRoom"});
        }
    }

    /// Queues lines, one for each round.
    void Do(std::initializer_list<std::string> lines) { script_.insert(script_.end(), lines); }
    bool Idle() const { return script_.empty(); }
    void Kill() { process_.Signal(SIGKILL); }

    void BeginRound() {
        if (Idle()) {
            process_.WriteLine(standingOrder);
        } else {
            process_.WriteLine(script_.front());
            process_.WriteLine("wait 0.1");
            script_.pop_front();
        }
        process_.WriteLine("state");
    }

    void EndRound() {
        const std::string line = process_.ReadLine();
        if (line.empty()) throw std::runtime_error(name + "'s game has ended");
        state = json::parse(line);
        // A reading is only ever late, so the least of these is the best.
        if (Clock() > -100) gunAt = std::min(gunAt, Seconds() - Clock());

        static const std::regex startLine("(First Starter: |Start: \\d) \\w+");
        for (const std::string text : state["texts"]) {
            for (std::sregex_iterator found(text.begin(), text.end(), startLine), end; found != end; ++found) {
                starts.insert(found->str());
            }
        }
    }

    float Clock() const { return state.value("raceClock", -999.0f); }
    bool Afloat() const { return state.contains("boat"); }
    bool Shows(std::string_view text) const { return engine::Contains(state["texts"].dump(), text); }
    bool CanTap(std::string_view widget) const {
        return std::find(state["widgets"].begin(), state["widgets"].end(), widget) != state["widgets"].end();
    }
    /// Its copy of another's boat; null when it has none.
    json CopyOf(const Sailor& other) const {
        for (const json& boat : state["others"]) {
            if (boat["name"] == other.name) return boat;
        }
        return nullptr;
    }

    const std::string name;
    std::string standingOrder = drift;  ///< Its line for the rounds in which none is queued.
    json state = json::object();
    double gunAt = INFINITY;       ///< When its clock says that the gun goes, on this process's clock.
    std::set<std::string> starts;  ///< The start lines that its feed has shown, without their times.

private:
    std::deque<std::string> script_;
    support::TempFolder folder_;
    harness::Process process_;
};

class SharedRace : public testing::Test {
protected:
    Sailor& Launch(std::string name, Sailor::Way way = Sailor::Way::FriendsRoom) {
        return fleet.emplace_back(std::move(name), server.Address().Url(), way);
    }

    /// Runs every game until `done` holds. The limit is only for a test that has failed.
    template <class Done>
    [[nodiscard]] bool Until(Done done, double limit = 60) {
        for (const double end = Seconds() + limit; Seconds() < end;) {
            for (Sailor& sailor : fleet) sailor.BeginRound();
            for (Sailor& sailor : fleet) sailor.EndRound();
            if (done()) return true;
        }
        for (const Sailor& sailor : fleet) std::cerr << sailor.name << ": " << sailor.state << '\n';
        return false;
    }
    template <class Holds>
    [[nodiscard]] bool UntilAll(Holds holds, double limit = 60) {
        return Until([&] { return std::all_of(fleet.begin(), fleet.end(), holds); }, limit);
    }
    void Pass(double seconds) {
        const double end = Seconds() + seconds;
        EXPECT_TRUE(Until([end] { return Seconds() > end; }));
    }

    bool SeesTheFleet(const Sailor& watcher) const {
        return std::all_of(fleet.begin(), fleet.end(), [&watcher](const Sailor& owner) {
            if (&owner == &watcher) return true;
            const json copy = watcher.CopyOf(owner);
            const json& boat = owner.state["boat"];
            return !copy.is_null() && copy["type"] == boat["type"] && Distance(copy, boat) < 3 &&
                   std::abs(engine::DeltaAngle(copy["boom"], boat["boom"])) < 8;
        });
    }

    support::TempFolder serverFolder;
    harness::ServerProcess server{serverFolder.Path()};
    std::list<Sailor> fleet;
};

TEST_F(SharedRace, ThreeGamesRaceOnOneServerAndOutliveTheirMaster) {
    constexpr int motorBoat = 2;
    Sailor& ann = Launch("Ann");
    ASSERT_TRUE(Until([&] { return ann.Afloat(); }));
    ann.Do({"tap ButGoMenu", "tap ButGoRacing"});
    Sailor& bruno = Launch("Bruno");
    ASSERT_TRUE(Until([&] { return bruno.Afloat(); }));
    bruno.Do({"tap ButBoatSel", "tap TogBoatRIB"});
    ASSERT_TRUE(Until([&] { return bruno.state["boat"]["type"] == motorBoat; }));
    bruno.Do({"press ButGoRacing", stopMotor});

    // The third comes when the pre-start has begun.
    ASSERT_TRUE(Until([&] { return ann.state["raceStage"] >= 1; }));
    Sailor& cleo = Launch("Cleo");
    ASSERT_TRUE(Until([&] { return cleo.Afloat(); }));
    cleo.Do({"tap ButGoMenu", "tap ButGoRacing"});
    ASSERT_TRUE(Until([&] { return cleo.state["mode"] == 1 && cleo.state["raceStage"] >= 1; }));

    ann.Do({"tap ButStartChat", "type InChat Fair winds", "tap ButStartChat"});
    EXPECT_TRUE(UntilAll([](const Sailor& sailor) { return sailor.Shows("Fair winds"); }));

    // Close-hauled on starboard, a dinghy crosses the middle of the line. One goes at a time, so that none collide.
    const auto started = [](const Sailor& sailor) { return sailor.state["courseIndex"] >= 3; };
    ASSERT_TRUE(Until([&] { return ann.Clock() > -4; }));
    ann.standingOrder = "helm 52 0.2";
    ASSERT_TRUE(Until([&] { return started(ann); }));
    ann.standingOrder = "helm 100 0.2";
    cleo.standingOrder = "helm 52 0.2";
    bruno.standingOrder = "steer 0 400 0.2";
    ASSERT_TRUE(Until([&] { return started(bruno); }));
    bruno.standingOrder = drift;
    bruno.Do({stopMotor});

    ASSERT_TRUE(UntilAll([](const Sailor& sailor) { return sailor.starts.size() == 3; }));
    for (Sailor* sailor : {&bruno, &cleo}) {
        EXPECT_EQ(sailor->starts, ann.starts);
        EXPECT_NEAR(sailor->gunAt, ann.gunAt, 0.2);
    }
    EXPECT_TRUE(UntilAll([&](const Sailor& sailor) {
        return std::abs(engine::DeltaAngle(0, ann.state["boat"]["boom"])) > 20 && SeesTheFleet(sailor);
    })) << "boats, their types and their trim";
    ann.standingOrder = cleo.standingOrder = drift;

    EXPECT_TRUE(UntilAll([&](const Sailor& sailor) {
        const json &gusts = sailor.state["gusts"], &masters = ann.state["gusts"];
        return !gusts.empty() && !masters.empty() && gusts.back()["direction"] == masters.back()["direction"] &&
               Distance(gusts.back(), masters.back()) < 3;
    })) << "the newest gust";

    // Any player may coach. While frozen, boats and clocks stand still, but the coach can gather the boats.
    bruno.Do({"tap ButCoachHat", "tap ButFreeze"});
    ASSERT_TRUE(UntilAll([](const Sailor& sailor) { return sailor.Shows("*** FROZEN ***"); }));
    Pass(0.3);
    const json frozen = cleo.state;
    Pass(0.7);
    EXPECT_EQ(cleo.state["raceClock"], frozen["raceClock"]);
    EXPECT_LT(Distance(cleo.state["boat"], frozen["boat"]), 0.01);
    bruno.Do({"tap ButCoachRack"});
    ASSERT_TRUE(Until([&] { return ann.Shows("off Coach Boat Bow") && cleo.Shows("off Coach Boat Bow"); }));
    EXPECT_NEAR(Distance(ann.state["boat"], bruno.state["boat"]), std::hypot(3, 2), 0.1);
    EXPECT_NEAR(Distance(cleo.state["boat"], bruno.state["boat"]), std::hypot(3, 6), 0.1);
    bruno.Do({"tap ButFreeze"});
    ASSERT_TRUE(UntilAll([](const Sailor& sailor) { return sailor.Shows("Un-FROZEN"); }));

    ann.Kill();
    fleet.pop_front();
    ASSERT_TRUE(
        UntilAll([&](const Sailor& sailor) { return sailor.state["others"].size() == 1 && SeesTheFleet(sailor); }));
    const float clock = cleo.Clock();
    EXPECT_TRUE(UntilAll([clock](const Sailor& sailor) {
        return sailor.Clock() > clock + 0.5f && sailor.state["raceStage"] == 2 && sailor.state["courseIndex"] >= 3;
    })) << "the race goes on";
}

// A mark goes for everybody when a boat runs into it: here, by another's hull, which its dropper's game sees reach it;
// and by its dropper's own.
TEST_F(SharedRace, AMarkThatABoatRunsIntoGoesForBoth) {
    constexpr int motorBoat = 2;
    Sailor& ann = Launch("Ann");
    Sailor& bruno = Launch("Bruno");
    ASSERT_TRUE(UntilAll([](const Sailor& sailor) { return sailor.Afloat(); }));
    for (Sailor* sailor : {&ann, &bruno}) sailor->Do({"tap ButBoatSel", "tap TogBoatRIB", "wait 0.5", stopMotor});
    ASSERT_TRUE(UntilAll([&](const Sailor& sailor) {
        return sailor.Idle() && sailor.state["boat"]["type"] == motorBoat && SeesTheFleet(sailor);
    }));
    // As long as a game watches a boat that comes into view before it trusts where it goes.
    Pass(10);

    // Dropped on the starboard side of a boat at rest, and sailed through from astern by a motor boat.
    const auto dropAndRunThrough = [&](Sailor& dropper, Sailor& runner) {
        dropper.Do({"press ButDropMarkHere"});
        ASSERT_TRUE(UntilAll([](const Sailor& sailor) { return sailor.state["marks"] == 1; }, 10));
        const json boat = dropper.state["boat"];
        const float heading = boat["heading"].get<float>() * engine::degToRad;
        const Vec2 ahead{std::sin(heading), std::cos(heading)};
        const Vec2 mark = Vec2(boat["x"].get<float>(), boat["z"].get<float>()) + Vec2(ahead.y, -ahead.x) * 3.0f;
        // Lined up on the way there, so as to go straight through.
        const auto steer = [&](Vec2 point) { return fmt::format("steer {} {} 0.2", point.x, point.y); };
        for (const float astern : {200.0f, 120.0f, 60.0f}) {
            const Vec2 point = mark - ahead * astern;
            runner.standingOrder = steer(point);
            ASSERT_TRUE(Until([&] { return Distance(runner.state["boat"], {{"x", point.x}, {"z", point.y}}) < 3; }));
        }
        runner.standingOrder = steer(mark + ahead * 40.0f);
        EXPECT_TRUE(Until([&] { return runner.state["marks"] == 0; }, 10)) << "popped by " << runner.name;
        EXPECT_TRUE(UntilAll([](const Sailor& sailor) { return sailor.state["marks"] == 0; }, 5)) << "for both";
        runner.standingOrder = drift;
        runner.Do({stopMotor});
    };
    dropAndRunThrough(ann, bruno);
    dropAndRunThrough(bruno, bruno);
}

// The master client's clock times out every race in the room, so it must keep the room's race whatever its own
// activity.
TEST_F(SharedRace, AMasterWhoSailsFreelyKeepsTheRacersClock) {
    Sailor& ann = Launch("Ann");
    ASSERT_TRUE(Until([&] { return ann.Afloat(); }));
    Sailor& bruno = Launch("Bruno");
    ASSERT_TRUE(Until([&] { return bruno.Afloat(); }));
    bruno.Do({"tap ButGoMenu", "tap ButGoRacing"});
    ASSERT_TRUE(Until([&] { return bruno.state["mode"] == 1 && bruno.Clock() > -100; }));
    Pass(1);
    EXPECT_EQ(ann.state["mode"], 4) << "sailing freely";
    EXPECT_GT(ann.Clock(), -100);
    EXPECT_NEAR(ann.gunAt, bruno.gunAt, 0.2);
}

// The launcher joins a random public room and makes one when there is none; games that find none at the same moment
// must still meet, in one room.
TEST_F(SharedRace, FourGamesThatPressPlayTogetherSailInOneRoom) {
    for (const char* name : {"Jo", "Ann", "Cleo", "Bruno"}) Launch(name, Sailor::Way::NewsScreen);
    ASSERT_TRUE(
        UntilAll([](const Sailor& sailor) { return sailor.state["scene"] == 1 && sailor.CanTap("LoadNextLevel"); }));
    for (Sailor& sailor : fleet) sailor.Do({"tap ButPlay"});
    ASSERT_TRUE(UntilAll([](const Sailor& sailor) { return sailor.Afloat(); }));
    EXPECT_TRUE(UntilAll([&](const Sailor& sailor) { return SeesTheFleet(sailor); }, 10));
}

}  // namespace
