#include "server/Registry.h"

#include "engine/core/Text.h"

namespace server {

bool GivesNameTo(services::DocumentStore& store, std::string_view name, std::string_view installId) {
    // The registry has no entry for an empty name, and an entry without an author is nobody's.
    if (name.empty() || installId.empty()) return false;
    const services::Snapshot entry = store.Get({"UserNames", engine::UpperCaseName(name)});
    return entry.exists && entry.author == installId;
}

}  // namespace server
