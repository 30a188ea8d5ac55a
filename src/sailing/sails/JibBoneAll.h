#pragma once

#include "game/Prelude.h"
#include "sailing/sails/JibShape.h"

namespace Kestrane::sail {

/// The tuning rig of the development scene: shapes a jib from sliders instead of from a boat.
class JibBoneAll : public Component, public JibShape {
public:
    Handle<ui::Slider> sliTension, sliDepthMax, sliDepthPos, sliJibCarForward, sliSheetStar, sliSheetPort;
    Handle<ui::Slider> windDirection;
    Handle<ui::Label> txTension, txDepthMax, txDepthPos, txJibCarForward, txSheetStar, txSheetPort;
    ObjectHandle ArrowWind;
    ObjectHandle cubeWind;

    bool jibSelfTacking = true;
    float maxJibLength = 1;
    float jibAngleRateChange = 1;  ///< Degrees a frame.
    float flapSpeed = 1;

    void Start() override;
    void Update() override;

private:
    void ShowSettings() const;
    void WorkSheets();
    void SwingSail();
    void ShapeBones();
    void LetBoneBlow(int i) const;
    float AngleToWind(const GameObject& object) const;

    float sheetActiveValue = 0.8f;
    float jibSideAngle = 0;
    float jibSheetAngle = 0;
};

}  // namespace Kestrane::sail
