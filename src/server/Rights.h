#pragma once

#include <optional>
#include <string>

#include "server/TrialCourse.h"
#include "services/documents/SqlStore.h"

namespace server {

/// Who is asking, once that has been proved.
struct Caller {
    std::string installId;
    bool administrator = false;
};

bool MayRead(const Caller& caller, const services::Path& document);
bool MayQuery(const Caller& caller, const services::Path& collection);

/// Makes a query that the caller may make into the one that they are answered: a player's ranking of results takes
/// each player once, whatever the query asks.
void QueryTerms(const Caller& caller, services::Query& query);

/// The terms on which the caller may write that document; none when it may not.
std::optional<services::WriteGuard> WriteTerms(const Caller& caller, const services::Path& document);

/// Whether what the caller writes is theirs to write, for a write that its terms allow. A refusal says why.
services::Status CheckWrite(const Caller& caller, const services::WriteRequest& request, services::DocumentStore& store,
                            course::LeastTimes& leastTimes);

/// Sets whom a write that its terms allow ranks under, for a document that is ranked: the player of the document's
/// author who writes under the name in its id.
services::Status RankingTerms(const Caller& caller, services::WriteRequest& request, services::DocumentStore& store);

/// Ranks the documents that were stored before the store ranked them, for the start of a server.
services::Status PrepareRankings(services::SqlStore& store);

/// Makes a document that the caller may read into what they are shown of it: fields that only the administrator
/// reads are left out, and a player record holds the install's standing.
services::Status ShowTo(const Caller& caller, const services::Path& document, services::Table& fields,
                        services::DocumentStore& store);

}  // namespace server
