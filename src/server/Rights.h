#pragma once

#include <optional>
#include <string>

#include "services/documents/DocumentStore.h"

namespace server {

/// Who is asking, once that has been proved.
struct Caller {
    std::string installId;
    bool administrator = false;
};

bool MayRead(const Caller& caller, const services::Path& document);
bool MayQuery(const Caller& caller, const services::Path& collection);

/// The terms on which the caller may write that document; none when it may not.
std::optional<services::WriteGuard> WriteTerms(const Caller& caller, const services::Path& document);

}  // namespace server
