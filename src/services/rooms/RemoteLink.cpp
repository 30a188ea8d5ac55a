/*
 * Carries room messages over ENet without ever blocking the caller on the network, except for a
 * short wait when the link is destroyed. `EnetLink` is a state machine that `Poll` drives: it
 * waits for the address, connects, delivers what arrives and notices the end. `KeptAliveLink`
 * wraps another link and shares it, under a mutex, between the owner and a thread that polls in
 * the owner's absence.
 */
#include "services/rooms/RemoteLink.h"

#include <algorithm>
#include <condition_variable>
#include <future>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>

#include "services/SteadyClock.h"
#include "services/rooms/Enet.h"

namespace services {
namespace {

using namespace std::chrono_literals;

/// A name look-up cannot be interrupted, so it gets a thread that nobody has to wait for.
std::future<std::optional<ENetAddress>> Resolve(const ServerAddress& server) {
    std::promise<std::optional<ENetAddress>> promise;
    auto future = promise.get_future();
    ENetAddress address{.host = 0, .port = server.port};
    // A numeric address needs no look-up, so the future is ready on return.
    if (enet_address_set_host_ip(&address, server.host.c_str()) == 0) {
        promise.set_value(address);
        return future;
    }
    // The thread may outlive the link and `server`, so it owns copies of all it uses. Dropping a
    // promise's future does not wait for the thread, as dropping one from `std::async` would.
    std::thread([address, host = server.host, promise = std::move(promise)]() mutable {
        const bool found = enet_address_set_host(&address, host.c_str()) == 0;
        promise.set_value(found ? std::optional(address) : std::nullopt);
    }).detach();
    return future;
}

class EnetLink final : public Link {
public:
    EnetLink(const ServerAddress& server, const std::string& localHost)
        : host_(OpenLocalHost(localHost)), address_(Resolve(server)) {
        if (!host_) state_ = State::Closed;
    }

    /// Gives the last messages a moment to be acknowledged, as the app may be quitting.
    ~EnetLink() override {
        // Polling stops as soon as the host confirms the disconnection, or at once if the link was
        // never open; 0.3 seconds is the most that quitting can be held up.
        constexpr double lingerSeconds = 0.3;
        Close();
        std::vector<wire::Bytes> unwanted;
        const double deadline = SteadySeconds() + lingerSeconds;
        while (Poll(unwanted) && SteadySeconds() < deadline) std::this_thread::sleep_for(1ms);
        End();
    }

    void Send(wire::Bytes message, protocol::Delivery delivery) override {
        if (state_ == State::Open) {
            enet::Send(*peer_, message, delivery);
        } else if (state_ < State::Open && delivery == protocol::Delivery::Reliable) {
            // Reliable messages wait here for the connection. Unreliable ones are dropped before
            // it opens, and every message is dropped once closing has begun.
            heldBack_.push_back(std::move(message));
        }
    }

    void Flush() override {
        if (peer_) enet_host_flush(host_.get());
    }

    // Messages may have been added to `received` even when this returns false, so the caller
    // should handle them before giving up the link.
    bool Poll(std::vector<wire::Bytes>& received) override {
        const double now = SteadySeconds();
        if (state_ == State::Resolving) StartConnecting(now);
        if (peer_) enet::LimitBackOff(*peer_);
        ENetEvent event;
        while (peer_ && enet_host_service(host_.get(), &event, 0) > 0) Handle(event, received, now);
        // Comes after the waiting events, so that whatever piled up during a long gap between
        // polls counts as heard before the silence is judged.
        if (peer_ && silence_.IsSilent(*peer_, now)) End();
        return state_ != State::Closed;
    }

    void Close() override {
        // Before the connection opens there is nobody to say goodbye to, and the messages held
        // back are never sent.
        if (state_ < State::Open) End();
        if (state_ != State::Open) return;
        state_ = State::Closing;
        // Lets the queued messages go out first. The link stays in `Closing` until a later `Poll`
        // sees the disconnection.
        enet_peer_disconnect_later(peer_, 0);
    }

    std::uint64_t NetworkBytes() const override {
        // 20 bytes of IPv4 header and 8 of UDP for each datagram: 10 datagrams with 1000 bytes in
        // all count as 1280.
        constexpr std::uint64_t ipAndUdpHeaderBytes = 28;
        if (!host_) return 0;
        return ipAndUdpHeaderBytes * (host_->totalSentPackets + host_->totalReceivedPackets) + host_->totalSentData +
               host_->totalReceivedData;
    }

private:
    // The order matters: `Send` and `Close` take anything below `Open` as not yet connected.
    enum class State : std::uint8_t { Resolving, Connecting, Open, Closing, Closed };

    static enet::Host OpenLocalHost(const std::string& localHost) {
        ENetAddress local{.host = ENET_HOST_ANY, .port = 0};
        if (localHost.empty()) return enet::OpenHost(nullptr, 1);
        // An address that cannot be parsed gives no host, and so a closed link, rather than one
        // that sends from elsewhere.
        if (enet_address_set_host_ip(&local, localHost.c_str()) != 0) return {nullptr, &enet_host_destroy};
        return enet::OpenHost(&local, 1);
    }

    void StartConnecting(double now) {
        if (address_.wait_for(0s) != std::future_status::ready) {
            if (now - startedAt_ > enet::silenceSeconds) End();
            return;
        }
        // A future gives its value only once. The state leaves `Resolving` below in every case, so
        // this is not reached again.
        const std::optional<ENetAddress> address = address_.get();
        if (address) peer_ = enet_host_connect(host_.get(), &*address, enet::channelCount, 0);
        state_ = peer_ ? State::Connecting : State::Closed;
    }

    void Handle(const ENetEvent& event, std::vector<wire::Bytes>& received, double now) {
        silence_.Heard(now);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // Has to come before the loop, or `Send` would put the messages back in `heldBack_`.
            state_ = State::Open;
            enet::Tune(*peer_);
            for (wire::Bytes& message : std::exchange(heldBack_, {}))
                Send(std::move(message), protocol::Delivery::Reliable);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            received.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
            // A received packet belongs to the receiver, and its bytes have been copied by now.
            enet_packet_destroy(event.packet);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            End();
        }
    }

    void End() {
        // ENet reports no event for this kind of disconnection, so the state is set here. Clearing
        // `peer_` makes a second call harmless and stops the loop in `Poll`.
        if (peer_) enet_peer_disconnect_now(std::exchange(peer_, nullptr), 0);
        state_ = State::Closed;
    }

    enet::Host host_;
    std::future<std::optional<ENetAddress>> address_;
    // Belongs to `host_`; null until connecting starts and again after `End`.
    ENetPeer* peer_ = nullptr;
    State state_ = State::Resolving;
    double startedAt_ = SteadySeconds();
    // Must be declared after `startedAt_`, which it is initialised from.
    enet::SilenceWatch silence_{startedAt_};
    std::vector<wire::Bytes> heldBack_;
};

class KeptAliveLink final : public Link {
public:
    KeptAliveLink(std::unique_ptr<Link> link, double seconds)
        : link_(std::move(link)),
          keepSeconds_(seconds),
          thread_([this](const std::stop_token& stop) { StandIn(stop); }) {}

    void Send(wire::Bytes message, protocol::Delivery delivery) override {
        const std::scoped_lock lock(mutex_);
        link_->Send(std::move(message), delivery);
    }

    void Flush() override {
        const std::scoped_lock lock(mutex_);
        link_->Flush();
    }

    bool Poll(std::vector<wire::Bytes>& received) override {
        const std::scoped_lock lock(mutex_);
        polledAt_ = SteadySeconds();
        // What the thread received is older than what the link still holds, so it goes first.
        std::move(backlog_.begin(), backlog_.end(), std::back_inserter(received));
        backlog_.clear();
        return link_->Poll(received);
    }

    void Close() override {
        const std::scoped_lock lock(mutex_);
        link_->Close();
    }

private:
    void StandIn(const std::stop_token& stop) {
        constexpr auto period = 100ms;
        std::unique_lock lock(mutex_);
        // The wait releases the mutex and takes it back before the body runs. It gives false after
        // each period and true once a stop is requested, which also cuts the wait short.
        while (!wake_.wait_for(lock, stop, period, [&] { return stop.stop_requested(); })) {
            const std::chrono::duration<double> idle(SteadySeconds() - polledAt_);
            if (idle.count() > keepSeconds_) link_->Close();
            // An owner that polled 0.05 seconds ago is left alone; after 0.25 seconds the thread
            // steps in. It goes on polling after `Close`, so that the goodbye gets out.
            if (idle > period) link_->Poll(backlog_);
        }
    }

    std::unique_ptr<Link> link_;
    double keepSeconds_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<wire::Bytes> backlog_;
    double polledAt_ = SteadySeconds();
    // Must stay last: it starts once the members it uses exist, and is stopped and joined before
    // they are destroyed.
    std::jthread thread_;
};

}  // namespace

// Does not report failure itself: a bad address or a failed look-up shows as `Poll` returning
// false.
std::unique_ptr<Link> ConnectToServer(const ServerAddress& address, const std::string& localHost) {
    return std::make_unique<EnetLink>(address, localHost);
}

std::unique_ptr<Link> KeptAlive(std::unique_ptr<Link> link, double seconds) {
    return std::make_unique<KeptAliveLink>(std::move(link), seconds);
}

}  // namespace services
