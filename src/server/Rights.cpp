#include "server/Rights.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "server/Registry.h"

namespace server {
namespace {

using services::Keep;
using services::Outcome;
using services::Path;
using services::Status;

enum class Access : std::uint8_t {
    None,
    Everyone,
    /// The id is a device slot, "_" and the caller's install id.
    OwnSlot,
    /// The id is any name, "_" and the caller's install id.
    OwnName,
    /// Anyone adds a document, and only its author changes it.
    Author,
};

/// What a player's write must hold, besides what its access allows.
enum class Claim : std::uint8_t {
    None,
    /// A new name is one that a game's own name check gives.
    NameEntry,
    /// A player record's "usr_Display" is a name that the registry gives to the writer, or the one it holds.
    PlayerRecord,
    /// A result is the writer's: under a name that the registry gives them, in the id <trial>_<name>_<Unix seconds>,
    /// of a trial on this server, with a "Secs_Fl" in which a boat could sail its course, and the path that it
    /// sailed: from the start to a finish, no faster than the boat goes.
    Result,
    /// A chat line is the writer's: under a name that the registry gives them, from one of their own slots, in an id
    /// that begins with <name>_.
    ChatLine,
};

struct KeptField {
    std::string_view name;
    Keep keep;
};

struct Rule {
    /// "*" stands for any one step.
    std::string_view documents;
    Access read;
    Access write;
    Claim claim = Claim::None;
    /// Set when the document is made; after that a player's write does not take them away.
    std::span<const KeptField> kept = {};
    /// A field that only the administrator reads, such as the name of a friends room, which lets anyone in.
    std::string_view hidden = {};
    /// Each slot reads the install's standing, so that a ban of one holds for all.
    bool installStanding = false;
    /// A number field by which each author's documents are ranked once: a player's ascending query by it takes only
    /// each author's first, so that one player's many documents, under any of their names, cannot crowd out the
    /// others'.
    std::string_view rankedBy = {};
};

/// The administrator sets the status. The word filter's marks only grow.
constexpr KeptField playerRecordKept[] = {
    {"usr_Status", Keep::Stored},
    {"BadWordsDet", Keep::Rising},
    {"BadWords", Keep::Growing},
};

/// What a player may do. Everything else is for the administrator.
constexpr Rule rules[] = {
    {"UsersFl/*", Access::OwnSlot, Access::OwnSlot, Claim::PlayerRecord, playerRecordKept, {}, true},
    {"users/*", Access::OwnName, Access::None},
    {"UserNames/*", Access::Everyone, Access::Author, Claim::NameEntry},
    {"ChatRecords/*", Access::None, Access::Author, Claim::ChatLine},
    {"NewsVer/*", Access::Everyone, Access::None},
    {"TTSum/TTSelection", Access::Everyone, Access::None},
    {"TTIdent/*", Access::Everyone, Access::None},
    {"TTPaths/*", Access::Everyone, Access::None},
    {"TTResultsFl/AllResultsFl/*/*",
     Access::Everyone,
     Access::Author,
     Claim::Result,
     {},
     "Room_name",
     false,
     "Secs_Fl"},
};

Rule RuleFor(const Path& document) {
    const auto fits = [](const std::string& pattern, const std::string& step) {
        return pattern == "*" || pattern == step;
    };
    for (const Rule& rule : rules) {
        const Path pattern = Path::Parse(rule.documents);
        const auto& steps = document.Steps();
        if (std::equal(pattern.Steps().begin(), pattern.Steps().end(), steps.begin(), steps.end(), fits)) return rule;
    }
    return {{}, Access::None, Access::None};
}

bool IsOwnSlot(const Caller& caller, const std::string& id) {
    return std::any_of(std::begin(deviceSlots), std::end(deviceSlots),
                       [&](const char* slot) { return id == PlayerRecordOf(slot, caller.installId).Id(); });
}

bool Grants(Access access, const Caller& caller, const Path& document) {
    switch (access) {
        case Access::None: return false;
        case Access::Everyone:
        case Access::Author: return true;
        // An install id holds no "_", so no other install's id can end like this.
        case Access::OwnName: return document.Id().ends_with("_" + caller.installId);
        case Access::OwnSlot: return IsOwnSlot(caller, document.Id());
    }
    return false;
}

Status Refused(const char* why) {
    return {Outcome::Denied, why};
}

/// Whether the registry gives the name to the caller, which a failed read leaves unknown.
Status CheckName(const Caller& caller, const std::string* name, services::DocumentStore& store) {
    if (!name) return Refused("the document does not say who wrote it");
    const services::Snapshot entry = NameEntryOf(store, *name);
    if (!entry.Ok()) return entry;
    if (!entry.exists || entry.author != caller.installId) return Refused("that display name is not this install's");
    return {};
}

Status CheckPlayerRecord(const Caller& caller, const services::WriteRequest& request, services::DocumentStore& store) {
    if (!request.fields.Has("usr_Display")) return {};
    const services::Snapshot stored = store.Get(request.document);
    if (!stored.Ok()) return stored;
    // A record keeps the name that it holds, also one from before names were tied to installs.
    if (stored.fields.At("usr_Display") == request.fields.At("usr_Display")) return {};
    return CheckName(caller, request.fields.At("usr_Display").IfText(), store);
}

Status CheckResult(const Caller& caller, const services::WriteRequest& request, services::DocumentStore& store,
                   course::LeastTimes& leastTimes) {
    const std::string* name = request.fields.At("usr_Display").IfText();
    if (Status status = CheckName(caller, name, store); !status.Ok()) return status;
    const std::optional<float> seconds = request.fields.At("Secs_Fl").As<float>();
    if (!seconds || *seconds <= 0) return {Outcome::Invalid, "a result's time is a number of seconds above 0"};

    const auto& steps = request.document.Steps();
    course::Course trial;
    if (Status status = leastTimes.Of(store, steps[2], trial); !status.Ok()) return status;
    if (*seconds < trial.leastSeconds) {
        return {Outcome::Invalid, fmt::format("a result's time is at least {:.1f} s, in which the fastest boat of "
                                              "this trial's type would sail its course",
                                              trial.leastSeconds)};
    }
    if (std::string fault = course::PathFault(trial, request.fields, *seconds); !fault.empty()) {
        return {Outcome::Invalid, std::move(fault)};
    }

    // Only its writer can make an id that holds their name, so nobody can take one ahead of them.
    const std::string start = steps[2] + "_" + services::SafeId(*name) + "_";
    const std::string& id = steps[3];
    const bool wellFormed = id.size() > start.size() && id.starts_with(start) &&
                            std::all_of(id.begin() + static_cast<std::ptrdiff_t>(start.size()), id.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
    return wellFormed ? Status{} : Refused("a result's id is its trial, its writer's name and the time in seconds");
}

Status CheckChatLine(const Caller& caller, const services::WriteRequest& request, services::DocumentStore& store) {
    const std::string* name = request.fields.At("usr_Display").IfText();
    if (Status status = CheckName(caller, name, store); !status.Ok()) return status;
    const std::string* record = request.fields.At("usr_Unique").IfText();
    if (!record || !IsOwnSlot(caller, *record)) return Refused("a chat record names another install's player");
    if (!request.document.Id().starts_with(services::SafeId(*name) + "_")) {
        return Refused("a chat record's id begins with its writer's name");
    }
    return {};
}

}  // namespace

bool MayRead(const Caller& caller, const Path& document) {
    return caller.administrator || Grants(RuleFor(document).read, caller, document);
}

bool MayQuery(const Caller& caller, const Path& collection) {
    return caller.administrator || RuleFor(collection.Child("*")).read == Access::Everyone;
}

void QueryTerms(const Caller& caller, services::Query& query) {
    const Rule rule = RuleFor(query.collection.Child("*"));
    if (!caller.administrator && !query.descending && !rule.rankedBy.empty() && query.orderBy == rule.rankedBy) {
        query.oneEach = true;
    }
}

std::optional<services::WriteGuard> WriteTerms(const Caller& caller, const Path& document) {
    const Rule rule = RuleFor(document);
    if (caller.administrator)
        return services::WriteGuard{.author = caller.installId, .rankedBy = std::string(rule.rankedBy)};
    if (!Grants(rule.write, caller, document)) return std::nullopt;
    services::WriteGuard guard{caller.installId, rule.write == Access::Author};
    guard.rankedBy = rule.rankedBy;
    for (const KeptField& kept : rule.kept) guard.keptFields.push_back({std::string(kept.name), kept.keep});
    return guard;
}

Status CheckWrite(const Caller& caller, const services::WriteRequest& request, services::DocumentStore& store,
                  course::LeastTimes& leastTimes) {
    if (caller.administrator) return {};
    switch (RuleFor(request.document).claim) {
        case Claim::None: break;
        case Claim::NameEntry: return CheckNewNameEntry(store, request.document);
        case Claim::PlayerRecord: return CheckPlayerRecord(caller, request, store);
        case Claim::Result: return CheckResult(caller, request, store, leastTimes);
        case Claim::ChatLine: return CheckChatLine(caller, request, store);
    }
    return {};
}

Status PrepareRankings(services::SqlStore& store) {
    for (const Rule& rule : rules) {
        if (rule.rankedBy.empty()) continue;
        const std::string_view documents = rule.documents;
        const Status status = store.OpenBests(documents.substr(0, documents.find('*')), std::string(rule.rankedBy));
        if (!status.Ok()) return status;
    }
    return {};
}

Status ShowTo(const Caller& caller, const Path& document, services::Table& fields, services::DocumentStore& store) {
    if (caller.administrator) return {};
    const Rule rule = RuleFor(document);
    if (!rule.hidden.empty()) fields.Erase(rule.hidden);
    if (!rule.installStanding) return {};
    const Standing standing = StandingOf(store, caller.installId);
    if (standing.Ok() && !standing.ban.empty()) fields["usr_Status"] = standing.ban;
    return standing;
}

}  // namespace server
