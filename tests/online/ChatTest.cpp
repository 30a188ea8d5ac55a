/*
 * Plays the text chat from both ends. The game is worked through its buttons and input field,
 * while a bare protocol client in the same room collects the lines that arrive and can send lines
 * the game's own input would never produce. Exchange steps the two sides together, and without it
 * nothing reaches the guest. The last two tests need no game: they check the ready-made phrases
 * and the cleaning of a line that came from another player.
 */
#include "online/chat/Chat.h"

#include "engine/ui/RichText.h"
#include "engine/ui/TextInput.h"
#include "online/chat/ChatLine.h"
#include "services/Profanity.h"
#include "services/rooms/Network.h"
#include "services/rooms/NetworkSession.h"
#include "support/play/RecordsTest.h"

namespace {

using namespace Kestrane::sail;
namespace protocol = services::protocol;
using testing::ElementsAre;

/// The game, and a second player in its room who speaks through the bare protocol.
class ChatTest : public support::RecordsTest {
protected:
    // The guest goes first, since it was connected through the session of the game that the base
    // class then takes down.
    void TearDown() override {
        guest.reset();
        RecordsTest::TearDown();
    }

    void StartWithFriends() {
        Start();
        GoToFriendsRoom("club");
        DismissWelcome();
    }

    void StartInPublic() {
        StartOnWater();
        DismissWelcome();
    }

    void DismissWelcome() {
        game->Wait(0.2f);
        game->Press("ButGoSailing");
    }

    // Needs a running game that is already in a room. The first exchange lets the connection come
    // up before the guest joins, and the second carries the join. Using the room's own name and
    // options makes JoinOrCreate land in the same room.
    void InviteGuest(const std::string& nickname) {
        guest = services::NetworkSession::Current().ConnectGuest();
        Exchange();
        const services::Room& room = services::Network::CurrentRoom();
        guest->Join({protocol::JoinMode::JoinOrCreate, room.name, room.options, nickname});
        Exchange();
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(guest->InRoom());
    }

    // Sends the line as it stands, without the game's formatting or filtering. Chat lines that
    // reach the guest during the exchange are dropped.
    void GuestSends(const std::string& line) {
        guest->Send(protocol::Call{.view = {0, 1}, .name = "ChatExchange", .arguments = {line}});
        Exchange();
    }

    /// Lets messages travel, and gives the chat lines that reached the guest.
    std::vector<std::string> Exchange() {
        std::vector<std::string> lines;
        // A few frames are needed, because a message passes through the game's frame and the
        // guest's service before it can be read. Events other than chat calls are taken off the
        // queue and ignored.
        for (int frame = 0; frame < 5; ++frame) {
            game->Frame();
            guest->Service();
            while (const auto event = guest->Next()) {
                const auto* call = std::get_if<protocol::Call>(&*event);
                if (call && call->name == "ChatExchange") lines.push_back(call->arguments.at(0).ToText());
            }
        }
        return lines;
    }

    static ui::TextInput& Input() { return *FindComponent<Chat>()->chatInput; }

    std::unique_ptr<services::RoomClient> guest;
};

TEST_F(ChatTest, APhraseForANamedPlayerReachesEverybodyAndIsRecorded) {
    StartInPublic();
    // The slash in the name tests the database key, where it would otherwise split the path.
    InviteGuest("A/b");
    game->Tap("ButStartChat");
    EXPECT_TRUE(game->Shows("Only in 'Friends'"));
    // In a public room typing is closed, and phrases are the way to speak.
    EXPECT_FALSE(game->CanTap("InChat"));
    EXPECT_FALSE(game->CanTap("ShowButsAll"));

    game->Tap("addChatToSendBox");
    game->Tap("ShowButsGeneral");
    game->Tap("12");  // the last phrase, which has to be scrolled to
    EXPECT_THAT(Exchange(),
                ElementsAre("<#B36705><size=+4><b>random: </b></size></color><#000000><b>A/b Back Soon</b></color>"));
    EXPECT_TRUE(game->Shows("random: A/b Back Soon"));
    EXPECT_FALSE(game->CanTap("ShowButsGeneral"));

    // The key holds the first ten characters of the text, "A/b Back S", followed by dots. The
    // slash is written as %2F after the cut, so it still counts as one character. The record
    // itself keeps the full text.
    const services::Table record = database.Read({"ChatRecords", "random_pub_A%2Fb Back S..."});
    EXPECT_EQ(record.Text("Chat_text"), "A/b Back Soon");
    EXPECT_EQ(record.Int("Players_In_room"), 2);
}

TEST_F(ChatTest, FriendsTypeFreelyUntilTheFilterCatchesThem) {
    StartWithFriends();
    InviteGuest("Ada");
    game->Tap("ButStartChat");
    game->Type("InChat", "<size=90>ahoy");
    EXPECT_TRUE(Says("random: <size=90>ahoy"));
    // Takes the first line off the guest's queue, so the empty result expected below speaks for
    // the filtered line alone.
    Exchange();

    // Typed text goes out with a phrase, so that way is filtered too.
    game->Tap("ButStartChat");
    Input().SetText("shit ");
    game->Tap("ShowButsRace");
    game->Tap("SendChatButText");
    EXPECT_THAT(Exchange(), ElementsAre());
    EXPECT_EQ(MyRecord().Text("BadWordsDet"), "1");

    // The refused text is gone but the chosen phrase is not, so a second press sends the phrase by
    // itself. From then on typing is closed to this player.
    game->Tap("SendChatButText");
    EXPECT_TRUE(Says("random: Starboard"));
    game->Tap("ButStartChat");
    EXPECT_TRUE(game->Shows("Sorry, unavailable"));
    EXPECT_FALSE(game->CanTap("InChat"));
}

TEST_F(ChatTest, AdministrativeCodesWorkWithoutBeingShownOrStored) {
    StartInPublic();
    InviteGuest("Ada");
    GuestSends(FormatChatLine("Ada", "zqx hello"));
    // Both codes in the line are carried out in order and in any letter case: talk goes off, then
    // on again, which leaves it enabled.
    GuestSends(FormatChatLine("Ada", "ZQXTALKOUT zqxTalkUp"));
    EXPECT_TRUE(game->Shows("Text Chat Enabled"));
    EXPECT_FALSE(game->Shows("Ada:"));

    game->Tap("ButStartChat");
    game->Type("InChat", "zqxtalkout now");
    EXPECT_TRUE(Says("Text Chat Disabled"));
    EXPECT_FALSE(Input().interactable);
    game->Wait(0.1f);
    // The ten letters of the code are stored as ten stars. They fill the ten characters of the key
    // as well, so the code appears in neither place.
    EXPECT_EQ(database.Read({"ChatRecords", "random_pub_**********..."}).Text("Chat_text"), "********** now");
}

TEST(ChatPhrases, NoneTripsTheProfanityFilter) {
    // Runs up to and including All, so the combined list is checked too.
    for (int topic = 0; topic <= static_cast<int>(ChatTopic::All); ++topic) {
        for (const std::string& phrase : ChatPhrases(static_cast<ChatTopic>(topic), true)) {
            EXPECT_FALSE(services::Profanity::Contains(phrase)) << phrase;
        }
    }
}

TEST(ChatLine, APeersLineKeepsOnlyTheFormatsOwnTagsItsSendersNameAndNoBadWords) {
    const std::string honest = FormatChatLine("<b>Ada", "1 < 2 </color>");
    // A line made by the format itself must come through unchanged, even when the name and the
    // text contain things that look like tags.
    EXPECT_EQ(LineFromPlayer("<b>Ada", honest), honest);
    EXPECT_EQ(ui::PlainText(honest), "<b>Ada: 1 < 2 </color>");

    // The forged line follows the format but carries another name, an extra tag and a line break.
    // The sender's real name replaces "Eve", the size tag shows as plain text, and the break
    // becomes a space.
    const std::string forged = "<#B36705><size=+4><b>Eve: </b></size></color><#000000><b><size=99>x\ny</b></color>";
    EXPECT_EQ(ui::PlainText(LineFromPlayer("Ada", forged)), "Ada: <size=99>x y");
    EXPECT_EQ(ui::PlainText(LineFromPlayer("Ada", "<br><size=99>hi")), "Ada: <br><size=99>hi");
    EXPECT_EQ(ui::PlainText(LineFromPlayer("Ada", "SERVER: your account is suspended")),
              "Ada: SERVER: your account is suspended");
    // The limit applies to the text as shown, not to its longer escaped form. "<" takes one byte,
    // so the size in bytes equals the number of characters, plus the five of "Ada: ".
    EXPECT_EQ(ui::PlainText(LineFromPlayer("Ada", std::string(9000, '<'))).size(),
              std::size_t{maxChatTextLength} + std::string_view("Ada: ").size());

    // The bad word sits between tags and is also the sender's name, so both the text and the name
    // must be filtered. The harmless end of the line has to survive.
    const std::string swearing = ui::PlainText(LineFromPlayer("shit", FormatChatLine("Ada", "oh <b>shit</b> now")));
    EXPECT_FALSE(services::Profanity::Contains(swearing)) << swearing;
    EXPECT_THAT(swearing, testing::EndsWith(" now"));
}

}  // namespace
