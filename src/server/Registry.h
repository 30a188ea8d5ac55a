#pragma once

#include <string_view>

#include "services/documents/DocumentStore.h"

namespace server {

/// Whether the name registry gives `name`, in any letter case, to that install: its entry is there, and that install
/// made it. False also when the store cannot tell.
bool GivesNameTo(services::DocumentStore& store, std::string_view name, std::string_view installId);

}  // namespace server
