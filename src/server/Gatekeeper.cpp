#include "server/Gatekeeper.h"

#include <fmt/core.h>
#include <sodium.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "services/Identity.h"
#include "services/documents/DocumentJson.h"

namespace server {
namespace {

using services::Outcome;
using services::Status;

/// Room for a whole school behind one router to sign in at once.
constexpr services::RateLimit newInstallRate{2, 500};
/// Guesses at the administrator's key, which are counted apart, so that they never stop a new player.
constexpr services::RateLimit guessRate{0.2, 20};
/// The bytes of answers to one address, so that nobody can ask for more than the server can send to everyone else.
/// Room for a class to load its trials and rankings at once: a ranking of ten results of the longest runs takes 400 KB.
constexpr services::RateLimit answerRate{8 << 20, 128 << 20};
/// Numbers written from one address, each of which has an entry in the index that every commit changes. Room for a
/// class to sign in at once, each player writing three records of a few hundred; playing, each writes a few a minute.
constexpr services::RateLimit numberRate{2'000, 20'000};
/// The tables are only caches, and start afresh at this size.
constexpr std::size_t mostRemembered = 100'000;

/// Each names the limit, so that a club can tell a limit from a fault.
Status TooOften(std::string_view limit) {
    return {Outcome::Unavailable, fmt::format("too many requests: {}", limit)};
}

/// Secrets are long and random, so a fast hash protects them as well as a slow one would.
std::string Hash(const std::string& secret) {
    return services::Identity::HashOf(secret);
}

bool SameHash(const std::string& a, const std::string& b) {
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

services::Identity ClaimedIdentity(std::string_view authorization) {
    if (!authorization.starts_with(services::api::authorizationScheme)) return {};
    authorization.remove_prefix(services::api::authorizationScheme.size());
    const std::size_t colon = authorization.find(':');
    if (colon == std::string_view::npos) return {};
    return {std::string(authorization.substr(0, colon)), std::string(authorization.substr(colon + 1))};
}

}  // namespace

services::Path BindingOf(std::string_view installId) {
    return {"Installs", installId};
}

Status ReportDatabaseFailure(const Status& failure) {
    engine::Log::Error("The database failed: {}", failure.reason);
    return {Outcome::Unavailable, "the database is unavailable"};
}

Gatekeeper::Gatekeeper(services::DocumentStore& store, const std::string& adminKey) : store_(store) {
    if (sodium_init() < 0) throw std::runtime_error("the cryptography library cannot start");
    if (!adminKey.empty()) adminKeyHash_ = Hash(adminKey);
}

Gatekeeper::Verdict Gatekeeper::Admit(const Request& request, double now) {
    const services::Identity identity = ClaimedIdentity(request.authorization);
    if (!identity.IsWellFormed()) return {{Outcome::Denied, "an install id and its secret are needed"}};
    const Caller caller{identity.installId, !request.adminKey.empty()};
    if (Status status = caller.administrator ? CheckAdminKey(request, now) : Status{}; !status.Ok()) return {status};

    const std::string secretHash = Hash(identity.secret);
    std::unique_lock lock(mutex_);
    if (!installs_.contains(identity.installId)) {
        if (!Allowance(newInstalls_, newInstallRate, request.address).Take(now)) {
            return {TooOften("new installs from one address")};
        }
        lock.unlock();
        const services::Snapshot binding = Bind(identity.installId, secretHash);
        if (!binding.exists) return {ReportDatabaseFailure(binding)};
        lock.lock();
        if (installs_.size() >= mostRemembered) installs_.clear();
        installs_.try_emplace(identity.installId, Install{binding.fields.Text(secretHashField)});
    }

    Install& install = installs_.at(identity.installId);
    if (!SameHash(install.secretHash, secretHash)) return {{Outcome::Denied, "that is not this install's secret"}};
    const auto size = static_cast<double>(request.body.size());
    if (!caller.administrator && !(install.requests.Take(now) && install.bytes.Take(now, size))) {
        return {TooOften("an install's requests a second")};
    }
    return {{}, caller};
}

Status Gatekeeper::CheckAdminKey(const Request& request, double now) {
    const bool right = SameHash(adminKeyHash_, Hash(request.adminKey));
    const std::scoped_lock lock(mutex_);
    // Once its guesses are used up, an address is not even told when it has guessed right.
    services::RateLimit& guesses = Allowance(guesses_, guessRate, request.address);
    if (!guesses.Allows(now)) return TooOften("wrong administrator's keys from one address");
    if (right) return {};
    guesses.Take(now);
    return {Outcome::Denied, "that is not the administrator's key"};
}

Status Gatekeeper::TakeNumbers(const std::string& address, int numbers, double now) {
    const std::scoped_lock lock(mutex_);
    const bool taken = Allowance(numbers_, numberRate, address).Take(now, numbers);
    return taken ? Status{} : TooOften("numbers written from one address");
}

Status Gatekeeper::MayAnswer(const std::string& address, double now) {
    const std::scoped_lock lock(mutex_);
    return Allowance(answers_, answerRate, address).Allows(now) ? Status{} : TooOften("answers to one address");
}

void Gatekeeper::Answered(const std::string& address, std::size_t bytes, double now) {
    const std::scoped_lock lock(mutex_);
    Allowance(answers_, answerRate, address).Spend(now, static_cast<double>(bytes));
}

services::Snapshot Gatekeeper::Bind(const std::string& installId, const std::string& secretHash) {
    const services::Path binding = BindingOf(installId);
    services::Snapshot stored = store_.Get(binding);
    if (!stored.Missing()) return stored;
    // Create-only, so of two who claim one id at once, on any two servers, the first keeps it.
    const Status created =
        store_.Write({services::WriteMode::Create, binding, {{std::string(secretHashField), secretHash}}});
    return created.Ok() || created.outcome == Outcome::AlreadyExists ? store_.Get(binding)
                                                                     : services::Snapshot{created};
}

services::RateLimit& Gatekeeper::Allowance(Allowances& allowances, const services::RateLimit& rate,
                                           const std::string& address) {
    if (allowances.size() >= mostRemembered) allowances.clear();
    return allowances.try_emplace(address, rate).first->second;
}

}  // namespace server
