#pragma once

#include "content/harbour/Harbour.h"

namespace content {

/// Everything that the lessons use, with the aids of single lessons hidden. Fills in their handles in `harbour`.
void BuildTrainingArea(Harbour& harbour);

}  // namespace content
