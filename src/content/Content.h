#pragma once

namespace content {

/// Registers every scene and every named template with the running engine.
void RegisterContent();

}  // namespace content
