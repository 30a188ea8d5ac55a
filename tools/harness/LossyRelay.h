#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <random>
#include <thread>
#include <vector>

#include "services/ServerAddress.h"

namespace harness {

/// A bad network between one client and a server on loopback: in each direction it drops some datagrams and delays
/// the rest.
class LossyRelay {
public:
    LossyRelay(const services::ServerAddress& server, double lossRate, std::chrono::milliseconds delay);
    ~LossyRelay();

    /// Where the client connects.
    services::ServerAddress Address() const { return {"127.0.0.1", port_, false}; }
    /// From now on nothing gets through.
    void Cut() { cut_ = true; }

private:
    struct Datagram {
        std::chrono::steady_clock::time_point due;
        sockaddr_in to;
        std::vector<char> bytes;
    };

    void Take();

    sockaddr_in server_;
    sockaddr_in client_{};
    std::bernoulli_distribution lost_;
    std::mt19937 random_;
    std::chrono::milliseconds delay_;
    int socket_;
    std::uint16_t port_ = 0;
    std::deque<Datagram> underWay_;
    std::atomic<bool> cut_ = false;
    std::jthread thread_;
};

}  // namespace harness
