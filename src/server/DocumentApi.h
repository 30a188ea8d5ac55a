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

/// What a club may choose.
struct DocumentLimits {
    /// What the documents written from one address may add to the store in an hour, all of which may come at once.
    /// A class of thirty writes a few MB an hour.
    std::int64_t growthPerAddressPerHour = std::int64_t{64} << 20;
};

/// Answers the HTTP requests for documents, within the sender's rights. It knows no sockets, takes any input, and
/// serves any number of threads.
class DocumentApi {
public:
    DocumentApi(services::SqlStore& store, const std::string& adminKey, const DocumentLimits& limits = {})
        : store_(store), gatekeeper_(store, adminKey), limits_(limits) {}

    /// Brings documents from before the limits to them: gives the names their look-alike keys, ranks each author's
    /// documents, and counts what each install has stored. For the start of a server.
    services::Status Prepare();

    /// `now` is in seconds.
    Response Handle(const Request& request, double now);

private:
    Response Get(const Caller& caller, const std::string& body);
    Response Find(const Caller& caller, const std::string& body);
    Response Write(const Caller& caller, const Request& request, double now);

    services::SqlStore& store_;
    Gatekeeper gatekeeper_;
    DocumentLimits limits_;
    course::LeastTimes leastTimes_;
};

}  // namespace server
