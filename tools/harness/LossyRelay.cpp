#include "harness/LossyRelay.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace harness {
namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in Loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* Generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

}  // namespace

LossyRelay::LossyRelay(const services::ServerAddress& server, double lossRate, std::chrono::milliseconds delay)
    : server_(Loopback(server.port)),
      lost_(lossRate),
      delay_(delay),
      socket_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in local = Loopback(0);
    socklen_t size = sizeof local;
    if (bind(socket_, Generic(local), size) != 0 || getsockname(socket_, Generic(local), &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "relay");
    }
    port_ = ntohs(local.sin_port);
    random_.seed(port_);

    thread_ = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = socket_, .events = POLLIN};
            if (poll(&waiting, 1, 2) > 0) Take();
            for (; !underWay_.empty() && underWay_.front().due <= Clock::now(); underWay_.pop_front()) {
                Datagram& next = underWay_.front();
                sendto(socket_, next.bytes.data(), next.bytes.size(), 0, Generic(next.to), sizeof next.to);
            }
        }
    });
}

LossyRelay::~LossyRelay() {
    thread_ = {};
    close(socket_);
}

void LossyRelay::Take() {
    std::vector<char> bytes(4096);
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t length = recvfrom(socket_, bytes.data(), bytes.size(), 0, Generic(from), &size);
    if (length < 0 || cut_ || lost_(random_)) return;
    bytes.resize(length);

    const bool fromServer = from.sin_port == server_.sin_port;
    if (!fromServer) client_ = from;
    underWay_.push_back({Clock::now() + delay_, fromServer ? client_ : server_, std::move(bytes)});
}

}  // namespace harness
