#pragma once

#include <string>
#include <string_view>

#include "services/documents/DocumentTypes.h"

/// Where the time trials live in the document database.
namespace Kestrane::sail::trialdocs {

inline services::Path Catalogue() {
    return {"TTSum", "TTSelection"};
}

inline services::Path DeveloperList() {
    return {"TTSum", "TTDev"};
}

inline services::Path Trial(std::string_view trialId) {
    return {"TTIdent", trialId};
}

/// The id of a trial's reference path in slot 1, 2 or 3.
inline std::string PathId(std::string_view trialId, int slot) {
    return std::string(trialId) + "_" + std::to_string(slot);
}

inline services::Path ReferencePath(std::string_view pathId) {
    return {"TTPaths", pathId};
}

/// The collection of a trial's results.
inline services::Path Results(std::string_view trialId) {
    return {"TTResultsFl", "AllResultsFl", trialId};
}

}  // namespace Kestrane::sail::trialdocs
