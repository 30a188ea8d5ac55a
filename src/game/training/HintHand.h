#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// An animated hand that shows where to tap or what to drag. It loops while its object is shown: it approaches, taps
/// (a circle grows), makes the sideways moves of its kind, and pauses.
class HintHand : public Component {
public:
    ObjectHandle pointerPoint;  // the hand
    ObjectHandle circlePoint;
    float distanceMoveBack = 1;   // length of the approach
    float distanceMoveSide = 10;  // length of a sideways move
    // Seconds of each phase.
    float timerForwardMax = 0.6f;
    float timerTapMax = 0.3f;
    float timerSideMax = 1;
    float timerPauseEndMax = 1;
    bool firstMoveDown = true;
    bool firstMoveRight = true;
    bool secondMoveRight = true;

    void Start() override;

protected:
    /// How far the loop has come.
    struct Progress {
        float approach = 0;  // 0 to 1
        float side = 0;      // sideways moves made so far, with the fraction of the current one
    };

    /// Moves the loop on by one frame and draws the circle.
    Progress Advance(int sideMoves);
    /// Offsets, signed by the direction settings, for a fraction of the approach and of a sideways move.
    float BackOffset(float fraction) const;
    float SideOffset(float fraction) const;
    void Place(Vec3 handOffset, Vec3 circleOffset);

private:
    float loopTime_ = 0;
    float circleStartScale_ = 1;
    Vec3 handPointStart_{};
    Vec3 circleSpotStart_{};
};

}  // namespace Kestrane::sail
