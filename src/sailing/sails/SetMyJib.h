#pragma once

#include "game/Prelude.h"
#include "sailing/boat/BoatType.h"
#include "sailing/sails/JibShape.h"

namespace Kestrane::sail {

class BoatManager;

/// The own boat's jib: two sheets swing it out, and the angle at which the wind meets its luff decides its state,
/// its force and its shape.
class SetMyJib : public Component, public JibShape {
public:
    /// Positive states belong to a jib set to starboard. The size says how hard the wind presses on it.
    enum class JibState {
        PortSideBacked = -5,
        PortSideOverSheet,
        PortSideNormal,
        PortSideLuffing,
        PortSideFlapping,
        Flapping,
        StarSideFlapping,
        S_tarSideLuffing,
        S_tarSideNormal,
        S_tarSideOverSheet,
        S_tarSideBacked,
    };

    static constexpr float sheetMin = 0.3f;
    static constexpr float sheetMax = 0.98f;

    // Set by the boat template
    ObjectHandle myAround;
    ObjectHandle myOnBoard;
    Curve jibFlapCurve;
    Handle<ui::Label> testText2;

    bool IsMineInstance = false;
    bool autoJib = true;
    float jSheetStar = 0.8f;  ///< Higher is tighter, and the tighter sheet works.
    float jSheetPort = 0.3f;

    JibState jibIs = JibState::Flapping;
    float jibAngle = 0;  ///< From the centreline, negative to port.
    bool jibOnPortSide = true;
    float jibSailForce = 0;     ///< A factor, 0..1.
    float jibSailForceAng = 0;  ///< From the bow, 0..360.

    void Awake() override;
    void FixedUpdate() override;

    void SetBoatTypeParts();
    void SetBoatTypeValues(BoatType boatType);
    void SetAutoJib(bool setAutoJib) { autoJib = setAutoJib; }
    /// The tick, with the apparent wind: its direction from the bow, 0..360, and its speed.
    void Every01(float wind_Direction, float windSpeed);
    void JibPortJoystickMoved(float moveX, float moveY);
    void JibStarJoystickMoved(float moveX, float moveY);
    /// Writes a summary for developers into `testText2`.
    void ReportText() const;

private:
    bool Runs() const;
    bool IsFlapping() const;
    void HaulSheet(float& sheet, float amount) const;
    void ChooseWorkingSheet();
    void ChooseSide();
    void UpdateBones();
    float ReadLuffBone(int i);
    void JudgeFlow(float pressure);
    void SetForceDirection();
    void SetJibAngle();
    void AutoAdjust();
    void UpdateOnlineRegular() const;

    Handle<BoatManager> manager_;

    float myJibSensitivity = 0.1f;
    float luffAngleFudge = 10;
    float jDepthMaxAdjBase = 0.5f;
    float jDepthMaxAdjSheet = 1.3f;

    float sheetActiveValue = 0.8f;
    float jibSideAngle = 0;  ///< The swing towards the working sheet.
    float jibSheetAngleMax = 0;
    float jibSheetAngle = 0;  ///< What easing that sheet adds.
    float windDirectionPM = 0;
    float windToJibAngle = 0;
    float boneAngleDiffTest = 0;
    float flapSpeed = 0.1f;
    float flapTiming = 0;  ///< The phase of the flapping wave, 0..1.
};

}  // namespace Kestrane::sail
