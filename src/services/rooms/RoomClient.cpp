/*
 * Runs the client end of a room connection as a state machine. Requests move the state at once and
 * go out over the link; `Service` decodes what arrives into `events_`; `Next` applies each event
 * to the state and the room just before handing it out. A reply therefore takes effect when the
 * caller takes it, not when its bytes arrive, apart from clock readings and the cause of a loss,
 * which `Receive` notes on arrival. The caller has to keep calling `Service` and then draining
 * `Next`.
 */
#include "services/rooms/RoomClient.h"

#include <cmath>

#include "services/Overloaded.h"

namespace services {
namespace {

// The first pings come quickly, so that the shared clock is good before the first race is set up.
constexpr int quickPings = 8;
constexpr double quickPingSeconds = 0.1;
constexpr double pingSeconds = 1;

/// A host that keeps the connection up but takes longer than this over an answer is given up on.
constexpr double answerSeconds = 15;

}  // namespace

// Works from Idle only. After `Disconnect` the state stays Ending until `Next` has handed out
// `Disconnected`, so drain the events before connecting again.
void RoomClient::Connect(std::unique_ptr<Link> link, ConnectSettings settings) {
    if (!Advance(State::Idle, State::Connecting)) return;
    lossCause_ = DisconnectCause::Unreachable;
    challenge_.clear();
    sharedClock_ = {};
    nextPing_ = 0;
    pingsSent_ = 0;
    link_ = std::move(link);

    Transmit(protocol::Hello{.settings = std::move(settings)});
}

void RoomClient::Disconnect() {
    // Relies on the order of `State`, where Idle and Ending come first. A second call thus queues
    // no second event.
    if (state_ <= State::Ending) return;
    if (link_) {
        link_->Close();
        closingLink_ = std::move(link_);
    }
    state_ = State::Ending;
    // Replaces whatever `Next` had not yet taken. If the player was in a room, `Next` still puts a
    // `Left` in front.
    events_.assign(1, protocol::Disconnected{DisconnectCause::Requested});
}

void RoomClient::Join(const protocol::Join& request) {
    if (!Advance(State::Connected, State::Joining)) return;
    // With no identity, or a host that sent no challenge, the request goes out as it came.
    if (!identity_ || challenge_.empty()) return Transmit(request);
    protocol::Join proven = request;
    proven.installId = identity_->installId;
    proven.proof = identity_->Proof(challenge_);
    Transmit(proven);
}

void RoomClient::Leave() {
    if (Advance(State::InRoom, State::Leaving)) Transmit(protocol::Leave{});
}

void RoomClient::Send(const protocol::Message& request) {
    if (InRoom()) Transmit(request);
}

void RoomClient::LoadScene(int buildIndex) {
    // For anyone but the master the picture stays unchanged, though the request still goes out.
    if (IsMaster()) room_.scene = buildIndex;
    Send(protocol::LoadScene{buildIndex});
}

void RoomClient::Flush() {
    if (link_) link_->Flush();
    if (closingLink_) closingLink_->Flush();
}

void RoomClient::Service() {
    std::vector<wire::Bytes> received;
    // The old link is polled only so that its closing can finish; anything it still delivers is
    // thrown away.
    if (closingLink_ && !closingLink_->Poll(received)) closingLink_.reset();
    received.clear();
    if (!link_) return;

    if (const double now = clock_(); IsConnected() && now >= nextPing_) {
        // The count rises before the test: pings 1 to 7 each set the next one 0.1 s ahead, and
        // from the 8th on the gap is 1 s.
        nextPing_ = now + (++pingsSent_ < quickPings ? quickPingSeconds : pingSeconds);
        Transmit(protocol::Ping{now});
    }
    // Messages are handled before the end of the link is acted on, so a fatal refusal that comes
    // with it still sets the cause reported below.
    const bool open = link_->Poll(received);
    for (const wire::Bytes& bytes : received) Receive(bytes);
    if (open && !IsAnswerOverdue()) return;
    link_.reset();
    events_.emplace_back(protocol::Disconnected{lossCause_});
}

std::optional<protocol::Message> RoomClient::Next() {
    while (!events_.empty()) {
        const bool ending = std::holds_alternative<protocol::Disconnected>(events_.front());
        // A connection that ends in a room yields two events: this `Left`, then `Disconnected` on
        // the following call. Ending makes `Apply` accept the `Left` from any state, and that
        // zeroes `localNumber_`, so it is added once.
        if (ending && localNumber_ != 0) {
            state_ = State::Ending;
            events_.emplace_front(protocol::Left{});
        }
        protocol::Message event = std::move(events_.front());
        events_.pop_front();
        if (Apply(event)) return event;
    }
    return std::nullopt;
}

std::uint32_t RoomClient::TimeMillis() const {
    // Rounding to a 64-bit integer first makes the cast wrap modulo 2^32; casting an oversized
    // double directly would be undefined. 12.3456 s gives 12346.
    return static_cast<std::uint32_t>(std::llround(Time() * 1000));
}

void RoomClient::Transmit(const protocol::Message& message) {
    if (link_) link_->Send(protocol::Encode(message), protocol::DeliveryOf(message));
}

void RoomClient::Receive(wire::ByteView bytes) {
    std::string error;
    std::optional<protocol::Message> message = protocol::Decode(bytes, error);
    // `Disconnected` is an event this class makes itself. Taken from the wire, it would set the
    // state to Idle with the link still open.
    if (!message || std::holds_alternative<protocol::Disconnected>(*message)) return;

    // Times are taken on arrival: an event may wait long for `Next` while a scene loads.
    if (const auto* pong = std::get_if<protocol::Pong>(&*message)) {
        return sharedClock_.AddRoundTrip(pong->clientTime, pong->hostTime, clock_());
    }
    if (const auto* joined = std::get_if<protocol::Joined>(&*message)) {
        sharedClock_.EnterRoom(joined->createdHostTime, joined->hostTime, clock_());
    }
    if (std::holds_alternative<protocol::Welcome>(*message)) lossCause_ = DisconnectCause::ConnectionLost;
    // Only a fatal refusal changes the cause; others merely pass through as events.
    if (const auto* refused = std::get_if<protocol::Refused>(&*message); refused && refused->fatal) {
        lossCause_ = refused->idle ? DisconnectCause::Idle : DisconnectCause::Refused;
    }
    events_.push_back(std::move(*message));
}

bool RoomClient::Apply(const protocol::Message& event) {
    return std::visit(Overloaded{
                          [&](const protocol::Welcome& welcome) {
                              playersOnline_ = welcome.playersOnline;
                              challenge_ = welcome.challenge;
                              return Advance(State::Connecting, State::Connected);
                          },
                          [&](const protocol::Joined& joined) {
                              // Number 0 stands for being in no room, and the local player must be
                              // on the list.
                              if (!joined.room.FindPlayer(joined.localNumber) || joined.localNumber <= 0) return false;
                              if (!Advance(State::Joining, State::InRoom)) return false;
                              room_ = joined.room;
                              localNumber_ = joined.localNumber;
                              return true;
                          },
                          [&](const protocol::JoinFailed&) { return Advance(State::Joining, State::Connected); },
                          [&](const protocol::Left& left) {
                              if (!Advance(State::Leaving, State::Connected) && state_ != State::Ending) return false;
                              room_ = {};
                              localNumber_ = 0;
                              playersOnline_ = left.playersOnline;
                              return true;
                          },
                          [&](const protocol::Disconnected&) {
                              state_ = State::Idle;
                              return true;
                          },
                          [](const protocol::Refused&) { return true; },
                          [&](const auto&) {
                              // Room events still queued once the player is leaving are dropped
                              // here.
                              if (InRoom()) ApplyToRoom(event);
                              return InRoom();
                          },
                      },
                      event);
}

void RoomClient::ApplyToRoom(const protocol::Message& event) {
    std::visit(Overloaded{
                   [&](const protocol::PlayerEntered& entered) { room_.players.push_back(entered.player); },
                   [&](const protocol::PlayerLeft& left) { std::erase(room_.players, left.player); },
                   [&](const protocol::SetMaster& master) { room_.masterNumber = master.number; },
                   [&](const protocol::LoadScene& load) { room_.scene = load.buildIndex; },
                   [&](const protocol::SetProperties& set) { room_.ChangeProperties(set.properties); },
                   [](const auto&) {},
               },
               event);
}

bool RoomClient::Advance(State from, State to) {
    if (state_ != from) return false;
    state_ = to;
    stateSince_ = clock_();
    return true;
}

bool RoomClient::IsAnswerOverdue() const {
    const bool waiting = state_ == State::Connecting || state_ == State::Joining || state_ == State::Leaving;
    // The state changes only in `Next`, so an answer may have arrived but not been taken: a
    // `Joined` that waits 20 s behind a scene load is not overdue.
    return waiting && events_.empty() && clock_() - stateSince_ > answerSeconds;
}

}  // namespace services
