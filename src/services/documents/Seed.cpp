/*
 * Fills a store from a folder of JSON files. It first walks the whole folder and decodes each file
 * into a create-only write, then hands all the writes to the store together, and returns the first
 * fault of either stage.
 */
#include "services/documents/Seed.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "services/documents/DocumentJson.h"

namespace services {

namespace fs = std::filesystem;

Status Seed(SqlStore& store, const fs::path& folder) {
    Status firstFault;
    // Keeps only the first fault. `AlreadyExists` is none, since a folder may be seeded into a
    // store that already has its documents.
    const auto note = [&](const std::string& where, const Status& status) {
        if (status.Ok() || status.outcome == Outcome::AlreadyExists || !firstFault.Ok()) return;
        firstFault = {status.outcome, fmt::format("{}: {}", where, status.reason)};
    };

    std::vector<WriteRequest> requests;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& file = entry->path();
        if (file.extension() != ".json") continue;
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();

        // Only the last extension goes, so "a.b.json" gives the id "a.b". `generic_string` joins
        // with "/" on Windows too, as `Parse` expects.
        const Path document = Path::Parse(file.lexically_relative(folder).replace_extension().generic_string());
        Table fields;
        const Status decoded = json::Decode(text.str(), fields);
        note(file.string(), decoded);
        if (decoded.Ok()) requests.push_back({WriteMode::Create, document, std::move(fields)});
    }
    // An error ends the walk, but what was read before it is still written.
    if (error) note(folder.string(), {Outcome::Invalid, error.message()});

    const std::vector<Status> statuses = store.WriteAll(requests);
    for (std::size_t i = 0; i < requests.size(); ++i) note(requests[i].document.ToText(), statuses[i]);
    return firstFault;
}

}  // namespace services
