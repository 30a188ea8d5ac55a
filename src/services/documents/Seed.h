#pragma once

#include <filesystem>

#include "services/documents/SqlStore.h"

namespace services {

/// Adds the starting documents that `store` lacks, and never touches one that it has. The file
/// `folder`/COLLECTION/ID.json holds the fields of the document COLLECTION/ID, and sub-collections nest as folders.
/// A bad file does not keep the others out; the result names the first.
Status Seed(SqlStore& store, const std::filesystem::path& folder);

}  // namespace services
