/*
 * Looks up three marker children once on waking and later switches them by name; a name that fits
 * none of them changes nothing.
 */
#include "sailing/course/FindAReference.h"

namespace Kestrane::sail {

void FindAReference::Awake() {
    Location = Object().FindChild("Location");
    SelectedObj = Object().FindChild("SelectedObj");
    PatchGraphic = Object().FindChild("PatchGraphic");
}

void FindAReference::GoSetActive(std::string_view goName, bool goActive) {
    for (const auto& marker : {Location, SelectedObj, PatchGraphic}) {
        if (marker && marker->Name() == goName) marker->SetActive(goActive);
    }
}

}  // namespace Kestrane::sail
