#pragma once

#include <string>

#include "services/documents/SqlStore.h"

namespace server {

/// Keeps a `SqlStore` in the PostgreSQL database at `url` ("postgres://user:password@host/name"), which any number of
/// servers may share.
services::SqlStore::Opener PostgresDatabase(std::string url);

}  // namespace server
