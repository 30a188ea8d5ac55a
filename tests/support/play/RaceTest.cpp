/*
 * Runs races between the real game and guests that are bare room clients. The guests have no loop
 * of their own: they send and receive only when a test calls in here, and Exchange takes turns
 * between them and the game's frames. The leg methods give course points to Sail, which judges
 * success by the game's own race progress. Environment, Control and the like look up the live
 * game's objects, so the boat must be on the water first.
 */
#include "support/play/RaceTest.h"

#include <memory>
#include <optional>

#include "content/course/Course.h"
#include "online/player/NameRegistry.h"
#include "services/rooms/NetworkSession.h"

namespace support {

using engine::Vec2;
using engine::Vec3;
using services::Network;
namespace protocol = services::protocol;

void RaceTest::EnterRoom() {
    StartOnWater();
    ASSERT_TRUE(game->WaitUntil([] { return Environment().raceBaseNumber == 1; }));
}

void RaceTest::EnterFriendsRoom() {
    Start();
    GoToFriendsRoom("club");
    ASSERT_TRUE(game->WaitUntil([] { return Environment().raceBaseNumber == 1; }));
}

void RaceTest::GoRacing() {
    game->Tap("ButGoMenu");
    game->Tap("ButGoRacing");
}

bool RaceTest::AwaitRace(int number, float seconds) {
    return game->WaitUntil(
        [number] { return Environment().raceBaseNumber == number && Control().raceClock != sail::RaceControl::noRace; },
        seconds);
}

// The start time is the present less the wanted clock. At network time 1000, a clock of -1 puts
// the gun at 1001, one second ahead, and a clock of 30 puts it at 970.
void RaceTest::RaceFrom(float raceClock) {
    Environment().raceStartTime = static_cast<float>(Network::Time()) - raceClock;
    game->Press("ButGoRacing");
    game->Wait(0.3f);
}

bool RaceTest::AwaitClock(float raceClock) {
    // Allows the time still to run and one second more: from -10 to 5 that is 16 seconds.
    return game->WaitUntil([raceClock] { return Control().raceClock >= raceClock; },
                           raceClock - Control().raceClock + 1);
}

bool RaceTest::Sail(drive::Autopilot& pilot, Vec3 origin, std::initializer_list<Vec2> offsets) {
    pilot.arrivalRadius = 4;
    // Noted before sailing, so that only a leg completed during this call counts.
    const int passedBefore = Progress().courseIndex;
    for (const Vec2 offset : offsets) {
        // Offsets are in the course's own axes, with y as the distance along z. The transform
        // turns them into world points wherever the course is laid.
        const Vec3 point = Environment().goCourseAll->TransformPoint(origin + Vec3(offset.x, 0, offset.y));
        // A strong tide can hold the boat just off a point. The points only lead the way: what counts is the leg.
        pilot.SailTo({point.x, point.z}, 120);
    }
    return Progress().courseIndex > passedBefore;
}

bool RaceTest::CrossStartLine(drive::Autopilot& pilot) {
    return Sail(pilot, Vec3{0}, {{-6, 7}});
}

bool RaceTest::RoundTopMark(drive::Autopilot& pilot) {
    // The three points lead round the far side of the mark: past it at x 9, beyond it at z 8, and
    // back down at x -9.
    return Sail(pilot, Environment().goCourseTopMark->LocalPosition(), {{9, -2}, {0, 8}, {-9, 2}});
}

bool RaceTest::RoundBottomMark(drive::Autopilot& pilot) {
    return Sail(pilot, content::course::bottomMark, {{-9, 2}, {0, -8}, {10, -3}});
}

bool RaceTest::Finish(drive::Autopilot& pilot) {
    const Vec3 beyond = Environment().goCourseAll->TransformPoint({-8, 0, -20});
    // The target lies past the line, and the condition ends the sail as soon as the game counts
    // the boat as finished.
    return pilot.SailTo({beyond.x, beyond.z}, 120, [] { return Progress().raceStage == sail::racestage::finished; });
}

void RaceTest::InviteRival() {
    rival = JoinAs("Rival");
    ASSERT_EQ(Network::PlayerCount(), 2);
}

services::RoomClient& RaceTest::InviteGuest(std::string nickname) {
    // The reference stays good when more guests join, because the vector holds pointers and the
    // clients themselves do not move.
    return *guests.emplace_back(JoinAs(std::move(nickname)));
}

// Claims the name if there is a server, then connects and joins the game's current room. A join
// that never completes is not reported here; InviteRival notices it by the player count.
std::unique_ptr<services::RoomClient> RaceTest::JoinAs(std::string nickname) {
    // A server lets a player into a room only under a name that its install holds.
    if (services::NetworkSession::Current().Servers().main) {
        // Shared with the callback, so that an answer arriving after the wait has given up still
        // has somewhere to go.
        const auto answer = std::make_shared<std::optional<sail::NameRegistry::Answer>>();
        sail::NameRegistry::Claim(nullptr, nickname,
                                  [answer](const sail::NameRegistry::Reply& given) { *answer = given.answer; });
        EXPECT_TRUE(game->WaitUntil([&] { return answer->has_value(); }));
        EXPECT_EQ(*answer, sail::NameRegistry::Answer::Free);
    }
    std::unique_ptr<services::RoomClient> guest = services::NetworkSession::Current().ConnectGuest();
    const auto meet = [&](const auto& done) {
        // Until it is done, and a few rounds more for what follows.
        for (int round = 0, after = 0; round < 100 && after < 3; ++round) {
            if (done()) ++after;
            // The newcomer is not yet in Guests, so Exchange would pass it over and it has to be
            // served here.
            guest->Service();
            while (guest->Next()) continue;
            Exchange();
        }
    };
    meet([&] { return guest->IsConnected(); });
    const services::Room& room = Network::CurrentRoom();
    // Name and options are taken from the room the game is in, so that the guest lands in the same
    // one.
    guest->Join({protocol::JoinMode::JoinOrCreate, room.name, room.options, std::move(nickname)});
    meet([&] { return guest->InRoom(); });
    return guest;
}

void RaceTest::RivalCalls(std::string name, std::vector<services::Value> arguments) {
    GuestCalls(*rival, std::move(name), std::move(arguments));
}

void RaceTest::GuestCalls(services::RoomClient& guest, std::string name, std::vector<services::Value> arguments) {
    // Addressed to the view of the game's RaceControl, whose id is looked up anew for each call.
    guest.Send(
        protocol::Call{.view = Control().View()->Id(), .name = std::move(name), .arguments = std::move(arguments)});
    Exchange();
}

void RaceTest::RivalPublishes(services::Table properties) {
    rival->Send(protocol::SetProperties{std::move(properties)});
    Exchange();
}

services::Table RaceTest::RaceTable(int number) {
    sail::NextRace race{._raceBaseNumber = number};
    race._gustTimeToNextMin = 20, race._gustTimeToNextMax = 30;
    race._gustSizeDepthDivMax = 3;
    return sail::MakeRoomTable(race, Network::Time(), false);
}

void RaceTest::RivalLeaves() {
    rival->Leave();
    Exchange();
}

// Five rounds give a message time to reach the game and its answer time to come back. What the
// guests receive is read and dropped, so their queues stay empty.
void RaceTest::Exchange() {
    for (int frame = 0; frame < 5; ++frame) {
        for (services::RoomClient* guest : Guests()) {
            guest->Service();
            while (guest->Next()) continue;
        }
        game->Frame();
    }
}

std::vector<services::RoomClient*> RaceTest::Guests() const {
    std::vector<services::RoomClient*> all;
    // There may be no rival, as before InviteRival or while the rival itself is joining.
    if (rival) all.push_back(rival.get());
    for (const auto& guest : guests) all.push_back(guest.get());
    return all;
}

void RaceTest::TearDown() {
    // The clients go before the game does, while the session they were connected through is still
    // there.
    rival.reset();
    guests.clear();
    GameTest::TearDown();
}

}  // namespace support
