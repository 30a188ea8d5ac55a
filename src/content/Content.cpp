#include "content/Content.h"

#include "game/Prelude.h"

namespace content {

void RegisterContent() {}

}  // namespace content
