#include "server/Registry.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Text.h"
#include "server/LookAlike.h"
#include "services/Names.h"

namespace server {

services::Status CheckNewNameEntry(services::DocumentStore& store, const services::Path& entry) {
    const services::Snapshot stored = store.Get(entry);
    if (!stored.Missing()) return stored;
    const std::string name = engine::ReplaceAll(entry.Id(), services::SafeId("/"), "/");
    if (!name.empty() && services::TidyName(name, services::maxNameLength) == name &&
        services::UpperCaseName(name) == name && ShowsPlainly(name)) {
        return {};
    }
    return {services::Outcome::Denied,
            fmt::format("a display name holds at most {} characters on one line, in upper case, with nothing hidden "
                        "and no stacked marks",
                        services::maxNameLength)};
}

services::Snapshot NameEntryOf(services::DocumentStore& store, std::string_view name) {
    if (name.empty()) return {};
    return store.Get(services::NameEntry(name));
}

bool GivesNameTo(services::DocumentStore& store, std::string_view name, std::string_view installId) {
    const services::Snapshot entry = NameEntryOf(store, name);
    return entry.exists && !installId.empty() && entry.author == installId;
}

services::Path PlayerRecordOf(std::string_view slot, std::string_view installId) {
    return {"UsersFl", std::string(slot) + "_" + std::string(installId)};
}

Standing StandingOf(services::DocumentStore& store, std::string_view installId) {
    for (const char* slot : deviceSlots) {
        const services::Snapshot record = store.Get(PlayerRecordOf(slot, installId));
        if (!record.Ok()) return {record};
        const std::string* status = record.fields.At("usr_Status").IfText();
        if (status && *status != goodStatus) return {{}, *status};
    }
    return {};
}

services::Status ReadInstallPlayers(services::DocumentStore& store, std::string_view installId,
                                    InstallPlayers& players) {
    for (std::size_t slot = 0; slot < std::size(deviceSlots); ++slot) {
        const services::Snapshot record = store.Get(PlayerRecordOf(deviceSlots[slot], installId));
        if (!record.Ok()) return record;
        if (const std::string* name = record.fields.At("usr_Display").IfText()) players.names[slot] = *name;
        if (const std::string* saved = record.fields.At("prevUsr_DisplayNames").IfText()) {
            for (const std::string_view each : engine::Split(*saved, ',')) players.saved[slot].emplace_back(each);
        }
    }
    return {};
}

namespace {

/// The name in the id "<collection's last step>_<name>_<digits>", in its safe form; empty in an id of another form.
std::string NameInId(const services::Path& document) {
    const std::string start = document.Parent().Id() + "_";
    const std::string id = document.Id();
    const std::size_t last = id.rfind('_');
    if (!id.starts_with(start) || last == std::string::npos || last < start.size() || last + 1 == id.size()) return {};
    if (!std::all_of(id.begin() + static_cast<std::ptrdiff_t>(last + 1), id.end(),
                     [](char c) { return c >= '0' && c <= '9'; })) {
        return {};
    }
    return id.substr(start.size(), last - start.size());
}

}  // namespace

std::string RankingKeyOf(const InstallPlayers& players, std::string_view installId, const services::Path& document) {
    const std::string name = NameInId(document);
    const auto slotOf = [&]() -> std::size_t {
        if (name.empty()) return 0;
        for (std::size_t slot = 0; slot < players.names.size(); ++slot) {
            if (services::SafeId(players.names[slot]) == name) return slot;
        }
        for (std::size_t slot = 0; slot < players.saved.size(); ++slot) {
            const auto& saved = players.saved[slot];
            if (std::any_of(saved.begin(), saved.end(),
                            [&](const std::string& each) { return services::SafeId(each) == name; })) {
                return slot;
            }
        }
        return 0;
    };
    return PlayerRecordOf(deviceSlots[slotOf()], installId).Id();
}

services::Status RankingKeyOf(services::DocumentStore& store, std::string_view installId,
                              const services::Path& document, std::string& key) {
    InstallPlayers players;
    if (services::Status status = ReadInstallPlayers(store, installId, players); !status.Ok()) return status;
    key = RankingKeyOf(players, installId, document);
    return {};
}

}  // namespace server
