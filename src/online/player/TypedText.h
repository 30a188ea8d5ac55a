#pragma once

#include "services/Names.h"

namespace Kestrane::sail {

/// The game and the server tidy and fold names alike.
using services::TidyName;
using services::UpperCaseName;

}  // namespace Kestrane::sail
