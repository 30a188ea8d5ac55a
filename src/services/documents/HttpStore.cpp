/*
 * Carries out the calls of a `DocumentStore` by sending them to a server. They all go through
 * `Post`, which checks and encodes the request, sends it with the settings in `common_`, and
 * decodes the answer into the call's result type. Failures on the way become a status in that same
 * type.
 */
#include "services/documents/HttpStore.h"

#include <fmt/core.h>

#include "services/documents/DocumentJson.h"

namespace services {

HttpStore::HttpStore(const ServerAddress& server, const Identity& identity, const std::string& adminKey,
                     std::string caFile) {
    common_.url = server.Url();
    common_.caFile = std::move(caFile);
    // A proxy would take secrets that are meant for loopback off this machine.
    common_.direct = server.IsLoopback();
    // Room for a full query: 100 documents of up to 136 KiB each, or 13,926,400 bytes.
    common_.maxResponseBytes = maxQueryLimit * api::maxRequestBytes;
    common_.headers = {
        "Content-Type: application/json",
        fmt::format("Authorization: {}{}:{}", api::authorizationScheme, identity.installId, identity.secret),
    };
    if (!adminKey.empty()) common_.headers.push_back(fmt::format("{}: {}", api::adminKeyHeader, adminKey));
}

template <class Result, class Request>
Result HttpStore::Post(std::string_view endpoint, const Request& request) {
    const auto failure = [](Status status) { return Result{std::move(status)}; };
    // The readiness check sends a bare `Table`, for which DocumentStore.h declares no `Validate`,
    // so whether to check is decided at compile time.
    if constexpr (requires { Validate(request); }) {
        if (Status status = Validate(request); !status.Ok()) return failure(status);
    }
    // A copy, because the endpoint is appended to its address; appending to `common_` would pile
    // up endpoints from call to call.
    HttpRequest post = common_;
    post.url += endpoint;
    post.body = json::Encode(request);
    if (post.body->size() > api::maxRequestBytes) return failure({Outcome::Invalid, "the document is too large"});

    const WebResponse response = client_.Send(post);
    if (response.status == 0) return failure({Outcome::Unavailable, response.error});
    // Only the server's own words count: a proxy's "404" says nothing about a document.
    Result result;
    // The decoded outcome and the HTTP status must agree. `NotFound` under a failing status is
    // returned as it is, but a decoded success under a failing status becomes `Unavailable`.
    if (json::Decode(response.body, result).Ok() && result.Ok() == response.Ok()) return result;
    return failure({Outcome::Unavailable, fmt::format("unexpected answer with status {}", response.status)});
}

Status HttpStore::CheckReady() {
    return Post<Status>(api::ready, Table{});
}

Snapshot HttpStore::Get(const Path& document) {
    return Post<Snapshot>(api::get, document);
}

QueryResult HttpStore::Find(const Query& query) {
    return Post<QueryResult>(api::find, query);
}

Status HttpStore::Write(const WriteRequest& request) {
    return Post<Status>(api::write, request);
}

}  // namespace services
