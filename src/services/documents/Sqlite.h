#pragma once

#include <filesystem>

#include "services/documents/SqlStore.h"

namespace services {

/// Keeps a `SqlStore` in a SQLite file, which is created, with its folder, on first use.
SqlStore::Opener SqliteFile(std::filesystem::path file);

}  // namespace services
