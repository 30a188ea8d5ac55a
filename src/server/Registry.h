#pragma once

#include <string>
#include <string_view>

#include "services/documents/DocumentStore.h"

namespace server {

/// The name registry's entry for a display name. Its author is the install that holds the name.
services::Snapshot NameEntryOf(services::DocumentStore& store, std::string_view name);

/// Whether the registry takes a new entry: its id is a name as a game's own name check gives it, tidied as typed names
/// are, shown plainly and in upper case, in the safe id form. Entries stored before stay as they are.
services::Status CheckNewNameEntry(services::DocumentStore& store, const services::Path& entry);
/// The same for a name that no entry holds yet.
services::Status CheckNewName(std::string_view name);

/// Whether the registry gives that display name, in any letter case, to that install. An install may hold several.
bool GivesNameTo(services::DocumentStore& store, std::string_view name, std::string_view installId);

/// The player record of each of an install's device slots, which are "1", "2" and "3".
services::Path PlayerRecordOf(std::string_view slot, std::string_view installId);

constexpr const char* deviceSlots[] = {"1", "2", "3"};
constexpr std::string_view goodStatus = "good";

/// What an install's players may do.
struct Standing : services::Status {
    /// The first status other than "good" that the records of the install's slots hold, so that a ban of one holds
    /// for all; empty when there is none.
    std::string ban = {};
};

Standing StandingOf(services::DocumentStore& store, std::string_view installId);

}  // namespace server
