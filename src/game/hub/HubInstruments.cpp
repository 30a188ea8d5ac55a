// The five dials. Roses and pointers turn anticlockwise for positive angles, so that the bow is always up.

#include "engine/ui/Image.h"
#include "game/WidgetAccess.h"
#include "game/hub/GameManager.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/funcAngVec.h"

namespace Kestrane::sail {

namespace {

using engine::TruncateToInt;

void Turn(const ObjectHandle& part, float degrees) {
    if (part) part->SetLocalEuler({0, 0, degrees});
}

// Drops the fraction without rounding, so 359.9 shows as 359 and does not become 360.
void ShowWhole(const Handle<ui::Label>& label, float value) {
    SetText(label, NumberText(TruncateToInt(value)));
}

// Cuts after the first decimal: 7.89 becomes 78 and then 7.8.
void ShowTenths(const Handle<ui::Label>& label, float value) {
    SetText(label, NumberText(static_cast<float>(TruncateToInt(value * 10)) / 10));
}

/// Warns as the bow comes too close to the wind.
Color ApparentWindColour(float offTheBow) {
    // The side does not matter: 9 degrees on either bow is red, 12 is yellow, and 15 is already
    // white.
    if (std::abs(offTheBow) < 10) return {1, 0, 0, 1};
    if (std::abs(offTheBow) < 15) return {1, 235 / 255.0f, 4 / 255.0f, 1};
    return engine::colors::white;
}

}  // namespace

void GameManager::CalcInstruments() {
    const MyBoatCalcs* boat = MyBoat();
    // With no boat the dials keep their last reading.
    if (!boat) return;
    const float heading = boat->boatHeadingWorld;

    Turn(trueWindRose, heading);
    // Heading 90 with the wind from 45 turns the pointer 45 anticlockwise, to the left of the bow.
    Turn(trueWindPointer, heading - boat->windDirectionG);
    ShowWhole(trueWindAngle, boat->windDirectionG);
    ShowTenths(trueWindStrength, boat->windSpeedG);

    // Already measured from the bow, so only the sign is turned and the heading is left out.
    Turn(appWindPointer, -boat->windAppDirectionLocal);
    ShowWhole(appWindAngle, boat->windAppDirectionLocalPlusMinus);
    ShowTenths(appWindStrength, boat->windSpeedApp);
    if (appWindBackground) appWindBackground->SetColor(ApparentWindColour(boat->windAppDirectionLocalPlusMinus));

    const float drift = funcAngVec::DirectionOf(boat->v_boatMoveL);
    // A drift of 10 to the right gives 350, which is 10 clockwise.
    Turn(STWPointer, 360 - drift);
    ShowWhole(STWAngle, funcAngVec::AnglePlusMinusFrom360(drift));
    ShowTenths(STWSpeed, funcAngVec::ValueFromV2(boat->boatSpeedS, boat->boatSpeedF));

    const float track = funcAngVec::DirectionOf(boat->v_boatMoveG);
    Turn(SOGRose, heading);
    Turn(SOGPointer, heading - track);
    // The difference is wrapped before its sign is turned. Heading 350 and track 10 differ by 340,
    // which wraps to -20 and shows as 20.
    ShowWhole(SOGAngle, -funcAngVec::ChangeWithinPlusMinus180(heading - track));
    ShowTenths(SOGSpeed, funcAngVec::ValueFromV2(boat->v_boatMoveG.x, boat->v_boatMoveG.z));

    Turn(rudRose, heading);
    // The pointer rests at 180, pointing aft; a rudder angle of 10 puts it at 170.
    Turn(rudPointer, 180 - boat->myRudderAngle);
    ShowWhole(boatHeading, heading);
    ShowWhole(rudAngle, std::abs(boat->myRudderAngle));
    // Within 2 degrees of centre neither wedge shows, so small movements do not make them flicker.
    SetActive(rudWedgePort, boat->myRudderAngle > 2);
    SetActive(rudWedgeStar, boat->myRudderAngle < -2);
}

}  // namespace Kestrane::sail
