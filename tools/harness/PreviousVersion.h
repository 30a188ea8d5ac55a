#pragma once

#include <string>
#include <vector>

#include "services/documents/SqlConnection.h"

namespace harness {

/// A club's documents in a database of the server's version before rankings were kept apart: the tables `documents`
/// and `numbers` alone. Each install has a player record in its first slot, of `recordNumbers` numbers, and a
/// registry entry. Its results come in pairs of one trial and nearly one time: every seventh install's player has
/// renamed since, and sailed the second of each pair under the new name; every tenth has a second player, who sailed
/// it; the rest sailed both.
struct PreviousVersion {
    int installs = 20'000;
    int results = 300'000;
    int trials = 20;
    int recordNumbers = 150;

    /// Makes them, in statements that each stay within the server's statement limit, on a database that the server's
    /// own opener has made: its newer tables go.
    void Fill(services::SqlConnection& db) const;

    /// The ids of the trial's first results, each player once, as a ranking ought to list them.
    std::vector<std::string> Ranking(int trial, int limit) const;
    /// The trial that a result is of, from 1.
    int TrialOf(int result) const;
    static std::string InstallId(int install);
};

}  // namespace harness
