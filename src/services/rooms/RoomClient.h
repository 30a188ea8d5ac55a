#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "services/Identity.h"
#include "services/rooms/SharedClock.h"
#include "services/rooms/Transport.h"

namespace services {

/// One player's connection to the room service, and its picture of the room. It knows nothing of scenes or objects:
/// the game puts those on top, and tests and benchmarks use it bare.
///
///     client.Service();
///     while (auto event = client.Next()) ...
class RoomClient {
public:
    /// `clock` gives seconds.
    explicit RoomClient(std::function<double()> clock) : clock_(std::move(clock)) {}

    /// Proves the install with every join, to a host that asks for it. The secret itself is never sent.
    void ProveAs(Identity identity) { identity_ = std::move(identity); }
    /// Answered by `Welcome` or `Disconnected`.
    void Connect(std::unique_ptr<Link> link, ConnectSettings settings);
    void Disconnect();
    /// Answered by `Joined` or `JoinFailed`.
    void Join(const protocol::Join& request);
    /// Answered by `Left`. Nothing else that happens in the room is reported from here on.
    void Leave();
    /// Sends a request to the room; does nothing in no room.
    void Send(const protocol::Message& request);
    /// Loading is the one request that the host does not report back to its sender.
    void LoadScene(int buildIndex);
    void Flush();

    /// Sends and receives. What arrives waits, in order, for `Next`.
    void Service();
    /// The next event, after applying it to what the accessors below report.
    std::optional<protocol::Message> Next();

    bool IsIdle() const { return state_ == State::Idle; }
    bool IsConnected() const { return state_ >= State::Connected; }
    bool InRoom() const { return state_ == State::InRoom; }
    bool IsMaster() const { return InRoom() && room_.masterNumber == localNumber_; }
    const Room& CurrentRoom() const { return room_; }
    int LocalNumber() const { return localNumber_; }
    int PlayersOnline() const { return playersOnline_; }
    /// Seconds since the room was created; 0 in no room.
    double Time() const { return localNumber_ != 0 ? sharedClock_.RoomTime(clock_()) : 0; }
    std::uint32_t TimeMillis() const;
    double RoundTrip() const { return sharedClock_.RoundTrip(); }

private:
    enum class State : std::uint8_t { Idle, Ending, Connecting, Connected, Joining, InRoom, Leaving };

    void Transmit(const protocol::Message& message);
    void Receive(wire::ByteView bytes);
    /// False for an event that means nothing in the present state.
    bool Apply(const protocol::Message& event);
    void ApplyToRoom(const protocol::Message& event);
    bool Advance(State from, State to);
    bool IsAnswerOverdue() const;

    std::function<double()> clock_;
    std::optional<Identity> identity_;
    /// The host's, from its welcome.
    std::string challenge_;
    std::unique_ptr<Link> link_;
    /// The link of the last connection, until it has said goodbye.
    std::unique_ptr<Link> closingLink_;
    std::deque<protocol::Message> events_;
    State state_ = State::Idle;
    double stateSince_ = 0;
    /// What to report should the link end now.
    DisconnectCause lossCause_ = DisconnectCause::Unreachable;
    SharedClock sharedClock_;
    double nextPing_ = 0;
    int pingsSent_ = 0;
    Room room_;
    int localNumber_ = 0;
    int playersOnline_ = 0;
};

}  // namespace services
