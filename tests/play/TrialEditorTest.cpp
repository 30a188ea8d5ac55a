/*
 * Drives the trial editor through its named buttons, fields, sliders and joysticks, then checks
 * both the stored documents and the live trial. A form is filled from a source trial, a target id
 * is checked, and a create tap writes the new trial with its reference paths. Objects and a sailed
 * path are written later by their own buttons, and the trial is searched for again before those
 * results are checked. The fixture's helpers tap without checking the outcome, so each test
 * asserts on the messages or state that follow.
 */
#include "engine/ui/TextInput.h"
#include "online/player/FirebaseUsers.h"
#include "sailing/wind/PatchSampling.h"
#include "support/play/TrialTest.h"
#include "timetrial/TTCreateUpdate.h"
#include "timetrial/formats/TrialDocuments.h"

namespace Kestrane::sail {
namespace {

using services::Table;

class TrialEditor : public support::TrialTest {
protected:
    // The developer session comes first, then trial 1 is opened. The stick tests depend on it,
    // because they edit the objects of whichever trial is open.
    void SetUp() override {
        StartAsDeveloper();
        Pilot().Open("1");
    }

    void OpenFormOn(const char* source) {
        for (const char* button : {"ButTTChoices", "ButTTShowConstructNew", "ButTTUpdateCreate"}) game->Tap(button);
        game->Type("InTTToFind", source);
        game->Tap("ButTTFindAndLoad");
    }

    // Typed ids are matched without regard to case: t9 is written as T9 and free is reported as
    // FREE.
    void CheckId(const char* id) {
        game->Type("InTTToCreate", id);
        game->Tap("ButTTCheckEmpty");
    }

    // Spaces in the typed id are dropped as well, so " t 9" finds T9. It returns once the start
    // has been awaited, so callers can read the loaded trial at once.
    void SearchAndSail(const char* typed) {
        game->Tap("TTList");
        game->Type("InSearchTTId", typed);
        game->Tap("ButTTSearchID");
        game->Tap("ButPlayThisID");
        Pilot().AwaitStart();
    }

    // The slider takes a position in trialTemplateNames, so the name must be spelled as it is
    // there; an unknown one would give the array's size, one past the last template.
    void Add(std::string_view name) {
        game->Slide("TTNewObjectType",
                    static_cast<float>(std::ranges::find(trialTemplateNames, name) - trialTemplateNames.begin()));
        game->Tap("ButTTCreateNewObject");
        // The index is read after the create tap, so that the option tapped is the new object's.
        game->Tap("Option" + NumberText(Trial().intTTObjIndexCurrent));
    }
};

TEST_F(TrialEditor, ATrialIsCreatedEditedUploadedGivenARivalFoundAndSailed) {
    EXPECT_EQ(Hub().Partner<TTCreateUpdate>().dataInputs.size(), 52u);
    OpenFormOn("1");
    ASSERT_TRUE(Sees("1 Found, ready"));
    game->Type("TTButtonText", "My own");
    // Two paths in use still leave three reference paths written. The limit shows when T9 is
    // sailed: the boat at index 2 has no object.
    game->Type("TTPathsInUse", "2");
    CheckId("t9");
    game->Tap("ButTTCreateNewTT");
    ASSERT_TRUE(Sees("Time trial Written 3"));
    const Table source = Read(trialdocs::Trial("1")), made = Read(trialdocs::Trial("T9"));
    EXPECT_EQ(made.size(), 52u);
    for (const char* kept : {"TTDesc", "setMainsheetValue"}) EXPECT_EQ(made.Text(kept), source.Text(kept)) << kept;
    EXPECT_EQ(Read(trialdocs::ReferencePath("T9_2")).Text("PPosX"),
              Read(trialdocs::ReferencePath("1_2")).Text("PPosX"));
    EXPECT_THAT(Read(trialdocs::DeveloperList()).Text("TTSDesc"), testing::EndsWith("^T9 My own"));
    game->Tap("TTConstructClose");

    SearchAndSail(" t 9");
    ASSERT_EQ(Trial().tTID, "T9");
    // A copy by value, so it keeps the loaded yaw and count while the sticks change the live
    // objects.
    const std::vector<TrialObject> copied = Trial().objects;
    game->Tap("ButTTChoices");
    game->Tap("ButTTShowConstructEdit");

    // Straight after loading, the sticks move the object that the list names, and no other.
    game->Hold("JoystickTTObjRot", {1, 0}, 1);
    EXPECT_NEAR(engine::DeltaAngle(copied[0].yaw, Trial().objects[0].yaw), 5, 0.2f);
    EXPECT_FLOAT_EQ(GameObject::Find("TTFlashingGate0")->LocalEuler().y, Trial().objects[0].yaw);

    Add("TTWind");
    // Three seconds at 10 units a second takes x from 0 to -30, and a quarter second at 3 a second
    // takes the z scale from 1 to 1.75.
    game->Hold("JoystickTTObjCrane", {-1, 0}, 3);
    game->Hold("JoystickTTObjScale", {0, 1}, 0.25f);
    game->Type("TTOption2", "14");
    game->Type("TTOption4", "high");
    game->Tap("ButTTCreateCopyObj");
    game->Tap("Option" + NumberText(Trial().intTTObjIndexCurrent));
    // With n loaded objects the new patch is at index n and its copy at n + 1. Deleting n leaves
    // the copy, which must therefore carry the position, scale and options set on the first.
    game->Slide("TTObjectList", static_cast<float>(copied.size()));
    game->Tap("TTDelSelectedObject");
    // A push of 0.2 seconds is worth about 2 units, more than the tolerance of 1 on x below, so it
    // would show if it reached the remaining patch.
    game->Hold("JoystickTTObjCrane", {1, 0}, 0.2f);

    game->Tap("ButTTShowConstructSaveObjects");
    game->Tap("ButTTUploadObjects");
    ASSERT_TRUE(Sees("Time trial Objects Written"));
    game->Tap("TTConstructClose");

    SearchAndSail("T9");
    ASSERT_EQ(Trial().objects.size(), copied.size() + 1);
    const TrialObject patch = Trial().objects.back();
    EXPECT_NEAR(patch.position.x, -30, 1);
    EXPECT_NEAR(patch.scale.z, 1.75f, 0.1f);
    EXPECT_EQ(patch.options, (TrialObjectOptions{.strength = 14, .priority = 2}));
    // Object positions are relative to the trial's spawn offset, which has to be added to sample
    // the wind in the world.
    EXPECT_EQ(SampleWind(Trial().spawnTTOffset + patch.position + Vec3{0, 30, 15}).speed, 14);

    ASSERT_TRUE(Pilot().Sail());
    const std::size_t samples = Trial().myPath.size();
    for (const char* button : {"ButTTCloseResults", "ButTTChoices", "ButTTShowConstructSaveAPath"}) game->Tap(button);
    game->Slide("TTPathSlot", 1);
    game->Tap("SavePathWay");
    ASSERT_TRUE(Sees("PathID Updated"));
    game->Tap("TTConstructClose");

    SearchAndSail("T9");
    EXPECT_EQ(Trial().otherBoats[1].path.size(), samples);
    EXPECT_FALSE(Trial().otherBoats[2].object);
    EXPECT_TRUE(Pilot().Sail());
}

TEST_F(TrialEditor, EachStickHeldFullyForASecondWorksAtItsRate) {
    game->Tap("ButTTChoices");
    game->Tap("ButTTShowConstructEdit");
    // A reference into the objects vector, valid as long as nothing is added or removed while the
    // sticks are tried.
    const TrialObject& gate = Trial().objects.at(0);
    const struct {
        const char* stick;
        Vec2 deflection;
        std::function<float()> measure;
        float perSecond;
    } sticks[] = {
        {"JoystickTTObjScale", {1, 0}, [&] { return gate.scale.x; }, 3},
        {"JoystickTTObjScale", {0, -1}, [&] { return gate.scale.z; }, -3},
        {"JoystickTTObjRot", {-1, 0}, [&] { return engine::DeltaAngle(0, gate.yaw); }, -5},
        {"JoystickTTObjCrane", {0, 1}, [&] { return gate.position.z; }, 10},
        {"JoystickTTCrane", {-1, 0}, [] { return Hub().myBoatInstance->Position().x; }, -5},
    };
    for (const auto& [stick, deflection, measure, perSecond] : sticks) {
        SCOPED_TRACE(stick);
        // Rows share one gate and their changes add up, so each is judged by its difference from a
        // fresh reading.
        const float before = measure();
        game->Hold(stick, deflection, 1);
        EXPECT_NEAR(measure() - before, perSecond, 0.03f * std::abs(perSecond));
    }
}

TEST_F(TrialEditor, CreateNeverReplacesATrialOrItsPaths) {
    const Table trial = Read(trialdocs::Trial("2")), path = Read(trialdocs::ReferencePath("2_1"));
    OpenFormOn("1");
    CheckId("2");
    EXPECT_TRUE(Sees("2 already exists"));
    EXPECT_FALSE(game->CanTap("ButTTCreateNewTT"));

    // The id is changed after the check.
    CheckId("free");
    // A passed check makes the create button available, so the taps below do reach it with an id
    // that was never checked.
    ASSERT_TRUE(Sees("FREE is empty"));
    for (const char* id : {"2", ""}) {
        game->Type("InTTToCreate", id);
        game->Tap("ButTTCreateNewTT");
        EXPECT_TRUE(Sees(*id ? "2 already exists" : "could not be created"));
    }
    EXPECT_EQ(Read(trialdocs::Trial("2")), trial);
    EXPECT_EQ(Read(trialdocs::ReferencePath("2_1")), path);
    EXPECT_THAT(Feed(), testing::Not(testing::HasSubstr("Written")));
}

TEST_F(TrialEditor, GapsInTheSourceAreFilledWithPlaceholders) {
    Store(trialdocs::Trial("S"), {{"stFlPXOb", "1,2,3"}});
    Store(trialdocs::ReferencePath("S_1"), {{"PPosX", "1,2"}, {"Secs_Fl", "soon"}});
    Store(trialdocs::ReferencePath("S_3"), {{"PPosX", "1,2,3,4"}, {"Secs_Fl", 4.5f}, {"ID_display", "Ann"}});
    OpenFormOn("s");
    ASSERT_TRUE(Sees("WARNING, empty field(s)"));
    // The missing column gets one zero for each entry of stFlPXOb, three here.
    EXPECT_EQ(GameObject::Find("stFlPYOb")->GetComponent<ui::TextInput>()->Text(), "0,0,0");
    CheckId("N");
    game->Tap("ButTTCreateNewTT");
    ASSERT_TRUE(Sees("Time trial Written 3"));

    const auto summary = [&](const char* id) {
        const Table path = Read(trialdocs::ReferencePath(id));
        return path.Text("PPosX") + " " + path.Text("PPosY") + " " + path.Text("Secs_Fl") + " " +
               path.Text("ID_display");
    };
    // Path 1 has two x samples, so y becomes 0,0; its unreadable time becomes 999. Path 2 has no
    // source and gets a single zero sample. Path 3 keeps its time and name and gains four zeros
    // for y.
    EXPECT_EQ(summary("N_1"), "1,2 0,0 999 " + FirebaseUsers::usr_Display);
    EXPECT_EQ(summary("N_2"), "0 0 999 " + FirebaseUsers::usr_Display);
    EXPECT_EQ(summary("N_3"), "1,2,3,4 0,0,0,0 4.5 Ann");

    game->Tap("ButTTUpdateCreate");
    // Copying was on for N, so this tap turns it off, and BLANK_3 gets placeholders although S_3
    // holds a path.
    game->Tap("TogCopyExistingPaths");
    CheckId("BLANK");
    game->Tap("ButTTCreateNewTT");
    game->Wait(1);
    EXPECT_EQ(summary("BLANK_3"), "0 0 999 " + FirebaseUsers::usr_Display);
}

}  // namespace
}  // namespace Kestrane::sail
