#pragma once

#include <string>

#include "server/Gatekeeper.h"
#include "services/documents/SqlStore.h"

namespace server {

struct Response {
    unsigned status = 0;
    /// Always JSON with an "outcome", and a "reason" unless that is "ok".
    std::string body;

    static Response Of(const services::Status& status);
};

/// Answers the HTTP requests for documents, within the sender's rights. It knows no sockets, takes any input, and
/// serves any number of threads.
class DocumentApi {
public:
    DocumentApi(services::SqlStore& store, const std::string& adminKey) : store_(store), gatekeeper_(store, adminKey) {}

    /// Brings documents from before the limits to them: gives the names their look-alike keys, ranks each author's
    /// documents, and counts what each install has stored. For the start of a server.
    services::Status Prepare();

    /// `now` is in seconds.
    Response Handle(const Request& request, double now);

private:
    Response Get(const Caller& caller, const std::string& body);
    Response Find(const Caller& caller, const std::string& body);
    Response Write(const Caller& caller, const std::string& body);

    services::SqlStore& store_;
    Gatekeeper gatekeeper_;
    course::LeastTimes leastTimes_;
};

}  // namespace server
