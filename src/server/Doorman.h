#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "services/documents/DocumentStore.h"
#include "services/rooms/RoomHost.h"

namespace server {

/// Lets a client into a room only as the install that it proves to be, under a name that the registry gives to that
/// install. It asks the database on a thread of its own, so that the rooms never wait for it.
class Doorman final : public services::Admission {
public:
    struct Answer {
        services::PeerId peer = 0;
        /// Empty when the client may join.
        std::string refusal;
    };

    explicit Doorman(services::DocumentStore& store);

    std::string Challenge() override;
    void Ask(services::PeerId peer, Request request) override;
    /// The answers reached since the last call, in the order asked.
    std::vector<Answer> TakeAnswers();

private:
    void Work(const std::stop_token& stop);
    std::string Judge(const Request& request);

    services::DocumentStore& store_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::pair<services::PeerId, Request>> questions_;
    std::vector<Answer> answers_;
    std::jthread worker_;
};

}  // namespace server
