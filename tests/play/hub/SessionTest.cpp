/*
 * Tests for what outlasts a single moment of sailing: leaving and re-entering the scene, stored
 * preferences, the network session, the usage log and the boat's rebuilding. Many of them write
 * preferences or files, start the game again with StartSailing and check what it made of them.
 * ExpectPlayable serves as the common test that a game still works, by sailing and steering for a
 * few seconds. Towards the end each button's handler is called at awkward moments, when the boat
 * is being replaced, is gone or has not been built yet.
 */
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Widgets.h"
#include "game/camera/CameraControl.h"
#include "game/hub/AudioManager.h"
#include "game/hub/SetPrefs.h"
#include "game/training/HelpStepsSailing.h"
#include "online/front/NewsScene.h"
#include "online/player/FirebaseUsers.h"
#include "play/hub/HubTest.h"
#include "services/rooms/NetworkSession.h"

namespace Kestrane::sail {
namespace {

class SessionTest : public HubTest {
protected:
    // Returns the scene reached. If the wait runs out, that is still the sailing scene, so a
    // caller's comparison fails.
    int Leave() {
        game->Tap("LeaveMyRoom");
        game->WaitUntil([] { return Scenes::ActiveIndex() != SceneIndex::sailing; });
        return Scenes::ActiveIndex();
    }

    void ExpectPlayable() {
        Hub().ButGoSailing();
        game->Wait(8);
        EXPECT_GT(Boat().boatSpeedF, 1);
        // The upper bound matters as much as the lower one: a damaged setting could also make the
        // boat far too fast.
        EXPECT_LT(Boat().boatSpeedF, 10);
        const float heading = Boat().boatHeadingWorld;
        game->Hold("JoystickRudder", {-1, 0}, 1);
        EXPECT_GT(engine::DeltaAngle(heading, Boat().boatHeadingWorld), 5);
    }

    /// Shown or not, except those that leave the scene.
    static std::vector<Handle<ui::Control>> EveryButtonAndToggle() {
        // Handles, not references, because one control's handler may destroy another that is still
        // on the list.
        std::vector<Handle<ui::Control>> controls;
        const auto add = [&](ui::Control& control) {
            const std::string name = ui::WidgetName(control);
            if (name != "LeaveMyRoom" && name != "ButGoToFireUp") controls.emplace_back(control);
        };
        ForEachComponent<ui::Button>(add);
        ForEachComponent<ui::Toggle>(add);
        return controls;
    }
};

TEST_F(SessionTest, ASecondSailingSceneGetsABoatOfItsOwn) {
    ChooseBoat("TogBoatRIB");
    const ObjectHandle firstBoat = Hub().myBoatInstance;
    EXPECT_EQ(Leave(), SceneIndex::welcome);
    GoToWater();
    // A handle turns false once its object is destroyed, so this shows that the first boat did not
    // outlive its scene.
    EXPECT_FALSE(firstBoat);
    Hub().Partner<StepControls>().ShowBeenHereBefore(false, false);
    EXPECT_EQ(Hub().mode, Activity::Sailing);
    ExpectPlayable();
}

TEST_F(SessionTest, AReviewIsAskedForAfterEachTenMinutesOfPlay) {
    // Just past the ten minutes, which are counted in seconds.
    Hub().totTimePlayed = 610;
    EXPECT_EQ(Leave(), SceneIndex::review);
    EXPECT_EQ(Prefs::GetInt(prefkey::feedbackRequests), 1);
    // The next request is due 600 seconds after the total so far: with 610 played, at 1210. That
    // is why the second leave below goes straight to the welcome scene.
    EXPECT_FLOAT_EQ(Prefs::GetFloat(prefkey::feedbackRequestTime), Prefs::GetFloat(prefkey::totTimePlayed) + 600);

    StartSailing();
    EXPECT_EQ(Leave(), SceneIndex::welcome);
}

TEST_F(SessionTest, AMasterInTheBackgroundHandsOverOrLeaves) {
    const auto guest = services::NetworkSession::Current().ConnectGuest();
    const auto serveUntil = [&](const std::function<bool()>& done) {
        return game->WaitUntil([&] {
            guest->Service();
            // Empties the guest's queue of events. The guest has to be served within the wait, as
            // it makes progress only while both sides run.
            while (guest->Next()) {
            }
            return done();
        });
    };
    ASSERT_TRUE(serveUntil([&] { return guest->IsConnected(); }));
    guest->Join({.nickName = "Bea"});
    ASSERT_TRUE(serveUntil([&] { return game->Shows("Bea joined"); }));

    game->GetEngine().SetInBackground(true);
    // With a guest in the room the master's role passes on when the game goes to the background.
    EXPECT_TRUE(serveUntil([&] { return guest->IsMaster(); }));
    game->GetEngine().SetInBackground(false);
    guest->Leave();
    // The master must have noticed the departure first, or there would still seem to be someone to
    // hand over to.
    ASSERT_TRUE(serveUntil([&] { return game->Shows("Bea left"); }));

    game->GetEngine().SetInBackground(true);
    EXPECT_FALSE(services::Network::IsConnected());
}

TEST_F(SessionTest, DeveloperModeCountsButtonsButSendsNothing) {
    const int counted = FirebaseUsers::myEvent_countInt;
    game->Tap("ButAnchor");
    NewsScene::devMode = true;
    game->Tap("ButCheat");
    Hub().TrainingVisits();
    // The anchor and options buttons make the two, one before and one during developer mode; the
    // training visit adds nothing.
    EXPECT_EQ(FirebaseUsers::myEvent_countInt, counted + 2);
    game->Wait(1);
    // Ends the game before its log is read.
    game.reset();

    // A missing file reads as empty text, which fails the checks for the events that must be
    // there.
    const std::string sent = engine::ReadFile(folder.Path() / "usage.jsonl").value_or("");
    for (const char* event : {"harbourStart", "GameStart", "ButAnchor"}) EXPECT_THAT(sent, testing::HasSubstr(event));
    for (const char* event : {"ButCheat", "playerTraining"}) EXPECT_THAT(sent, testing::Not(testing::HasSubstr(event)));
}

TEST_F(SessionTest, PoppedMarksCountOnceAMinute) {
    Hub().IncreaseLollypopHits();
    Hub().IncreaseLollypopHits();
    EXPECT_EQ(Prefs::GetInt(prefkey::lollypopHits), 1);
    // At anchor the boat cannot sail into a mark during the wait and add a hit of its own.
    Hub().ButAnchor();
    game->Wait(61);
    Hub().IncreaseLollypopHits();
    EXPECT_EQ(Prefs::GetInt(prefkey::lollypopHits), 2);
}

TEST_F(SessionTest, SettingsTakeEffectAtOnceAndSurviveARestart) {
    // Written before the panel is used, to show that a stored 2 is read as off, though the hub
    // holds 1 for it.
    Prefs::SetInt(prefkey::soundRace, 2);
    for (const char* name :
         {"ButSettings", "ButP1R2B1", "ButP1R2B3", "ButP1R3B1", "ButP1R4B2", "ButPmR4B3", "ButP1R5B4"}) {
        game->Tap(name);
    }
    game->Slide("ButP1R1Sensitivity", 1.5f);
    game->Tap("ButSettings");
    EXPECT_TRUE(Hub().Partner<CameraControl>().goCameraLookingUpwind->ActiveSelf());
    EXPECT_TRUE(game->Shows("1 sailors 'us'"));

    // The same checks run twice, first on the running game and then on a new one that has only the
    // stored preferences to go by.
    for (const bool restarted : {false, true}) {
        if (restarted) StartSailing();
        SCOPED_TRACE(restarted ? "after the restart" : "at once");
        EXPECT_EQ(Hub().soundRaceOn, 1) << "any value but 1 counts as off";
        EXPECT_EQ(Boat().boatSounds, 0);
        EXPECT_EQ(Boat().sensitivityMaster, 1.5f);
        auto& camera = Hub().Partner<CameraControl>();
        camera.CameraJoystickMoved(1, 0);
        // The camera's 1.5 degrees times the sensitivity of 1.5 set above gives 2.25.
        EXPECT_FLOAT_EQ(camera.angleMountSwipe, 2.25f) << "1.5 degrees at a sensitivity of 1";
        EXPECT_FALSE(Hub().myBoatInstance->FindChild("BoatTrail")->ActiveSelf());
        const auto& panel = *FindComponent<SetPrefs>();
        // Lamps count from 0 and buttons from 1, so pmR4[2] belongs to ButPmR4B3 and p1R4[1] to
        // ButP1R4B2.
        EXPECT_EQ(panel.pmR4[2]->GetComponent<ui::Image>()->GetColor(), SetPrefs::colButChecked);
        EXPECT_EQ(panel.pmR4[0]->GetComponent<ui::Image>()->GetColor(), SetPrefs::colButUnChecked);
        EXPECT_EQ(panel.p1R4[1]->GetComponent<ui::Image>()->GetColor(), SetPrefs::colButChecked);
    }
}

TEST_F(SessionTest, TheBoatSailsAtTheDifficultyChosen) {
    // A hard boat's rudder stalls beyond 40 degrees, so full helm turns it less than an easy one. At sailing speed
    // a full stick puts the rudder that far over only when it is quick.
    game->Tap("ButSettings");
    game->Slide("ButP1R1Sensitivity", 2);
    game->Tap("ButSettings");
    const auto turnAtFullHelm = [&](const char* level) {
        for (const char* name : {"ButSettings", level, "ButSettings"}) game->Tap(name);
        // Starts the sail afresh, so both levels are measured from a like beginning and not from
        // where the last turn ended.
        Hub().ButGoSailing();
        game->Wait(6);
        const float heading = Boat().boatHeadingWorld;
        game->Hold("JoystickRudder", {-1, 0}, 1.5f);
        return engine::DeltaAngle(heading, Boat().boatHeadingWorld);
    };
    const float easy = turnAtFullHelm("ButPmR3B1");
    EXPECT_EQ(Boat().boatDifficulty, 1);
    const float hard = turnAtFullHelm("ButPmR3B3");
    EXPECT_EQ(Boat().boatDifficulty, 3);
    EXPECT_GT(easy, 10);
    // If the easy boat turns 30 degrees, the hard one has to stay below 24.
    EXPECT_LT(hard, 0.8f * easy);

    // A device may hold either key alone; the settings' own key wins.
    const struct {
        std::optional<int> chosen, model;
        // In the second row both keys are set and the chosen 2 beats the 3; in the last neither
        // is, and the level falls back to 1.
        int level;
    } stored[] = {{{}, 3, 3}, {2, 3, 2}, {3, {}, 3}, {{}, {}, 1}};
    for (const auto& [chosen, model, level] : stored) {
        SCOPED_TRACE(level);
        // Both keys are removed first, or a value from the row before would decide this one.
        for (const char* key : {prefkey::boatDifficultyChosen, prefkey::boatDifficulty}) Prefs::DeleteKey(key);
        if (chosen) Prefs::SetInt(prefkey::boatDifficultyChosen, *chosen);
        if (model) Prefs::SetInt(prefkey::boatDifficulty, *model);
        StartSailing();
        EXPECT_EQ(Boat().boatDifficulty, level);
        game->Tap("ButSettings");
        for (int button = 1; button <= 3; ++button) {
            const Color lamp = FindComponent<SetPrefs>()->pmR3[button - 1]->GetComponent<ui::Image>()->GetColor();
            // Checked for all three buttons, so exactly the one for the level may be lit.
            EXPECT_EQ(lamp == SetPrefs::colButChecked, button == level) << button;
        }
    }
}

TEST_F(SessionTest, TheModeRowShowsTheModeChosen) {
    // Gives one entry for each lamp in the row, so the checks also fix how many lamps there are.
    const auto lit = [] {
        const auto& row = FindComponent<SetPrefs>()->pmR1;
        std::vector<bool> marked;
        for (const ObjectHandle& lamp : row)
            marked.push_back(lamp->GetComponent<ui::Image>()->GetColor() == SetPrefs::colButChecked);
        return marked;
    };
    game->Tap("ButSettings");
    EXPECT_THAT(lit(), testing::ElementsAre(false, true)) << "training, when nothing was chosen";
    game->Tap("ButPmR1B1");
    game->Tap("ButSettings");

    // Starting an activity must not overwrite the choice: the first lamp has to stay lit in a race
    // and in free sailing alike.
    for (const auto& activity : {&GameManager::ButGoRacing, &GameManager::ButGoSailing}) {
        (Hub().*activity)();
        game->Wait(1);
        game->Tap("ButSettings");
        EXPECT_THAT(lit(), testing::ElementsAre(true, false)) << static_cast<int>(Hub().mode);
        game->Tap("ButSettings");
    }

    // Earlier versions stored the activity in its place.
    Prefs::SetInt(prefkey::mode, static_cast<int>(Activity::Sailing));
    StartSailing();
    game->Tap("ButSettings");
    // The stored activity is not taken for a choice of the first button; the row shows training
    // again.
    EXPECT_THAT(lit(), testing::ElementsAre(false, true));
}

TEST_F(SessionTest, TheHelpsReactionsEndWithTheHelp) {
    // Makes a short drag on the camera stick and tells whether the small cheer is playing straight
    // afterwards.
    const auto dragCheers = [&] {
        game->Hold("JoystickCamera", {0.5f, 0}, 0.1f);
        const auto& sounds = AudioManager::instance->sounds;
        return std::ranges::any_of(
            sounds, [](const Sound& sound) { return sound.name == "SuccessSmall" && sound.source->IsPlaying(); });
    };
    game->Tap("ButSettings");
    game->Tap("ButHelpTill");
    ASSERT_EQ(Prefs::GetInt(prefkey::helpStep), HelpStepsSailing::firstScreen);
    EXPECT_TRUE(dragCheers()) << "the camera's help screen answers a drag";

    // Leaves with the help still open, which is the case under test: its reactions must not carry
    // over into the next scene.
    Leave();
    GoToWater();
    Hub().Partner<StepControls>().ShowBeenHereBefore(false, false);
    game->Wait(1);
    EXPECT_EQ(Prefs::GetInt(prefkey::helpStep), HelpStepsSailing::closed);
    EXPECT_FALSE(dragCheers());
}

TEST_F(SessionTest, ASpareDifficultyButtonLightsUpButStoresNothing) {
    // A stored 2 lights the second lamp, pmR4[1], which the checks below follow.
    Prefs::SetInt(prefkey::raceDifficulty, 2);
    auto& panel = *FindComponent<SetPrefs>();
    const auto lit = [&] { return panel.pmR4[1]->GetComponent<ui::Image>()->GetColor() == SetPrefs::colButChecked; };
    game->Tap("ButSettings");
    EXPECT_FALSE(game->CanTap("ButPmR4B4")) << "it is for developers";
    ASSERT_TRUE(lit());
    // Called directly, since the button cannot be tapped outside developer mode.
    panel.ButPmR4B4();
    EXPECT_FALSE(lit());
    // Showing the panel sets the lamps from the stored value again. The lamp for 2 comes back, so
    // the spare button has not replaced it.
    panel.ShowPanel();
    EXPECT_TRUE(lit());
}

TEST_F(SessionTest, LinksOpenOnlyWhenTheirSettingIsGiven) {
    std::vector<std::string> opened;
    const auto pressLinks = [&] {
        // Set at each call, because StartSailing makes a new game whose engine does not have this
        // hook yet. Links are collected here and not opened.
        game->GetEngine().openUrl = [&](const std::string& url) { opened.push_back(url); };
        for (const char* name : {"ButSettings", "ButPmR2B3", "ButPmR2B2"}) game->Tap(name);
    };
    pressLinks();
    EXPECT_THAT(opened, testing::IsEmpty());

    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the game starts again and reads it.
    std::ofstream(folder.Path() / "settings.json")
        << R"({"links": {"webHost": "https://sail.example", "feedbackAddress": "crew@sail.example"}})";
    StartSailing();
    pressLinks();
    EXPECT_THAT(opened,
                testing::ElementsAre("https://sail.example/privacy.html",
                                     testing::StartsWith("mailto:crew@sail.example?subject=Orvela%20Feedback&")));
}

TEST_F(SessionTest, DamagedPreferencesGiveAPlayableGame) {
    const char* const keys[] = {prefkey::sensitivity,    prefkey::sensitivityCamera, prefkey::setWindAdj,
                                prefkey::setTideAdj,     prefkey::useTideAdj,        prefkey::useWindAdj,
                                prefkey::camViewport,    prefkey::boatDifficulty,    prefkey::mode,
                                prefkey::totTimePlayed,  prefkey::racesFinished,     prefkey::trainingVisits,
                                prefkey::autoMainsailOn, prefkey::showJoyRudder,     prefkey::relocateAfter,
                                prefkey::helpStep,       prefkey::tutStep,           prefkey::loadedTimes};
    // Two floats far out of range, the largest integer and a text where a number belongs. The type
    // may thus be wrong as well as the value.
    const std::function<void(const char*)> damages[] = {
        [](const char* key) { Prefs::SetFloat(key, -1e30f); },
        [](const char* key) { Prefs::SetFloat(key, 1e30f); },
        [](const char* key) { Prefs::SetInt(key, std::numeric_limits<int>::max()); },
        [](const char* key) { Prefs::SetString(key, "fast"); },
    };
    for (const auto& damage : damages) {
        // All keys are damaged together, so one start has to cope with the whole set.
        for (const char* key : keys) damage(key);
        StartSailing();
        ExpectPlayable();
        Hub().TrainingVisits();
        // With the counter stored at the integer maximum, a plain increment would overflow and
        // could end up negative.
        EXPECT_GT(Hub().trainVisits, 0);
    }
}

TEST_F(SessionTest, EveryButtonIsSafeWhileTheBoatIsRebuiltOrMissing) {
    for (const auto& control : EveryButtonAndToggle()) {
        auto& manager = *Hub().OnMyBoat<BoatManager>();
        // Switches between two types, so each handler runs while a rebuild has just been asked
        // for. The manager is looked up anew for each control.
        manager.SetBoatType(manager.boatType == BoatType::Dinghy ? BoatType::Rib : BoatType::Dinghy);
        // Calls the handler without a tap, so hidden controls are covered too. The handle is
        // tested first, as an earlier handler may have destroyed the control.
        if (control) ui::RaiseHandler(*control);
        game->Frame();
    }
    services::Network::Destroy(*Hub().myBoatInstance);
    game->Wait(0.1f);
    ASSERT_FALSE(Hub().myBoatInstance);
    // The list is gathered again, as the first round may have removed or added controls.
    for (const auto& control : EveryButtonAndToggle()) {
        if (control) ui::RaiseHandler(*control);
        game->Frame();
    }
}

TEST_F(SessionTest, EveryButtonIsSafeBeforeTheFirstBuild) {
    Scenes::Load(SceneIndex::sailing);
    // One frame brings the scene up, but the boat is not awaited until all the handlers have run.
    game->Frame();
    for (const auto& control : EveryButtonAndToggle()) {
        if (control) ui::RaiseHandler(*control);
    }
    AwaitBoat();
    game->Wait(1);
    // A handler that upset the set-up could leave a position that is not a number, which ordinary
    // comparisons might not reveal.
    EXPECT_TRUE(engine::IsFinite(Hub().myBoatInstance->Position()));
}

using NoConnectionTest = support::GameTest;

TEST_F(NoConnectionTest, TheSailingSceneGoesBackToWelcome) {
    // Has to be set before Start, so that the game opens directly in the sailing scene without
    // having connected.
    options.scene = SceneIndex::sailing;
    Start();
    game->Wait(0.2f);
    EXPECT_EQ(Scenes::ActiveName(), "Welcome");
}

}  // namespace
}  // namespace Kestrane::sail
