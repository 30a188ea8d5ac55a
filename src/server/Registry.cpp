#include "server/Registry.h"

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "services/Names.h"

namespace server {

services::Status CheckNewNameEntry(services::DocumentStore& store, const services::Path& entry) {
    services::Snapshot stored = store.Get(entry);
    if (!stored.Missing()) return stored;
    return CheckNewName(engine::ReplaceAll(entry.Id(), services::SafeId("/"), "/"));
}

services::Status CheckNewName(std::string_view name) {
    // What the game's own name check refuses, the registry refuses for the same reason.
    const services::NameFault fault = services::CheckName(name);
    if (fault == services::NameFault::Undefined) return {services::Outcome::Denied, services::ReasonFor(fault)};
    if (fault == services::NameFault::None && services::UpperCaseName(name) == name) return {};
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

}  // namespace server
