#include "server/Rights.h"

#include <algorithm>

namespace server {
namespace {

using services::Path;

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

struct Rule {
    /// "*" stands for any one step.
    std::string_view documents;
    Access read;
    Access write;
    /// Set when the document is made; after that only the administrator changes it.
    const char* keptField = "";
};

/// What a player may do. Everything else is for the administrator.
constexpr Rule rules[] = {
    {"UsersFl/*", Access::OwnSlot, Access::OwnSlot, "usr_Status"},
    {"users/*", Access::OwnName, Access::None},
    {"UserNames/*", Access::Everyone, Access::Author},
    {"ChatRecords/*", Access::None, Access::Author},
    {"NewsVer/*", Access::Everyone, Access::None},
    {"TTSum/TTSelection", Access::Everyone, Access::None},
    {"TTIdent/*", Access::Everyone, Access::None},
    {"TTPaths/*", Access::Everyone, Access::None},
    {"TTResultsFl/AllResultsFl/*/*", Access::Everyone, Access::Author},
};

constexpr const char* deviceSlots[] = {"1", "2", "3"};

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

bool Grants(Access access, const Caller& caller, const Path& document) {
    // An install id holds no "_", so no other install's id can end like this.
    const std::string ownEnding = "_" + caller.installId;
    switch (access) {
        case Access::None: return false;
        case Access::Everyone:
        case Access::Author: return true;
        case Access::OwnName: return document.Id().ends_with(ownEnding);
        case Access::OwnSlot:
            return std::any_of(std::begin(deviceSlots), std::end(deviceSlots),
                               [&](const char* slot) { return document.Id() == slot + ownEnding; });
    }
    return false;
}

}  // namespace

bool MayRead(const Caller& caller, const Path& document) {
    return caller.administrator || Grants(RuleFor(document).read, caller, document);
}

bool MayQuery(const Caller& caller, const Path& collection) {
    return caller.administrator || RuleFor(collection.Child("*")).read == Access::Everyone;
}

std::optional<services::WriteGuard> WriteTerms(const Caller& caller, const Path& document) {
    if (caller.administrator) return services::WriteGuard{caller.installId};
    const Rule rule = RuleFor(document);
    if (!Grants(rule.write, caller, document)) return std::nullopt;
    return services::WriteGuard{caller.installId, rule.write == Access::Author, rule.keptField};
}

}  // namespace server
