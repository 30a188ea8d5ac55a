/*
 * Checks what changing the type does to a boat that is already afloat. SetBoatType asks for
 * another model, which replaces the old one a moment later, while the boat itself and its
 * components stay; their references, contacts, aids and trim must then fit the new model. Tests
 * about that interval call SetBoatType and wait by hand, and those that need a finished model use
 * Choose. The last test looks at settings instead, and at which of their updates puts the trim
 * back.
 */
#include "online/streams/NetUpOccassional.h"
#include "sailing/aids/SailorControls.h"
#include "sailing/aids/WindwardFacing.h"
#include "sailing/contact/ColBoatMaster.h"
#include "sailing/contact/ContactTags.h"
#include "sailing/sails/SetMyJib.h"
#include "sailing/sails/SetMySail.h"
#include "support/play/BoatTest.h"

namespace {

using namespace Kestrane::sail;
using BoatRebuild = support::BoatTest;

TEST_F(BoatRebuild, OnlyTheLastRequestIsBuiltAndTheBoatRestsMeanwhile) {
    Launch();
    pilot->Helm(90, 5);
    const ObjectHandle dinghy = Manager().goOnboardType;
    // Asking for the type that the boat already has starts no rebuild.
    Manager().SetBoatType(BoatType::Dinghy);
    EXPECT_FALSE(Manager().loadingNewBoatType);

    Manager().SetBoatType(BoatType::Ship);
    // The old hull stops counting at the request, not when the new model appears, although it
    // stays in the scene until then.
    EXPECT_FALSE(dinghy->GetComponentInChildren<ColBoatMaster>()->boatTypeValid);
    game->Wait(0.06f);
    const Vec2 position = pilot->Position();
    // The second request arrives 0.06 s after the first, before the ship is built, and supersedes
    // it. The old model is still there another 0.06 s later, and the boat has not moved.
    Manager().SetBoatType(BoatType::YachtWheel);
    game->Wait(0.06f);
    EXPECT_TRUE(dinghy);
    EXPECT_EQ(pilot->Position(), position);

    game->Wait(0.2f);
    EXPECT_FALSE(dinghy);
    // A single child shows that the ship was not left beside the yacht and that the old dinghy is
    // gone.
    ASSERT_EQ(Manager().goOnboardAll->Children().size(), 1u);
    const GameObject& yacht = *Manager().goOnboardType;
    EXPECT_EQ(yacht.Name(), "Boat-Type4-OnBoard");
    EXPECT_TRUE(yacht.GetComponentInChildren<ColBoatMaster>()->boatTypeValid);
    EXPECT_FALSE(yacht.FindChild("Hull/Low"));
    EXPECT_TRUE(yacht.FindChild("SteeringWheel")->ActiveSelf());
    EXPECT_FALSE(yacht.FindChild("Rudder/RudderTiller")->ActiveSelf());
}

// Parts are found by name and a missing one is skipped, so a renamed part would otherwise fail in silence.
TEST_F(BoatRebuild, EveryModelHasThePartsThatItsTypeUses) {
    Launch();
    // These three references are taken once and used for all types, which works because the
    // components belong to the boat and not to the model that is exchanged.
    const auto& aid = *Boat().GetComponent<WindwardFacing>();
    const auto& crew = *Boat().GetComponent<SailorControls>();
    const MyBoatCalcs& b = Boat();
    for (int type = 0; type <= static_cast<int>(BoatType::YachtForces); ++type) {
        if (static_cast<BoatType>(type) == BoatType::None) continue;
        Choose(static_cast<BoatType>(type));
        // A failure reports the type and the place in the list, so count from 0 in the matching
        // call to find the part.
        const auto expectAll = [type](const std::vector<ObjectHandle>& parts) {
            for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_TRUE(parts[i]) << "type " << type << ", part " << i;
        };
        expectAll({b.myRudder, b.mySailor, b.wakeBubble, b.wakeStream, b.wakePlanning, b.WindRayStart,
                   Manager().goOutlineHeli, crew.goSailorsArm, crew.goFemale, crew.goMale, aid.goNoGoZone,
                   aid.goArrowPort, aid.goArrowStar, aid.targetUpwindPort, aid.targetUpwindStar, aid.spawnUpwindStar,
                   aid.spawnUpwindStarFar, b.GetComponent<NetUpOccassional>()->windShadowGraphics});
        // The manager's flags for the current type decide which further parts are demanded; a Rib,
        // for instance, is not asked for a mainsail.
        if (Manager().hasSteeringWheel) expectAll({b.mySteeringWheel});
        if (Manager().hasMainsail) {
            expectAll({b.myMainsail, b.myCentreboard, b.myWindIndicator, b.myWindIndicatorDP, b.myWindIndicatorDS,
                       b.setMySail->goTTPortN, b.setMySail->goTTStarN});
        }
        if (Manager().hasJib) expectAll({b.GetComponent<SetMyJib>()->goJibSail, b.GetComponent<SetMyJib>()->goRefJib});
        if (Manager().boatType == BoatType::YachtForces) {
            expectAll({b.arrowMainsail, b.arrowJib, b.goYachtCOR, b.goMainsailCOE, b.goJibCOE, b.goYachtCORActing,
                       b.goMainsailCOEActing, b.goJibCOEActing});
        }
    }
}

TEST_F(BoatRebuild, AnUnknownTypeIsADinghyAndTheEmptyTypeDoesNoHarm) {
    Launch(BoatType::YachtTiller);
    // The empty type removes the model and builds none. The manager keeps the yacht's features, so
    // hasJib is still true.
    Manager().SetBoatType(BoatType::None);
    game->Wait(1);
    EXPECT_FALSE(Manager().goOnboardType);
    EXPECT_TRUE(Manager().hasJib);

    // No type has this number, and the request ends as a dinghy, without the jib that the yacht
    // had.
    Manager().SetBoatType(static_cast<BoatType>(13));
    game->Wait(1);
    EXPECT_EQ(Manager().boatType, BoatType::Dinghy);
    EXPECT_FALSE(Manager().hasJib);
    EXPECT_TRUE(Boat().myMainsail);
}

TEST_F(BoatRebuild, ABoatWithoutASailKeepsNeitherTheFlappingNorTheNoGoZone) {
    Launch();
    const auto& aid = *Boat().GetComponent<WindwardFacing>();
    for (const BoatType type : {BoatType::Rib, BoatType::Catamaran}) {
        // Each pass begins with a yacht pointing straight into the wind, because the flapping and
        // the zone must both be on before the change can be seen to clear them.
        Choose(BoatType::YachtWheel);
        Place(0);
        ASSERT_TRUE(game->WaitUntil([&] { return Boat().mainSailFlapping && IsActive(aid.goNoGoZone); }));
        Choose(type);
        game->Wait(1);
        EXPECT_FALSE(Boat().mainSailFlapping);
        EXPECT_FALSE(IsActive(aid.goNoGoZone));
    }
}

TEST_F(BoatRebuild, WhatOnlyTheLastHullTouchedLetsGoOfTheNewOne) {
    Launch();
    std::vector<ObjectHandle> touched;
    for (const char* kind : {tag::land, tag::nearPontoon}) {
        GameObject& area = GameObject::Create("TestArea");
        area.SetTag(kind);
        area.AddComponent<Collider>(engine::Shape::Box, Vec3{10});
        touched.emplace_back(area);
    }
    ASSERT_TRUE(game->WaitUntil([] { return Boat().hitHardBow && Boat().nearPontoon; }));

    Manager().SetBoatType(BoatType::SuperYacht);
    // The areas vanish before the new hull is in place, so it never touches them and cannot be the
    // one to report leaving them. The pontoon flag must clear all the same, while the hard contact
    // lasts until the bump.
    for (const ObjectHandle& area : touched) area->Destroy();
    game->Wait(0.3f);
    EXPECT_FALSE(Boat().nearPontoon);
    EXPECT_TRUE(Boat().hitHardBow) << "the large yachts take the flags over, until they are bumped clear";
    EXPECT_TRUE(game->WaitUntil([] { return !Boat().InHardContact(); }));
}

TEST_F(BoatRebuild, OnlyAFullSettingsUpdateResetsTheTrim) {
    Launch();
    // Moves the trim off its defaults, the centreboard from 0.7 to 0.3 and the vang from 0.5 to
    // 0.9, so that a reset can be told from no change.
    Boat().CentreboardJoystickMoved(0, 20);
    Boat().SetMyMainsailVang(0.9f);
    Hub().PrefsUpdated(GameManager::windAdjustChanged, true);
    EXPECT_FLOAT_EQ(Boat().myCentreboardPosition, 0.3f);
    EXPECT_FLOAT_EQ(Boat().myVang, 0.9f);

    // Unlike the update for the wind alone, this one puts both values back to their defaults.
    Hub().PrefsUpdated(GameManager::rereadAll, true);
    EXPECT_FLOAT_EQ(Boat().myCentreboardPosition, 0.7f);
    EXPECT_FLOAT_EQ(Boat().myVang, 0.5f);
}

}  // namespace
