#pragma once

#include <string_view>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Finds the editor's markers among the children of a time-trial object. Any of them may be missing.
class FindAReference : public Component {
public:
    ObjectHandle Location;
    ObjectHandle SelectedObj;
    ObjectHandle PatchGraphic;

    void Awake() override;

    /// Shows or hides the marker of that name.
    void GoSetActive(std::string_view goName, bool goActive);
};

}  // namespace Kestrane::sail
