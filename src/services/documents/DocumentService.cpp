/*
 * Turns the static calls of `Documents` into requests that one `DocumentService` carries out on
 * its queue. Each call hands `Ask` something to run on the store; `Ask` consults `IsWorthTrying`
 * first and gives the result to `Note` afterwards. Those two share `unavailable_`, which holds
 * whether the latest attempt failed to reach the store.
 */
#include "services/documents/DocumentService.h"

#include "engine/core/Log.h"
#include "services/documents/Documents.h"
#include "services/documents/Seed.h"
#include "services/documents/Sqlite.h"

namespace services {
namespace {

/// Requests wait for each other, so without this a dead server would make each wait longer than the one before.
constexpr double longestQueueSeconds = 15;

DocumentService& Service() {
    return engine::Engine::Current().Use<DocumentService>();
}

void Write(engine::Component* owner, WriteRequest request, Documents::Done done) {
    Service().Ask(
        owner, true, [request = std::move(request)](DocumentStore& store) { return store.Write(request); },
        std::move(done));
}

}  // namespace

DocumentService::DocumentService(const std::filesystem::path& file, const std::filesystem::path& seedFolder) {
    auto local = std::make_unique<SqlStore>(SqliteFile(file.empty() ? ":memory:" : file));
    // Runs after the constructor has returned, so it copies the folder's path. Its reference
    // outlasts the move of `local`, which moves the pointer and not the store.
    const auto seed = [&store = *local, seedFolder](const std::stop_token&) {
        Status status = Seed(store, seedFolder);
        if (!status.Ok()) engine::Log::Error("Starting documents: {}", status.reason);
        return status;
    };
    store_ = std::move(local);
    // Submitted before `Ask` can be called, so that the starting documents come ahead of the first
    // request.
    if (!seedFolder.empty()) queue_.Submit<Status>(nullptr, seed, {});
}

// After an answered attempt, a request is tried however long it has waited. After an unavailable
// one, a request asked 20 s ago is given up, but one asked 3 s ago is tried and may clear the
// flag. Once a stop is requested, reads are given up, and writes go on only until one finds the
// store unavailable.
bool DocumentService::IsWorthTrying(bool writes, double askedAt, const std::stop_token& stop) const {
    if (stop.stop_requested() && !writes) return false;
    return !unavailable_ || (!stop.stop_requested() && SteadySeconds() - askedAt < longestQueueSeconds);
}

// Warns only when the store becomes unreachable: ten failures in a row give one warning, and an
// answer in between, even a refusal, allows another.
void DocumentService::Note(const Status& status) {
    const bool unavailable = status.outcome == Outcome::Unavailable;
    if (unavailable && !unavailable_) engine::Log::Warning("The documents cannot be reached: {}", status.reason);
    if (status.outcome == Outcome::Denied) engine::Log::Info("The server refused a request: {}", status.reason);
    if (!status.Ok()) engine::Log::Debug("A document request failed: {}", status.reason);
    unavailable_ = unavailable;
}

void Documents::CheckReady(engine::Component* owner, Done done) {
    Service().Ask(owner, false, std::mem_fn(&DocumentStore::CheckReady), std::move(done));
}

void Documents::Get(engine::Component* owner, Path document, std::function<void(const Snapshot&)> done) {
    Service().Ask(
        owner, false, [document = std::move(document)](DocumentStore& store) { return store.Get(document); },
        std::move(done));
}

void Documents::Find(engine::Component* owner, Query query, std::function<void(const QueryResult&)> done) {
    Service().Ask(
        owner, false, [query = std::move(query)](DocumentStore& store) { return store.Find(query); }, std::move(done));
}

void Documents::Set(engine::Component* owner, Path document, Table fields, Done done) {
    Write(owner, {WriteMode::Set, std::move(document), std::move(fields)}, std::move(done));
}

void Documents::Update(engine::Component* owner, Path document, Table fields, Done done) {
    Write(owner, {WriteMode::Update, std::move(document), std::move(fields)}, std::move(done));
}

void Documents::Create(engine::Component* owner, Path document, Table fields, Done done) {
    Write(owner, {WriteMode::Create, std::move(document), std::move(fields)}, std::move(done));
}

}  // namespace services
