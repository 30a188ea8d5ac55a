/*
 * Checks how the mainsail and the jib answer to wind angle, sheets and halyard, from the states
 * and forces that they set to the cloth and telltales shown. The two trim tests call the sails'
 * updates directly with angles from a table and run each row on both sides, mirrored, so one row
 * speaks for both tacks. The halyard and rig tests go through the on-screen controls instead and
 * wait for the game to respond.
 */
#include "sailing/sails/JibBoneAll.h"
#include "sailing/sails/SetMyJib.h"
#include "sailing/sails/SetMySail.h"
#include "support/play/BoatTest.h"

namespace {

using namespace Kestrane::sail;
using JibState = SetMyJib::JibState;
using Sails = support::BoatTest;

TEST_F(Sails, TheMainsailGoesFromFlappingToStalledWithItsTelltales) {
    struct Case {
        float windToBoom;
        bool flapping, luffing;
        SheetTrim trim;
        // Losses are shares from 0 to 1. Luffing falls from 1 at 20 degrees to 0 at 25, so 24
        // gives (25 - 24) / 5 = 0.2. From there the oversheet loss grows by a ninetieth a degree:
        // (35 - 25) / 90 = 1/9 and (55 - 25) / 90 = 1/3, while 180 is capped at 1.
        float luffLoss, oversheetLoss;
        const char *windward, *leeward;
    };
    // With the vang fully on, the luff angle is 25.
    constexpr Case cases[] = {
        {19.9f, true, false, SheetTrim::Trim, 1, 1, "N", "N"},
        {20, false, true, SheetTrim::Trim, 1, 1, "U", "N"},
        {24, false, true, SheetTrim::Trim, 0.2f, 0.2f, "U", "N"},
        {25, false, true, SheetTrim::Trim, 0, 0, "U", "N"},
        {35, false, false, SheetTrim::Hold, 0, 1.0f / 9, "N", "N"},
        {55, false, false, SheetTrim::Ease, 0, 1.0f / 3, "N", "D"},
        {180, false, false, SheetTrim::Ease, 0, 1, "N", "D"},
    };
    Launch();
    auto& mainsail = *Boat().setMySail;
    const GameObject& cloth = *Boat().myMainsail->FindChild("MainSail/mainSailFinal");
    // A telltale has a child object for each variant, of which the active one is seen: side "Star"
    // and variant "U" look up "TTStarU".
    const auto shown = [&](const char* side, const char* variant) {
        return cloth.FindChild(fmt::format("TT{}{}", side, variant))->ActiveSelf();
    };

    for (const bool boomToPort : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{} degrees, boom to port: {}", c.windToBoom, boomToPort));
            // The angle goes round the full circle, so the mirror of 20 degrees is 340.
            mainsail.SetMySailUpdate(6, boomToPort, boomToPort ? c.windToBoom : 360 - c.windToBoom, 180, 1, 0.5f, 0);
            for (int step = 0; step < 6; ++step) mainsail.FixedUpdate();

            EXPECT_EQ(Boat().mainSailFlapping, c.flapping);
            EXPECT_EQ(Boat().mainSailLuffing, c.luffing);
            EXPECT_EQ(Boat().autoMainsheet, c.trim);
            EXPECT_NEAR(Boat().loseMainsailEffectiveLuffing, c.luffLoss, 1e-4);
            EXPECT_NEAR(Boat().loseMainSailEffectiveOversheet, c.oversheetLoss, 1e-4);
            // With the boom to port the wind comes from starboard, so the starboard telltale is
            // the windward one.
            EXPECT_TRUE(shown(boomToPort ? "Star" : "Port", c.windward));
            EXPECT_TRUE(shown(boomToPort ? "Port" : "Star", c.leeward));
            // The rows to be trimmed are the flapping and luffing ones, whose cloth has no settled
            // belly to check.
            if (c.trim == SheetTrim::Trim) continue;
            EXPECT_EQ(cloth.FindChild("Armature/bSail3")->LocalPosition().x < 0, boomToPort) << "bellies to leeward";
        }
    }
}

TEST_F(Sails, TheHalyardMovesOnlyAFlappingSail) {
    Launch();
    pilot->Helm(90, 5);
    pilot->Release();
    // On a beam reach the sail is full, so the pull must leave the halyard at 1 and explain why.
    game->Hold("JoystickMainHalyard", {0, -1}, 0.5f);
    EXPECT_EQ(Boat().myMainsailHal, 1);
    EXPECT_TRUE(game->Shows("Sail must be flapping for Halyard to work"));

    pilot->Helm(0, 3);
    // The thumb stays on the stick while the pilot goes on holding the bow to the wind, because
    // the sail must keep flapping for the halyard to run.
    drive::Thumb halyard(*game, "JoystickMainHalyard");
    game->Frame();
    halyard.Push({0, -1});
    pilot->Helm(0, 2);
    EXPECT_EQ(Boat().myMainsailHal, 0);
    // A lowered sail keeps a tenth of its height rather than shrinking to nothing.
    EXPECT_FLOAT_EQ(Boat().myMainsail->LocalScale().y, 0.1f);
}

TEST_F(Sails, TheJibAnswersItsSheetsOnEitherTack) {
    struct Case {
        float wind, leewardSheet, windwardSheet;
        JibState state;  // With the wind from port.
        // A flapping jib streams with the wind, hence 35 at a wind of 35 and 10 at 10. A backed
        // one stands on the windward side, hence the minus.
        float angle, leastForce, mostForce;
    };
    constexpr Case cases[] = {
        {55, 0.8f, 0.3f, JibState::S_tarSideNormal, 38, 1, 1},
        {120, 0.8f, 0.3f, JibState::S_tarSideOverSheet, 38, 0.5f, 0.5f},
        {35, 0.8f, 0.3f, JibState::S_tarSideLuffing, 38, 0.2f, 0.9f},
        {35, 0.4f, 0.3f, JibState::StarSideFlapping, 35, 0.1f, 0.1f},
        {10, 0.8f, 0.3f, JibState::Flapping, 10, 0.1f, 0.1f},
        {50, 0.3f, 0.98f, JibState::PortSideBacked, -16, 0.5f, 0.5f},
    };
    Launch(BoatType::YachtTiller);
    auto& jib = *Boat().GetComponent<SetMyJib>();
    // Otherwise the automatic trim could work the sheets that the cases set.
    jib.SetAutoJib(false);

    for (const int side : {1, -1}) {
        for (const Case& c : cases) {
            // The conditional yields the field itself, so it can be assigned to. Side 1 has the
            // wind from port, which makes the starboard sheet the leeward one.
            SCOPED_TRACE(fmt::format("wind {}, side {}", c.wind, side));
            (side > 0 ? jib.jSheetStar : jib.jSheetPort) = c.leewardSheet;
            (side > 0 ? jib.jSheetPort : jib.jSheetStar) = c.windwardSheet;
            // Wind from port is given as its angle round the circle: 55 becomes 305.
            for (int tick = 0; tick < 6; ++tick) jib.Every01(side > 0 ? 360 - c.wind : c.wind, 6);

            // Mirrored states have opposite numbers, and plain flapping, the same on both tacks,
            // is zero.
            EXPECT_EQ(static_cast<int>(jib.jibIs), static_cast<int>(c.state) * side);
            EXPECT_NEAR(jib.jibAngle, c.angle * static_cast<float>(side), 0.01f);
            EXPECT_GE(jib.jibSailForce, c.leastForce);
            EXPECT_LE(jib.jibSailForce, c.mostForce);
        }
    }
}

TEST_F(Sails, TheTuningRigBlowsTheJibToLeeward) {
    options.scene = SceneIndex::development;
    Start();
    // Wind from 70 blows towards negative x and wind from 290 towards positive x. Multiplying by
    // the side makes leeward positive in both.
    for (const auto& [windFrom, side] : {std::pair{70.0f, -1.0f}, {290.0f, 1.0f}}) {
        game->Slide("SliWindDirection", windFrom);
        game->Wait(2);
        const auto& rig = *FindComponent<JibBoneAll>();
        EXPECT_GT(rig.liBones[4]->LocalPosition().x * side, 0.2f);
        EXPECT_GT(rig.liBones.back()->Position().x * side, 0.5f);
    }
}

}  // namespace
