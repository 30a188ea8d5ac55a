/*
 * Tests for what the hub tells the player: the text feed, the chat, the coach's pictograms, the
 * instrument dials and the sounds. They mostly call the hub's methods directly and then read the
 * labels and objects on the screen. Messages and coach codes depend on what was sent before, so
 * the order of calls within a test is part of the case.
 */
#include "engine/ui/Widgets.h"
#include "game/hub/AudioManager.h"
#include "game/hub/TextBoxBump.h"
#include "online/chat/ChatLine.h"
#include "play/hub/HubTest.h"

namespace Kestrane::sail {
namespace {

using testing::EndsWith, testing::HasSubstr, testing::Not;
using MessagesTest = HubTest;

std::string Feed() {
    return ui::PlainText(GameManager::Instance->leftText->Text());
}

TEST_F(MessagesTest, TheFeedDropsARepeatedLineEvenAfterAClear) {
    // With true as the second argument the text replaces the feed; with false it is added on a new
    // line.
    Hub().UpdateLeftText("first", true, false, false);
    Hub().UpdateLeftText("again", false, false, false);
    Hub().UpdateLeftText("again", false, false, false);
    EXPECT_EQ(Feed(), "first\nagain");
    Hub().UpdateLeftText("cleared", true, false, false);
    // The clear took "again" off the screen and "cleared" came in between, yet it still counts as
    // a repeat.
    Hub().UpdateLeftText("again", false, false, false);
    EXPECT_EQ(Feed(), "cleared");
}

TEST_F(MessagesTest, FeedAndChatStayBoundedWithTheNewestLineInView) {
    for (int i = 0; i < 1000; ++i) {
        Hub().UpdateLeftText("line " + NumberText(i), false, false, false);
        Hub().UpdateChatDisplay("line " + NumberText(i));
    }
    // This single line is far longer than the limit checked below. The short one after it gives
    // both labels the same ending for the loop.
    Hub().UpdateChatDisplay(std::string(100'000, 'x'));
    Hub().UpdateChatDisplay("line 999");
    game->Frame();
    for (const auto& label : {Hub().leftText, Hub().chatTextDisplay}) {
        const std::string shown = ui::PlainText(label->Text());
        EXPECT_LT(shown.size(), 6000u);
        EXPECT_THAT(shown, Not(HasSubstr("line 0\n")));
        EXPECT_THAT(shown, EndsWith("line 999"));
        EXPECT_TRUE(label->Object().GetComponentInParent<ui::ScrollView>()->AtEnd());
    }
}

TEST_F(MessagesTest, ANicknameNeverActsAsMarkup) {
    const std::string name = "<size=99><#FF0000>Bo</b>";
    Hub().OnPlayerEnteredRoom({.number = 2, .nickName = name});
    Hub().LeftTextToAll(FormatChatLine("Ann", "ahoy"), {.sender = {2, name}});
    // The tags have to survive in the plain text, character for character, which shows that they
    // were not taken as markup.
    EXPECT_THAT(Feed(), EndsWith(name + " joined\n" + name + ": ahoy"));

    Hub().SendLeftTextToAll("ahoy");
    game->Wait(0.2f);
    EXPECT_THAT(Feed(), EndsWith("\n" + services::Network::LocalPlayer().nickName + ": ahoy"));
}

TEST_F(MessagesTest, TheChatBoxReturnsTenSecondsAfterTheLastLine) {
    const GameObject& box = *Hub().textBoxBump->goToMove;
    Hub().UpdateChatDisplay("one");
    const float aside = box.LocalPosition().y;
    EXPECT_LT(aside, 0);
    game->Wait(5);
    Hub().UpdateChatDisplay("two");
    game->Wait(9);
    // Nine seconds after "two" but fourteen after "one": the second line has started the ten
    // seconds afresh.
    EXPECT_EQ(box.LocalPosition().y, aside);
    game->Wait(5);
    EXPECT_EQ(box.LocalPosition().y, 0);
}

TEST_F(MessagesTest, APictogramShowsOnlyWhenItsCodeChanges) {
    Boat().useCoachTelltales = true;
    Hub().OnBoardCoach(2);
    Hub().OnBoardCoach(4);
    EXPECT_FALSE(IsActive(Hub().coachTelltales[2]));
    EXPECT_TRUE(IsActive(Hub().coachTelltales[4]));
    Hub().ClearOnBoardCoach();
    // The clear hides the pictogram but the code is still 4, so nothing is shown; 99 has no
    // pictogram at all.
    Hub().OnBoardCoach(4);
    Hub().OnBoardCoach(99);
    for (const auto& pictogram : Hub().coachTelltales) EXPECT_FALSE(IsActive(pictogram));
}

TEST_F(MessagesTest, TheDialsTruncateAndTakeTheShortWayRound) {
    MyBoatCalcs& boat = Boat();
    boat.boatHeadingWorld = 10.9f;
    boat.windSpeedG = 7.09f;
    boat.windAppDirectionLocalPlusMinus = -10;
    boat.boatSpeedF = 4.56f;
    boat.boatSpeedS = 0;
    boat.v_boatMoveL = {0, 0, 4.56f};
    boat.v_boatMoveG = {-1, 0, 1};
    boat.myRudderAngle = -2.5f;
    Hub().CalcInstruments();

    EXPECT_EQ(Hub().boatHeading->Text(), "10");
    EXPECT_EQ(Hub().trueWindStrength->Text(), "7");
    EXPECT_EQ(Hub().appWindBackground->GetColor(), (Color{1, 235 / 255.0f, 4 / 255.0f, 1}));
    EXPECT_EQ(Hub().STWSpeed->Text(), "4.5");
    EXPECT_EQ(Hub().STWAngle->Text(), "0") << "dead ahead";
    // The boat moves towards -45 degrees; less the heading of 10.9 that gives -55.9, cut to -55
    // and not rounded.
    EXPECT_EQ(Hub().SOGAngle->Text(), "-55");
    // The dial shows 2.5 without its sign and cut to 2; the side is told by the wedge that is lit.
    EXPECT_EQ(Hub().rudAngle->Text(), "2");
    EXPECT_TRUE(IsActive(Hub().rudWedgeStar));
    EXPECT_FALSE(IsActive(Hub().rudWedgePort));
}

TEST_F(MessagesTest, APlayingSoundIsNotRestartedAndAnUnknownOneOnlyWarns) {
    AudioManager& audio = *AudioManager::instance;
    const auto& hoot = *std::ranges::find(audio.sounds, "Hoot", &Sound::name)->source;
    audio.Volume("Hoot", 0.3f);
    audio.Play("Hoot");
    // Volume and Play together may start the sound only once.
    EXPECT_EQ(hoot.PlayCount(), 1);
    EXPECT_EQ(hoot.volume, 0.3f);
    // Names are matched with their case, so this one is unknown.
    audio.Play("hoot");
    EXPECT_THAT(log.warnings, testing::Contains("Sound: hoot not found!"));
}

}  // namespace
}  // namespace Kestrane::sail
