/*
 * Finds the sailor's parts in the boat model, then shows, turns or scales them on request.
 * SetBoatTypeParts needs myOnBoard and fills the handles that the other methods work on, so it
 * comes first.
 */
#include "sailing/aids/SailorControls.h"

#include "sailing/boat/ModelParts.h"

namespace Kestrane::sail {

void SailorControls::SetBoatTypeParts() {
    goSailor = FindPart(ModelIn(myOnBoard), "Sailor");
    // The arm and both figures are looked up inside the sailor's own model, so goSailor must be
    // found before them.
    const ObjectHandle figure = ModelIn(goSailor);
    goSailorsArm = FindPart(figure, "Arrow");
    goFemale = FindPart(figure, "Sailor_female");
    goMale = FindPart(figure, "Sailor_male");
    showFemale(true);
    showSailorsArm(false);
}

void SailorControls::showFemale(bool female) {
    SetActive(goFemale, female);
    SetActive(goMale, !female);
}

void SailorControls::showSailorsArm(bool showArm) {
    SetActive(goSailorsArm, showArm);
}

void SailorControls::rotateSailor(float sailorAngle) {
    TurnPart(goSailor, sailorAngle);
}

void SailorControls::scaleSailor(float sailorScale) {
    if (goSailor) goSailor->SetLocalScale(Vec3{sailorScale});
}

void SailorControls::resetSailor() {
    showSailorsArm(false);
    rotateSailor(0);
    scaleSailor(1);
}

}  // namespace Kestrane::sail
