#pragma once

#include "engine/core/TempFolder.h"

namespace support {
using engine::TempFolder;
}
