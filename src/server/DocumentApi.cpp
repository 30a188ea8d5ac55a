#include "server/DocumentApi.h"

#include <chrono>

#include "server/LookAlike.h"
#include "services/documents/DocumentJson.h"

namespace server {
namespace {

using namespace services;

/// The name registry, in which names that look alike are one name.
const Path names{"UserNames"};

/// What one install may keep. An honest player never meets these: a result with its path takes a few KB.
constexpr std::int64_t mostBytesPerInstall = std::int64_t{32} << 20;
constexpr double newDocumentsPerHour = 600;

double UnixSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

unsigned HttpStatus(Outcome outcome) {
    switch (outcome) {
        case Outcome::Ok: return 200;
        case Outcome::Invalid: return 400;
        case Outcome::Denied: return 403;
        case Outcome::NotFound: return 404;
        case Outcome::AlreadyExists: return 409;
        case Outcome::Unavailable: break;
    }
    return 503;
}

template <class Result>
Response Answer(const Result& result) {
    if (result.outcome == Outcome::Unavailable) return Response::Of(ReportDatabaseFailure(result));
    return {HttpStatus(result.outcome), json::Encode(result)};
}

/// Where the growth of an address's documents is counted. Install ids are letters and digits alone.
std::string AddressAccount(const std::string& address) {
    return "address:" + address;
}

Response Denied() {
    return Response::Of({Outcome::Denied, "that needs the administrator's key"});
}

}  // namespace

Response Response::Of(const Status& status) {
    return {HttpStatus(status.outcome), json::Encode(status)};
}

Response DocumentApi::Handle(const Request& request, double now) {
    if (request.method != "POST") return Response::Of({Outcome::Invalid, "every request is a POST"});
    const auto [admission, caller] = gatekeeper_.Admit(request, now);
    if (!admission.Ok()) return Response::Of(admission);

    if (request.target == api::ready) return Answer(store_.CheckReady());
    if (request.target == api::write) return Write(caller, request, now);

    const bool get = request.target == api::get;
    if (!get && request.target != api::find) return Response::Of({Outcome::Invalid, "there is no such request"});
    // What a read may cost is known only once it is made, so an address that has asked for too much waits for more.
    if (const Status allowed = gatekeeper_.MayAnswer(request.address, now); !allowed.Ok()) {
        return Response::Of(allowed);
    }
    Response response = get ? Get(caller, request.body) : Find(caller, request.body);
    gatekeeper_.Answered(request.address, response.body.size(), now);
    return response;
}

Status DocumentApi::Prepare() {
    if (const Status indexed = store_.IndexLookAlikes(names, LookAlikeKey); !indexed.Ok()) return indexed;
    if (const Status ranked = PrepareRankings(store_); !ranked.Ok()) return ranked;
    return store_.OpenAccounts();
}

Response DocumentApi::Get(const Caller& caller, const std::string& body) {
    Path document;
    if (const Status status = json::Decode(body, document); !status.Ok()) return Response::Of(status);
    if (!MayRead(caller, document)) return Denied();
    Snapshot snapshot = store_.Get(document);
    // Its author is told that a document is theirs, and nobody else who wrote it.
    if (snapshot.author != caller.installId) snapshot.author.clear();
    // The entry of a name is also that of every name that looks like it, though no look-alike is its author's own.
    if (snapshot.Missing() && document.Parent() == names) {
        snapshot = store_.GetLookAlike(names, LookAlikeKey(document.Id()));
        snapshot.author.clear();
    }
    if (snapshot.exists) static_cast<Status&>(snapshot) = ShowTo(caller, document, snapshot.fields, store_);
    return Answer(snapshot);
}

Response DocumentApi::Find(const Caller& caller, const std::string& body) {
    Query query;
    if (const Status status = json::Decode(body, query); !status.Ok()) return Response::Of(status);
    if (!MayQuery(caller, query.collection)) return Denied();
    QueryTerms(caller, query);
    QueryResult result = store_.Find(query);
    for (Document& document : result.documents) {
        const Status shown = ShowTo(caller, query.collection.Child(document.id), document.fields, store_);
        if (!shown.Ok()) return Answer(QueryResult{shown});
    }
    return Answer(result);
}

Response DocumentApi::Write(const Caller& caller, const Request& http, double now) {
    WriteRequest request;
    if (const Status status = json::Decode(http.body, request); !status.Ok()) return Response::Of(status);
    const std::optional<WriteGuard> terms = WriteTerms(caller, request.document);
    if (!terms) return Denied();
    request.guard = *terms;
    if (const int numbers = CountNumbers(request.fields); numbers > 0 && !caller.administrator) {
        if (const Status taken = gatekeeper_.TakeNumbers(http.address, numbers, now); !taken.Ok()) {
            return Response::Of(taken);
        }
    }
    if (const Status claim = CheckWrite(caller, request, store_, leastTimes_); !claim.Ok()) return Answer(claim);
    if (const Status ranked = RankingTerms(caller, request, store_); !ranked.Ok()) return Answer(ranked);
    if (request.document.Parent() == names) request.guard.lookAlike = LookAlikeKey(request.document.Id());
    if (!caller.administrator) {
        request.guard.quota = StorageQuota{mostBytesPerInstall, newDocumentsPerHour, UnixSeconds(),
                                           AddressAccount(http.address), limits_.growthPerAddressPerHour};
    }
    return Answer(store_.Write(request));
}

}  // namespace server
