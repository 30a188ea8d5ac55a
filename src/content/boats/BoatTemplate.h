#pragma once

namespace content {

inline constexpr const char* boatTemplateName = "Boat";

/// Registers the networked boat: every component of a boat, and the two empty containers for its type's models.
void RegisterBoatTemplate();

}  // namespace content
