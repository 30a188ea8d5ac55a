#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "server/Rights.h"
#include "services/RateLimit.h"

namespace server {

/// An HTTP request, reduced to what the document interface looks at.
struct Request {
    std::string method;
    std::string target;
    std::string authorization;
    std::string adminKey;
    std::string body;
    /// Where it came from.
    std::string address;
};

/// The document that ties an install's id to the hash of its secret, in its one field.
services::Path BindingOf(std::string_view installId);
constexpr std::string_view secretHashField = "secretHash";

/// Logs why the database failed, which may name hosts and users, and returns what a player is told instead.
services::Status ReportDatabaseFailure(const services::Status& failure);

/// Establishes who sent a request, and keeps each sender to a fair rate. For any number of threads.
///
/// An install's id is bound to its secret on first use. Only a hash of the secret is stored, as a document that no
/// player can read, so every server on one database knows the same installs.
class Gatekeeper {
public:
    struct Verdict {
        services::Status status;
        Caller caller = {};
    };

    /// With an empty `adminKey` nobody is the administrator.
    Gatekeeper(services::DocumentStore& store, const std::string& adminKey);

    /// `now` is in seconds.
    Verdict Admit(const Request& request, double now);

    /// Takes what a write from the address adds to the index, which every commit waits for.
    services::Status TakeNumbers(const std::string& address, int numbers, double now);
    /// Whether the address may be sent more, having paid back what its answers took beyond its allowance.
    services::Status MayAnswer(const std::string& address, double now);
    /// Counts an answer against the address that asked for it.
    void Answered(const std::string& address, std::size_t bytes, double now);

private:
    struct Install {
        std::string secretHash;
        services::RateLimit requests{50, 300};
        services::RateLimit bytes{256 * 1024, 4 * 1024 * 1024};
    };

    services::Status CheckAdminKey(const Request& request, double now);
    /// The stored binding of that id, which is made first when there is none.
    services::Snapshot Bind(const std::string& installId, const std::string& secretHash);
    using Allowances = std::unordered_map<std::string, services::RateLimit>;
    /// What an address has left: of new installs, which cost a write, or of wrong keys, which are guesses.
    static services::RateLimit& Allowance(Allowances& allowances, const services::RateLimit& rate,
                                          const std::string& address);

    services::DocumentStore& store_;
    std::string adminKeyHash_;
    std::mutex mutex_;
    std::unordered_map<std::string, Install> installs_;
    Allowances newInstalls_;
    Allowances guesses_;
    Allowances answers_;
    Allowances numbers_;
};

}  // namespace server
