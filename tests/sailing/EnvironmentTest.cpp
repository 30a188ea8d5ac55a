/*
 * Plays through the race environment in a running game: panel settings become wind, course, tide,
 * islands and gusts, marks are dropped and hit, and calls from other players are accepted or
 * refused. The fixture enters a room first; tests that need a new race then work the panel and
 * wait for the race number to change before they look at the result. Results are read back through
 * the wind and tide samplers, the panel's texts and lists of live components. Room, boat and
 * environment are shared by all steps of a test, so the order of its steps matters.
 */
#include "drive/Autopilot.h"
#include "engine/ui/Widgets.h"
#include "game/boat/BoatManager.h"
#include "online/launcher/LauncherT.h"
#include "sailing/environment/IslandManagerV2.h"
#include "sailing/environment/MarkMaster.h"
#include "sailing/funcAngVec.h"
#include "sailing/wind/PatchSampling.h"
#include "sailing/wind/Tide.h"
#include "sailing/wind/WindMaster.h"
#include "support/play/RaceTest.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {
namespace {

using services::Network, services::Table;
using testing::AllOf, testing::Ge, testing::HasSubstr, testing::Le;

constexpr Vec3 overOpenWater{-100, 30, -100};

// Collects raw pointers to the components alive at this moment. They must not be kept across a
// step that may destroy one, so callers ask again after each such step.
template <class T>
std::vector<T*> All() {
    std::vector<T*> all;
    ForEachComponent<T>([&all](T& component) { all.push_back(&component); });
    return all;
}

class RaceEnvironment : public support::RaceTest {
protected:
    void SetUp() override { EnterRoom(); }

    void CreateRace() {
        // The number is read before the press, since afterwards it may already have gone up and
        // the wait would be for one race too many.
        const int next = Environment().raceBaseNumber + 1;
        game->Press("ButCreateNewRace");
        ASSERT_TRUE(AwaitRace(next));
    }
    // Moves both ends of a range to one value, whichever side of it the range was on. A maximum
    // may not end up below its minimum, so when the value is under the old minimum the first move
    // can be held back; once the minimum is down, the last move lands.
    void SetBoth(const std::string& sliders, float value) {
        game->Slide(sliders + "Max", value);
        game->Slide(sliders + "Min", value);
        game->Slide(sliders + "Max", value);
    }
    static const std::string& Label(RaceRange range) { return Environment().Pair(range).label->Text(); }

    static std::vector<WindMaster*> Gusts() {
        auto winds = All<WindMaster>();
        // Whatever is not the base wind counts as a gust here, so a further wind type would be
        // included without any change.
        std::erase_if(winds, [](const WindMaster* wind) { return wind->windTypeRaw == WindType::BaseWind; });
        return winds;
    }

    /// A mark ten units ahead of the boat, which is put on a reach in open water.
    Handle<MarkMaster> MarkAhead(bool popable) {
        Boat().Object().SetPosition({-100, 0, -100});
        Boat().Object().SetEuler({0, 90, 0});
        Environment().inTogPopable->SetOn(popable);
        game->Press("ButDropMarkHere");
        // The mark does not appear within the press itself, so taking the first element straight
        // away could find an empty list.
        game->WaitUntil([] { return !All<MarkMaster>().empty(); });
        // The first mark in the list is taken for the new one, so no other may be on the water
        // when this is called.
        MarkMaster& mark = *All<MarkMaster>().at(0);
        // The button chooses its own spot; the mark is moved afterwards so that the boat, sailing
        // straight on, must meet it.
        mark.Object().SetPosition(Boat().Object().TransformPoint({0, 0, 10}));
        return mark;
    }
};

TEST_F(RaceEnvironment, ARaceMadeOnThePanelLaysTheWindTheCourseTheTideAndTheIslands) {
    GoRacing();
    game->Tap("ButNewRaceOpt");
    game->Tap("ButSetOptions0");
    game->Tap("ButCourseSizeLarge");
    SetBoth("sliWindDir", 120);
    SetBoth("sliCourseAng", -30);
    SetBoth("sliStartAng", 20);
    SetBoth("sliTide", -0.5f);
    game->Tap("TogIslandTRLong");
    game->Tap("ButCreateNewRace");
    EXPECT_FALSE(IsActive(Environment().goPanNewRaceOptions));
    ASSERT_TRUE(AwaitRace(2));

    EXPECT_EQ(All<WindMaster>().size(), 1U);
    EXPECT_EQ(SampleWind(overOpenWater).direction, 120);
    EXPECT_EQ(SampleWind(overOpenWater).speed, 8);
    EXPECT_NEAR(SampleTide(overOpenWater).speed, 0.5, 0.01);
    EXPECT_EQ(SampleTide(overOpenWater).direction, 180);
    // The course angle is added to the wind: 120 - 30 = 90, which is along x, so the top mark lies
    // 300 units out on that axis.
    EXPECT_LT(glm::distance(Environment().goCourseTopMark->Position(), Vec3(300, 0.3f, 0)), 0.01);
    EXPECT_LT(glm::distance(Environment().goCourseCamera->Position(), Vec3(140, 460, 0)), 0.01);
    // The start line adds its own angle to that of the course: 90 + 20 = 110.
    EXPECT_NEAR(Environment().goStartLine->Euler().y, 110, 0.01);
    // In the line's own frame a negative z is the near side, so the boat begins more than ten
    // units short of the line.
    EXPECT_LT(Environment().goStartLine->InverseTransformPoint(Boat().Object().Position()).z, -10);
    ASSERT_TRUE(Environment().goIslandTRLong);
    EXPECT_EQ(Environment().goIslandTRLong->Position(), GameObject::Find("SpawnIsTopRight")->Position());
    game->Wait(35);
    EXPECT_TRUE(Gusts().empty()) << "this preset has none";

    game->Press("ButGoSailing");
    // Leaving the race replaces the panel's wind and tide with those of free sailing: direction 0,
    // speed 6 and no tide.
    game->Wait(0.3f);
    EXPECT_EQ(SampleWind(overOpenWater).direction, 0);
    EXPECT_EQ(SampleWind(overOpenWater).speed, 6);
    EXPECT_EQ(SampleTide(overOpenWater).speed, 0);
    // The handle is taken before the second press. Had the environment been rebuilt, this object
    // would be gone and the handle empty, even if a new one bore the same name.
    const ObjectHandle baseWind = GameObject::Find("WindBase");
    game->Press("ButGoSailing");
    EXPECT_TRUE(baseWind) << "an environment that stands is left alone";

    Hub().mode = Activity::TimeTrial;
    // Changing the mode alone moves nothing; this call lays the surroundings for the mode now set,
    // and the race's island goes.
    Environment().CreateLocalWindAndObjects();
    game->Frame();
    EXPECT_FALSE(Environment().goIslandTRLong);
}

TEST_F(RaceEnvironment, OutsideARaceTheIslandsShelterFromTheWindInForce) {
    GoRacing();
    game->Tap("ButNewRaceOpt");
    game->Tap("ButSetOptions0");
    SetBoth("sliWindDir", 90);
    SetBoth("sliWindStrength", 20);
    SetBoth("sliTide", 2);
    game->Tap("inTogTL");
    game->Tap("TogIslandTRLong");
    game->Tap("ButCreateNewRace");
    ASSERT_TRUE(AwaitRace(2));

    // Each shadow's wind is a share of the wind in force, bent by at most 20 degrees.
    const auto expectLeeOf = [](float direction, float speed) {
        int patches = 0;
        for (const ObjectHandle& island : {Environment().goIslandTL, Environment().goIslandTRLong}) {
            ASSERT_TRUE(island);
            for (const ObjectHandle& patch : island->GetComponent<IslandManagerV2>()->liGoWind) {
                const WindSample lee = SampleWind(patch->Position() + Vec3{0, 30, 0});
                // DeltaAngle measures across north, so with a wind of 0 a lee of 350 counts as 10
                // off and not 350.
                EXPECT_LE(std::abs(engine::DeltaAngle(direction, lee.direction)), 20) << patch->Name();
                EXPECT_LE(lee.speed, 1.1f * speed + 0.01f) << patch->Name();
                ++patches;
            }
        }
        // Without a lower bound on the count, islands with no patches would pass, because the
        // checks inside the loop would not run.
        EXPECT_GT(patches, 10);
    };
    expectLeeOf(90, 20);
    // Looks the tide up afresh on each call, since the island may have been laid again when the
    // race is left.
    const auto islandTide = [] {
        return Environment().goIslandTL->GetComponent<IslandManagerV2>()->goTide80->GetComponent<Tide>()->tideSpeedRaw;
    };
    EXPECT_GT(islandTide(), 0);
    game->Press("ButGoSailing");
    game->Wait(0.3f);
    // The open water must already have the new wind, or the comparison with 6 would say nothing
    // about the islands.
    ASSERT_EQ(SampleWind(overOpenWater).speed, 6);
    expectLeeOf(0, 6);
    EXPECT_EQ(islandTide(), 0) << "only a race has a tide";
    game->Press("ButCheat");
    // Switching this display must leave the shadows tied to the wind in force, so the same check
    // is made once more.
    game->Press("TogWindDirections");
    expectLeeOf(0, 6);
}

TEST_F(RaceEnvironment, ThePanelKeepsItsValuesInOrder) {
    GoRacing();
    game->Tap("ButNewRaceOpt");
    // Raising the minimum above the maximum carries the maximum along, so the range never turns
    // round.
    game->Slide("sliGustWidthMin", 70);
    EXPECT_EQ(Label(RaceRange::GustWidth), "70 to 70");
    // Both values are halves of a tenth, and the label shows the even tenth: 0.25 as 0.2 and 0.75
    // as 0.8.
    Environment().Pair(RaceRange::Tide).min->SetValue(0.25f);
    Environment().Pair(RaceRange::Tide).max->SetValue(0.75f);
    EXPECT_EQ(Label(RaceRange::Tide), "0.2 to 0.8");

    // The field holds 0.2 to 5: 10 is cut to the upper limit, a text that is no number gives the
    // lower one, and 1.50 is rewritten without its last zero.
    for (const auto& [typed, shown] : {std::pair{"10", "5"}, {"big", "0.2"}, {"1.50", "1.5"}}) {
        game->Type("inCourseSize", typed);
        EXPECT_EQ(Environment().inCourseSize->Text(), shown);
    }
    game->Type("inFlickSecsMin", "6");
    // The minimum is already 6, so a maximum of 4 is raised to meet it.
    game->Type("inFlickSecsMax", "4");
    game->Type("inFlickDirMax", "-3");
    // Sand and Long share the top right place, so the later choice turns the earlier one off. MR
    // is another place and keeps its island.
    game->Tap("TogIslandTRSand");
    game->Tap("TogIslandMR");
    game->Tap("TogIslandTRLong");
    EXPECT_EQ(Environment().inFlickSecsMax->Text(), "6");
    EXPECT_EQ(Environment().inFlickDirMax->Text(), "0");
    EXPECT_FALSE(Environment().inTogTRSand->IsOn());
    EXPECT_TRUE(Environment().inTogMR->IsOn());

    game->Tap("ButSetOptions2");
    EXPECT_EQ(Label(RaceRange::WindDir), "0 to 0");
    EXPECT_FALSE(Environment().inTogMR->IsOn());
    // The preset reads the room's kind when it is tapped, so the flag must be set first and the
    // same button tapped again: in a public room it keeps the wind at 0, in a private one it
    // spreads it from 20 to 160.
    LauncherT::privateRoom = true;
    game->Tap("ButSetOptions2");
    EXPECT_EQ(Label(RaceRange::WindDir), "20 to 160");

    // The sliders reach the furthest values of any preset.
    game->Tap("ButSetOptions4");
    game->Tap("ButSetGusts2");
    EXPECT_EQ(Label(RaceRange::Tide), "-3 to 3");
    EXPECT_EQ(Label(RaceRange::GustDepthDiv), "0.5 to 0.5");
    game->Tap("ButSetFlickExtreme");
    CreateRace();
    // The base wind is drawn from a range, so only its limits are known, while the gusts' minimum
    // follows the drawn value: a base of 12 gives 17.
    EXPECT_THAT(Environment().baseWindSpeed, AllOf(Ge(5), Le(20)));
    EXPECT_EQ(Environment().gustSpeedMin, Environment().baseWindSpeed + 5);
    EXPECT_EQ(Boat().flickTimerMax, 7);
}

TEST_F(RaceEnvironment, AnAbsurdNumberOnThePanelStillMakesARace) {
    GoRacing();
    game->Tap("ButNewRaceOpt");
    // The panel cuts each entry to its own limit, and the boat must receive the limited values: 10
    // for the timer, 6 for the speed and 10 for the direction.
    for (const char* input : {"inFlickSecsMax", "inFlickSpeedMax", "inFlickDirMax"}) game->Type(input, "99999999");
    EXPECT_EQ(Environment().inFlickSpeedMax->Text(), "6");
    CreateRace();
    EXPECT_EQ(Environment().raceBaseNumber, 2);
    EXPECT_EQ(Boat().flickTimerMax, 10);
    EXPECT_EQ(Boat().flickSpeedMax, 6);
    EXPECT_EQ(Boat().flickDirMax, 10);
}

TEST_F(RaceEnvironment, GustsComeFromEachSideInTurnAndOnlyToRacers) {
    game->Wait(5);
    EXPECT_TRUE(Gusts().empty());

    GoRacing();
    // Equal limits take the chance out of the interval. With the timer at 0 the first gust is due
    // at once, then one a second, so 3.5 seconds hold those at about 0, 1, 2 and 3.
    Environment().gustTimeToNextMin = Environment().gustTimeToNextMax = 1;
    Environment().gustNextTimer = 0;
    game->Wait(3.5f);
    const auto gusts = Gusts();
    ASSERT_EQ(gusts.size(), 4U);
    for (std::size_t i = 1; i < gusts.size(); ++i) {
        // Directions are made signed around north, 355 becoming -5, so that two neighbours from
        // opposite sides have a negative product.
        const float shift = funcAngVec::AnglePlusMinusFrom360(gusts[i]->windDirectionRaw);
        EXPECT_LT(shift * funcAngVec::AnglePlusMinusFrom360(gusts[i - 1]->windDirectionRaw), 0);
        EXPECT_LE(std::abs(shift), 5);
        // For a base wind of 8 this is (8 + 4) / 3 = 4.
        EXPECT_FLOAT_EQ(gusts[i]->moveSpeed, (Environment().baseWindSpeed + 4) / 3);
        EXPECT_EQ(SampleWind(gusts[i]->Object().Position() + Vec3(0, 30, 0)).priority, 9);
    }

    game->Tap("ButGoMenu");
    game->Tap("ButGoSailing");
    game->Wait(0.2f);
    EXPECT_TRUE(Gusts().empty());
}

TEST_F(RaceEnvironment, ADroppedMarkStaysForAsManyRacesAsTyped) {
    GoRacing();
    game->Tap("ButNewRaceOpt");
    // Three counts are typed but only two marks come of them, as one entry yields no mark.
    for (const char* races : {"0", "1", "1.5"}) {
        game->Type("InMarkStaysRaces", races);
        game->Tap("ButDropMarkHere");
        game->Wait(0.1f);
    }
    const auto marks = All<MarkMaster>();
    ASSERT_EQ(marks.size(), 2U);
    EXPECT_NEAR(Boat().Object().InverseTransformPoint(marks[1]->Object().Position()).x, 3, 0.3);

    // The two marks differ in how long they last: one goes when the first new race is made, the
    // other with the second.
    for (const std::size_t left : {1U, 0U}) {
        CreateRace();
        game->Wait(0.6f);
        EXPECT_EQ(All<MarkMaster>().size(), left);
    }
}

TEST_F(RaceEnvironment, EachPlayerHasTenMarksOutForNineMoreRacesAtMostAndTheWaterTwoHundred) {
    const auto marksOf = [](std::string_view player) {
        const auto all = All<MarkMaster>();
        return std::count_if(all.begin(), all.end(), [player](const MarkMaster* mark) {
            // Ownership is read from the name, so a player's name that begins with another's would
            // be counted for both.
            return mark->Object().Name().starts_with("Mark" + std::string(player));
        });
    };
    InviteRival();
    GoRacing();
    game->Tap("ButNewRaceOpt");
    game->Tap("inTogPopable");
    // The typed 25 is cut to 9. Race 1 is running, so the marks last until race 1 + 9 = 10.
    game->Type("InMarkStaysRaces", "25");
    for (int drop = 0; drop < 11; ++drop) {
        game->Tap("ButDropMarkHere");
        game->Wait(0.1f);
    }
    EXPECT_EQ(All<MarkMaster>().size(), 10U);
    EXPECT_TRUE(game->Shows("You have 10 marks out"));
    EXPECT_FALSE(IsActive(Environment().goPanNewRaceOptions)) << "out of the feed's way";
    EXPECT_EQ(Environment().InMarkStaysRaces->Text(), "9");
    for (const MarkMaster* mark : All<MarkMaster>()) EXPECT_EQ(mark->raceBaseNumber, 1 + 9);

    // The receivers hold others to the same, whatever race they name.
    int serial = 0;
    // Each named after its player.
    const auto drop = [&](services::RoomClient& player, int lastRace) {
        // The name carries the player, which marksOf looks for, and a serial number, because marks
        // are removed by name and must not share one.
        const std::string name = "Mark" + player.CurrentRoom().FindPlayer(player.LocalNumber())->nickName;
        const Table mark{{"tLoc", Vec3(-200, 0, -200)},
                         {"tRot", Vec3{0}},
                         {"raceBaseNumber", lastRace},
                         {"markName", name + std::to_string(++serial)},
                         {"popable", true}};
        GuestCalls(player, "DropMarkRPC", {mark});
    };
    drop(*rival, 0);
    EXPECT_EQ(marksOf("Rival"), 0) << "race 0 is over";
    // One more than allowed is sent, each with a far-off race. Ten are kept, and their last race
    // is brought down to 10 like the player's own.
    for (int mark = 0; mark < 11; ++mark) drop(*rival, 9'999'999);
    EXPECT_EQ(marksOf("Rival"), 10);
    for (const MarkMaster* mark : All<MarkMaster>()) EXPECT_EQ(mark->raceBaseNumber, 1 + 9);

    // Marks stay when their players have gone, so a newcomer may find the water full.
    for (int guest = 0; guest < 18; ++guest) {
        services::RoomClient& player = InviteGuest(fmt::format("Guest{}", guest));
        for (int mark = 0; mark < 10; ++mark) drop(player, 1);
    }
    EXPECT_EQ(All<MarkMaster>().size(), 200U);
    RivalLeaves();
    services::RoomClient& newcomer = InviteGuest("Newcomer");
    drop(newcomer, 1);
    EXPECT_EQ(marksOf("Newcomer"), 0);
    // The first mark in the list is one of this player's own. Its removal makes room for the
    // newcomer's and also leaves the player with nine, so the refusal below comes from the limit
    // of the water and not from that of the player.
    const std::string mine = All<MarkMaster>().front()->Object().Name();
    Environment().DestroyMark(mine);
    game->Wait(0.1f);
    drop(newcomer, 1);
    EXPECT_EQ(marksOf("Newcomer"), 1);
    game->Tap("ButNewRaceOpt");
    game->Tap("ButDropMarkHere");
    EXPECT_TRUE(game->Shows("The water holds 200 dropped marks"));
    EXPECT_EQ(All<MarkMaster>().size(), 200U);
}

TEST_F(RaceEnvironment, APopableMarkBurstsOnceAndAnotherStopsTheBoatUntilItIsClear) {
    drive::Autopilot pilot(*game);
    Handle<MarkMaster> mark = MarkAhead(true);
    // The handle turns empty once the mark is destroyed, which ends the run; if that does not come
    // within the time allowed, the assertion fails.
    ASSERT_TRUE(pilot.HoldHeading(90, 15, [&] { return !mark; }));
    EXPECT_TRUE(IsActive(Environment().goCelebration));
    EXPECT_FALSE(Boat().InHardContact());

    mark = MarkAhead(false);
    // The wait is for the bow contact, since a solid mark is not destroyed and its handle stays
    // set.
    ASSERT_TRUE(pilot.HoldHeading(90, 15, [] { return Boat().hitHardBow; }));
    EXPECT_TRUE(game->WaitUntil([] { return !Boat().InHardContact(); })) << "it is bumped off, and the contact ends";
    EXPECT_TRUE(mark);
}

TEST_F(RaceEnvironment, TheHullTellsContactsApartByTag) {
    const struct {
        const char* tag;
        bool boatsCollide;  // In a friends room, and in a trial that says so.
        bool solid;
        const char* line;
    } contacts[] = {
        {"land", false, true, "Oops, just ran into land"},
        {"mark", false, true, "Oops, bad idea to hit rounding marks"},
        {"startBoat", false, true, "Hitting boats is bad!"},
        {"hardObject", false, true, "That was hard & $$$!"},
        {"boat", false, false, "Sailing boat collisions off in public mode"},
        {"ghost", false, false, ""},
        {"boat", true, true, "Refer to sailing rules to keep clear"},
        {"ghost", true, true, "Refer to sailing rules to keep clear"},
        {"nearPontoon", false, false, ""},
    };
    for (const auto& contact : contacts) {
        SCOPED_TRACE(contact.tag);
        // One assignment sets both switches, the room's for other boats and the trial's for
        // ghosts, so a row covers whichever its tag asks about.
        LauncherT::privateRoom = FindComponent<TimeTrial>()->colideOnTTOther = contact.boatsCollide;
        GameObject& obstacle = GameObject::Create("Obstacle");
        obstacle.SetTag(contact.tag);
        // The obstacle is put on the boat itself, so contact does not depend on sailing or
        // steering.
        obstacle.SetPosition(Boat().Object().Position());
        obstacle.AddComponent<Collider>(engine::Shape::Box, Vec3{10});
        game->Wait(0.1f);
        EXPECT_EQ(Boat().InHardContact(), contact.solid);
        EXPECT_EQ(Boat().nearPontoon, obstacle.Tag() == "nearPontoon");
        EXPECT_THAT(Hub().strleft, HasSubstr(contact.line));

        // The obstacle goes before the next row, which would otherwise inherit its contact. Its
        // removal must also clear the flags without the boat moving away.
        obstacle.Destroy();
        game->Wait(0.1f);
        EXPECT_FALSE(Boat().InHardContact() || Boat().nearPontoon);
    }
}

TEST_F(RaceEnvironment, WhatAPeerGetsWrongChangesNothing) {
    InviteRival();
    GoRacing();
    Environment().gustTimeToNextMin = 0;
    Table gust;
    // A gust that is valid in all its fields. The refusals below change one field at a time, so
    // each shows the effect of that field alone.
    WindTable{.windTypeRaw = WindType::GustWind,
              .windSpeedRaw = 10,
              .windSize = {20, 1, 10},
              .spawnPositionOff = {0, 100},
              .windLifetime = 60,
              .rotateDeg = 0,
              .edgeLiftDeg = 30,
              .myEnviroStr = "1"}
        .WriteTo(gust);
    const Table mark{
        {"tLoc", Vec3{9}}, {"tRot", Vec3{0}}, {"raceBaseNumber", 9}, {"markName", "Mark1"}, {"popable", true}};
    // The table is taken by value, so the valid originals stay as they are and can be sent
    // unchanged at the end.
    const auto with = [](Table table, const char* key, services::Value value) {
        table[key] = std::move(value);
        return table;
    };

    RivalCalls("CreateRoomGustIn", {with(gust, "windType", 0)});
    RivalCalls("CreateRoomGustIn", {with(gust, "windType", 7)});
    RivalCalls("CreateRoomGustIn", {with(gust, "windSpeed", 3e38f)});
    // Here the argument is not even a table, so its type has to be checked before any field is
    // read.
    RivalCalls("CreateRoomGustIn", {"gust"});
    RivalCalls("DropMarkRPC", {with(mark, "tLoc", 1)});
    // The name belongs to the base wind's object, and a mark must not be able to take it.
    RivalCalls("DropMarkRPC", {with(mark, "markName", "WindBase")});
    RivalCalls("DropMarkRPC", {Table{}});
    RivalCalls("FreezeRoom", {1});
    RivalCalls("ReportRaceProgressFinRPC", {"Bo", true});
    RivalCalls("ReportRaceProgressFinRPC", {"Bo", std::numeric_limits<float>::infinity()});
    RivalCalls("RPCRelocateOthers", {Table{{"locCX", 5.0f}}});
    // These name objects that are no dropped marks. The call may destroy only what was dropped,
    // and the top mark is checked below to be still there.
    for (const char* name : {"ScriptsGame", "WindBase", "CourseMark1"}) RivalCalls("DestroyDropMarkRPC", {name});
    // The race number itself looks usable but comes with a tide of the wrong type, and the
    // environment must stay at race 1.
    RivalPublishes({{"raceBaseNumber", 8}, {"tide", true}});
    RivalCalls("NewJoinedRaceSetup");

    // The refused calls are judged together, before any valid one is sent, so a single effect from
    // any of them would show here.
    EXPECT_EQ(All<WindMaster>().size(), 1U);
    EXPECT_TRUE(All<MarkMaster>().empty());
    EXPECT_TRUE(Environment().goCourseTopMark);
    EXPECT_FALSE(Environment().frozenRoom);
    EXPECT_FALSE(game->Shows("Finish:"));
    EXPECT_FALSE(game->Shows("relocated"));
    EXPECT_EQ(Environment().raceBaseNumber, 1);

    RivalCalls("CreateRoomGustIn", {gust});
    EXPECT_TRUE(Gusts().empty()) << "gusts are the master client's";
    // The rival becomes master client, so from here on a refused gust is refused for its values
    // and not for its sender.
    services::Network::SetMasterClient(services::Network::NextPlayer());
    // Even the master client sends only gusts that the race options could make.
    for (const auto& [key, value] :
         std::initializer_list<std::pair<const char*, services::Value>>{{"windSpeed", 41},
                                                                        {"moveSpeed", 1e6f},
                                                                        {"windSize", Vec3{1e5f, 1, 10}},
                                                                        {"windLifetime", 1e7f},
                                                                        {"rotateDeg", 90}}) {
        RivalCalls("CreateRoomGustIn", {with(gust, key, value)});
    }
    EXPECT_TRUE(Gusts().empty());
    // The unchanged gust and mark now go through, which shows that the refusals above were not
    // caused by the tables as such.
    RivalCalls("CreateRoomGustIn", {gust});
    RivalCalls("DropMarkRPC", {mark});
    EXPECT_EQ(Gusts().size(), 1U);
    EXPECT_EQ(All<MarkMaster>().size(), 1U);
    RivalCalls("DestroyDropMarkRPC", {"Mark1"});
    EXPECT_TRUE(All<MarkMaster>().empty());
}

}  // namespace
}  // namespace Kestrane::sail
