#pragma once

#include "services/HttpClient.h"
#include "services/Identity.h"
#include "services/ServerAddress.h"
#include "services/documents/DocumentStore.h"

namespace services {

/// The documents of a server, with the rights of one install. For one thread at a time.
class HttpStore final : public DocumentStore {
public:
    /// `adminKey` and `caFile` may be empty.
    HttpStore(const ServerAddress& server, const Identity& identity, const std::string& adminKey = {},
              std::string caFile = {});

    /// Sends from that local address, such as another one of loopback's, so that the server takes it for another
    /// machine.
    void SendFrom(std::string localAddress) { common_.localAddress = std::move(localAddress); }

    Status CheckReady() override;
    Snapshot Get(const Path& document) override;
    QueryResult Find(const Query& query) override;
    Status Write(const WriteRequest& request) override;

private:
    template <class Result, class Request>
    Result Post(std::string_view endpoint, const Request& request);

    HttpClient client_;
    /// What all requests share; its address is the server's root.
    HttpRequest common_;
};

}  // namespace services
