/*
 * Covers the basics under the engine: numbers and text, the conventions for rotation, stored
 * preferences and settings files. The stored tests each work in a temporary folder of their own
 * and start an Engine on it, and one starts a second to see what survives a restart. Problems with
 * files are checked through the log or the exception they cause.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Prefs.h"
#include "engine/core/Text.h"
#include "engine/math/Math.h"
#include "support/basics/LogCapture.h"
#include "support/basics/TempFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Text, NumbersReadBackInTheirShortestForm) {
    const std::pair<float, const char*> cases[] = {
        {5, "5"}, {8.9f, "8.9"}, {-0.0f, "0"}, {-0.25f, "-0.25"}, {0.1f, "0.1"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumberText(value), text);
        EXPECT_EQ(ParseFloat(text), value);
    }
    // Spaces around a number and a leading plus are accepted. Anything left over, out of range or
    // not finite is refused as a whole instead of being read in part.
    EXPECT_EQ(ParseFloat(" +1.5e2\n"), 150);
    for (const char* bad : {"", "nan", "inf", "-inf", "1e99", "1,5", "3 kn", "+-1"})
        EXPECT_FALSE(ParseFloat(bad)) << bad;
    for (const char* bad : {"1.5", "99999999999", "x"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

TEST(Text, CuttingAndEscapingRespectUtf8) {
    EXPECT_EQ(FirstCharacters("añ⛵z", 3), "añ⛵");
    // These bytes only ever continue a character, so none starts one. The cut must still not
    // exceed two characters of at most four bytes.
    EXPECT_LE(FirstCharacters(std::string(1000, '\x80'), 2).size(), 8U);
    EXPECT_EQ(EscapeUrl("a b&ñ/~"), "a%20b%26%C3%B1%2F~");
    // Empty pieces between and after commas are kept, but an empty text has no pieces at all.
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("", ','), ElementsAre());
}

TEST(Space, IsLeftHandedWithRollThenPitchThenYaw) {
    const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; };
    EXPECT_TRUE(near(FromYaw(90) * axisForward, axisRight));
    EXPECT_TRUE(near(FromEuler({90, 0, 0}) * axisForward, -axisUp));
    // Shows the order: roll first tips up over to the left, then yaw turns left to forward. With
    // yaw first, up would end at the left.
    EXPECT_TRUE(near(FromEuler({0, 90, 90}) * axisUp, axisForward));
    // Angles come back between 0 and 360, so -20 reads as 340 and -130 as 230.
    EXPECT_TRUE(near(ToEuler(FromEuler({-20, 200, -130})), {340, 200, 230}));
    // Looking straight down, yaw and roll turn about the same axis, so the whole turn is given to
    // yaw.
    EXPECT_TRUE(near(ToEuler(FromEuler({90, 30, 0})), {90, 30, 0}));
    EXPECT_TRUE(near(LookRotation(-axisUp) * axisForward, -axisUp));
}

class Stored : public testing::Test {
protected:
    // The folder has to come first, since the two members below are initialised from its path.
    support::TempFolder folder;
    EngineOptions options{.dataFolder = folder.Path()};
    std::filesystem::path file = folder.Path() / "preferences.json";
};

TEST_F(Stored, PreferencesAndInstallIdSurviveARestartWithTheirTypes) {
    std::string id;
    {
        // The block ends the first engine before the second opens the same folder.
        const Engine engine(options);
        id = Application::InstallId();
        Prefs::SetInt("int", -3);
        Prefs::SetFloat("whole float", 5);
        Prefs::SetString("text", "ñ \"\xff");
    }
    const Engine engine(options);
    EXPECT_EQ(Application::InstallId(), id);
    EXPECT_EQ(Prefs::GetInt("int"), -3);
    EXPECT_EQ(Prefs::GetFloat("whole float"), 5);
    // A float stays a float even when its value is whole, so asking for an int gives the fallback
    // of 7.
    EXPECT_EQ(Prefs::GetInt("whole float", 7), 7);
    EXPECT_THAT(Prefs::GetString("text"), testing::StartsWith("ñ \""));
}

TEST_F(Stored, AChangeReachesTheDiskWithoutAnotherFrameOrAQuitAndSaysWhenItHas) {
    const Engine engine(options);
    EXPECT_TRUE(Prefs::Saved());
    Prefs::SetInt("raced", 1);
    EXPECT_FALSE(Prefs::Saved());
    // Waits up to 30 seconds without running a frame, so the write has to happen without help from
    // the main loop.
    for (int tries = 0; tries < 3000 && !Prefs::Saved(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_THAT(ReadFile(file).value_or(""), HasSubstr("raced"));
    Prefs::SetInt("raced", 1);
    EXPECT_TRUE(Prefs::Saved()) << "nothing has changed";
}

TEST_F(Stored, DamagedPreferencesAreSetAside) {
    ASSERT_TRUE(WriteFileDurably(file, "{\"a\": 1, \"b"));
    // The log has to be captured before the engine starts, because the preferences are read then.
    const support::LogCapture log;
    const Engine engine(options);
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), "{\"a\": 1, \"b");
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("damaged")));
}

TEST_F(Stored, BadSettingsAreNamedAndNeverQuoted) {
    const auto load = [&](std::string_view text) {
        WriteFileDurably(folder.Path() / "club.json", text);
        return Settings::Load(folder.Path() / "club.json");
    };
    EXPECT_EQ(load(R"({"links": {"privacy": "here"}})").Text("links.privacy"), "here");
    for (const char* bad : {"[]", R"({"key": "secret)", R"({"links": {"privacy": 4}})"}) {
        // The message has to name the file so that it can be found, but must not repeat its
        // content, which may hold keys.
        EXPECT_THAT([&] { load(bad); }, testing::ThrowsMessage<std::runtime_error>(
                                            testing::AllOf(HasSubstr("club.json"), testing::Not(HasSubstr("secret")))));
    }
}

}  // namespace
}  // namespace engine
