#pragma once

#include "services/Value.h"

namespace harness {

/// The path of a run of the shipped trial 1 as a game records it, one sample a second: straight from its start to its
/// finish in `seconds`, and held there. A server takes a result with it as one that a boat could sail, from about 10 s.
services::Table TrialOnePath(float seconds);

}  // namespace harness
