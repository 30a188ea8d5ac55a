#pragma once

namespace content {

/// The jib's tuning rig and the small test components, on open water. Opened with `--scene`.
void BuildDevelopmentScene();

}  // namespace content
