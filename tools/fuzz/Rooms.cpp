// Three clients send anything at all to the room host, in a room that they share with a well-behaved player. The same
// bytes also go to a client, as if from its host.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>

#include "Require.h"
#include "services/rooms/LocalRooms.h"
#include "services/rooms/RoomClient.h"

namespace {

using namespace services;
using fuzz::Require;

const ConnectSettings settings{"a", "1", "us"};
const protocol::Join joinHarbour{protocol::JoinMode::JoinOrCreate, "h", {}, "n"};

enum class Action : std::uint8_t { SendBytes, Rejoin, Reconnect, Wait, AnswerWithBytes, kMaxValue = AnswerWithBytes };

class ScriptedLink final : public Link {
public:
    explicit ScriptedLink(std::vector<wire::Bytes>& script) : script_(script) {}
    void Send(wire::Bytes, protocol::Delivery) override {}
    void Flush() override {}
    void Close() override {}
    bool Poll(std::vector<wire::Bytes>& received) override {
        received.swap(script_);
        return true;
    }

private:
    std::vector<wire::Bytes>& script_;
};

void Drain(RoomClient& client) {
    client.Service();
    while (client.Next()) client.TimeMillis();
}

void Enter(
    RoomClient& client, std::unique_ptr<Link> link, const std::function<void()>& beforeJoined = [] {}) {
    client.Connect(std::move(link), settings);
    Drain(client);
    client.Join(joinHarbour);
    beforeJoined();
    Drain(client);
}

void Send(Link& link, const protocol::Message& message) {
    link.Send(protocol::Encode(message), {});
}

void CheckAnswers(Link& link) {
    std::vector<wire::Bytes> answers;
    link.Poll(answers);
    std::string error;
    for (const wire::Bytes& answer : answers) {
        Require(answer.size() <= protocol::maxReplyBytes, "the host's messages fit");
        Require(protocol::Decode(answer, error).has_value(), "the host's messages are well formed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    double now = 0;
    const auto clock = [&now] { return now; };
    LocalRooms rooms(clock);

    std::array<std::unique_ptr<Link>, 3> rogues;
    for (auto& rogue : rogues) {
        rogue = rooms.Connect();
        Send(*rogue, protocol::Hello{.settings = settings});
        Send(*rogue, joinHarbour);
    }
    RoomClient bystander(clock);
    Enter(bystander, rooms.Connect());

    std::vector<wire::Bytes> script{protocol::Encode(protocol::Welcome{})};
    RoomClient misled(clock);
    Enter(misled, std::make_unique<ScriptedLink>(script), [&] {
        script = {protocol::Encode(protocol::Joined{bystander.CurrentRoom(), 1})};
    });

    while (input.remaining_bytes() > 0) {
        std::unique_ptr<Link>& rogue = rogues[input.ConsumeIntegralInRange<std::size_t>(0, rogues.size() - 1)];
        const auto bytes = [&] { return input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegral<std::uint8_t>()); };
        switch (input.ConsumeEnum<Action>()) {
            case Action::SendBytes: rogue->Send(bytes(), {}); break;
            case Action::Rejoin: Send(*rogue, joinHarbour); break;
            case Action::Reconnect: rogue = rooms.Connect(); break;
            case Action::Wait: now += input.ConsumeIntegral<std::uint8_t>() / 16.0; break;
            case Action::AnswerWithBytes: script = {bytes()}; break;
        }
        CheckAnswers(*rogue);
        Drain(misled);
        Drain(bystander);

        const Room& room = bystander.CurrentRoom();
        Require(bystander.InRoom() && room.FindPlayer(bystander.LocalNumber()), "nobody puts another out of the room");
        Require(room.FindPlayer(room.masterNumber) != nullptr, "the room has a master client");
        Require(room.properties.IsFinite(), "properties are finite");
    }
    return 0;
}
