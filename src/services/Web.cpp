/*
 * Runs web requests and host name look-ups on a background queue and hands the results to the
 * caller's completion. Get and LookUpOwnAddresses pack what they need by value into a work
 * function, then submit it with the owner and the completion. Name look-ups use a further thread,
 * so that the queue waits for them only for a limited time.
 */
#include "services/Web.h"

#include <netdb.h>
#include <utf8.h>

#include <array>

#include "engine/core/Application.h"
#include "services/AsyncQueue.h"
#include "services/HttpClient.h"
#include "services/rooms/NetworkSession.h"

namespace services {
namespace {

using Addresses = std::vector<std::string>;

/// A queue of its own, so that a slow web site never holds up a document.
class WebQueue final : public AsyncQueue {};

WebQueue& Queue() {
    return engine::Engine::Current().Use<WebQueue>();
}

Addresses LookUp(const std::string& host) {
    // Accepts IPv4 and IPv6. Naming one socket type keeps an address from being listed once per
    // type.
    const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &first) != 0) return {};
    // Takes ownership only after success, as there is no list to free when the look-up fails.
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(first, &freeaddrinfo);

    Addresses addresses;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        // The numeric flag turns the address into digits without a reverse name look-up.
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.emplace_back(text.data());
        }
    }
    return addresses;
}

/// A look-up cannot be interrupted, so one that takes too long is left behind on its own thread.
Addresses LookUpInTime(const std::string& host) {
    constexpr std::chrono::seconds timeout(2);
    // A future from std::async would wait in its destructor and defeat the time-out; one from a
    // packaged task doesn't. The host is copied because the thread may outlive this call.
    std::packaged_task<Addresses()> task([host] { return LookUp(host); });
    std::future<Addresses> addresses = task.get_future();
    std::thread(std::move(task)).detach();
    return addresses.wait_for(timeout) == std::future_status::ready ? addresses.get() : Addresses{};
}

}  // namespace

void Web::Get(engine::Component* owner, std::string url, std::string accept,
              std::function<void(const WebResponse&)> done) {
    const HttpRequest request{.url = std::move(url), .headers = {"Accept: " + std::move(accept)}};
    const auto work = [request](const std::stop_token& stop) {
        // Status 0 makes Ok() false, so the completion sees this as a failure.
        if (request.url.empty() || stop.stop_requested()) return WebResponse{0, {}, "nothing was requested"};
        WebResponse response = HttpClient().Send(request, stop);
        // Answers end up in documents, which take nothing but UTF-8.
        response.body = utf8::replace_invalid(response.body);
        return response;
    };
    Queue().Submit(owner, work, std::move(done));
}

void Web::LookUpOwnAddresses(engine::Component* owner, std::function<void(const Addresses&)> done) {
    // The device name is read here, on the caller's thread, and not by the work.
    const auto work = [host = engine::Application::DeviceName()](const std::stop_token& stop) {
        return stop.stop_requested() ? Addresses{} : LookUpInTime(host);
    };
    Queue().Submit(owner, work, std::move(done));
}

bool Web::IsReachable() {
    // When set, this hook decides alone, and neither server nor network is looked at.
    if (const auto& isOnline = engine::Engine::Current().isOnline) return isOnline();
    const std::optional<ServerAddress>& server = NetworkSession::Current().Servers().main;
    // A loopback server needs no network, so it counts as reachable even when the device is
    // offline.
    return !server || server->IsLoopback() || engine::Application::IsNetworkReachable();
}

}  // namespace services
