/*
 * Times the loop of a hint hand and turns its progress into positions. A derived class calls
 * `Advance` once a frame, scales the result with `BackOffset` and `SideOffset`, and passes it to
 * `Place`.
 */
#include "game/training/HintHand.h"

namespace Kestrane::sail {

void HintHand::Start() {
    circleStartScale_ = circlePoint->LocalScale().y;
    circleSpotStart_ = circlePoint->LocalPosition();
    handPointStart_ = pointerPoint->LocalPosition();
}

HintHand::Progress HintHand::Advance(int sideMoves) {
    constexpr float circleGrowth = 3;  // times its start scale, on top of it
    const float tapEnd = timerForwardMax + timerTapMax;
    // With the default times the tap ends at 0.9 s. One sideways move then ends at 1.9 s and four
    // at 4.9 s, and the loop restarts a second later.
    const float sideEnd = tapEnd + static_cast<float>(sideMoves) * timerSideMax;
    loopTime_ += Time::Delta();
    if (loopTime_ > sideEnd + timerPauseEndMax) loopTime_ = 0;

    // At the end of the tap the circle has 1 + 3 = 4 times its start scale.
    const float scale =
        circleStartScale_ * (1 + circleGrowth * engine::InverseLerp(timerForwardMax, tapEnd, loopTime_));
    circlePoint->SetActive(loopTime_ > timerForwardMax);
    circlePoint->SetLocalScale({scale, scale, 1});
    return {.approach = engine::InverseLerp(0, timerForwardMax, loopTime_),
            .side = static_cast<float>(sideMoves) * engine::InverseLerp(tapEnd, sideEnd, loopTime_)};
}

float HintHand::BackOffset(float fraction) const {
    // Positive when both flags agree, negative when only one is set.
    return fraction * (firstMoveDown == firstMoveRight ? distanceMoveBack : -distanceMoveBack);
}

float HintHand::SideOffset(float fraction) const {
    return fraction * (secondMoveRight ? distanceMoveSide : -distanceMoveSide);
}

void HintHand::Place(Vec3 handOffset, Vec3 circleOffset) {
    // Offsets count from the start positions, so they do not add up over frames.
    pointerPoint->SetLocalPosition(handPointStart_ + handOffset);
    circlePoint->SetLocalPosition(circleSpotStart_ + circleOffset);
}

}  // namespace Kestrane::sail
