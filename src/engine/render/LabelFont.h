#pragma once

#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/ui/Font.h"

/// The lettering of world labels: printable ASCII, on one sheet that is drawn at any size.
namespace engine::labelFont {

ui::Coverage MakeSheet();

/// In multiples of the text's size.
float Width(std::string_view text);

/// Adds one line, centred on `square`, whose side is the text's size. Other characters are left out.
void Write(Geometry& geometry, std::string_view text, const Panel& square, Color color);

}  // namespace engine::labelFont
