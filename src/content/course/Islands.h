#pragma once

#include "game/Prelude.h"

namespace content {

/// A round island: a sandbank, with a wooded hill on it when the race wants it tall.
Template RoundIslandTemplate();
/// A wooded ridge that lies north and south.
Template LongIslandTemplate();

}  // namespace content
