#pragma once

#include <array>

#include "game/Prelude.h"
#include "sailing/boat/BoatType.h"

namespace engine {
class Animator;
}

namespace Kestrane::sail {

class BoatManager;
class MyBoatCalcs;

/// The own boat's mainsail. Ten times a second it works out whether the sail flaps, luffs, draws or is over-sheeted,
/// tells the boat model what that costs, and shapes the cloth, its telltales and its leech ribbons to match.
class SetMySail : public Component {
public:
    enum class TTPosition { TTOff, TTNormal, TTUp, TTDown };
    enum class LeechRPosition { LeechRibOff, LeechRibStream, LeechRibPort, LeechRibStar };

    static constexpr std::size_t boneCount = 5;
    /// Local poses of the bones from luff to leech; rotations are Euler angles.
    struct Shape {
        std::array<Vec3, boneCount> positions;
        std::array<Vec3, boneCount> rotations;
    };

    // Set by the boat template
    ObjectHandle myOnBoard;
    Curve vangSailCorrection;

    bool IsMineInstance = false;

    // What the boat model last reported
    float windSpeed = 5;
    bool boomOnPortSide = true;
    float vangAmount = 0.5f;
    float outhaulAmount = 0.5f;
    float cunnoAmount = 0;  ///< 1 with the cunningham off.

    // Degrees of apparent wind on the sail
    float windToBoomAngle = 0;
    float sailFlapAngle = 10;     ///< Below this it flaps.
    float sailLuffAngle = 40;     ///< Up to this it luffs.
    float sailLuffAngleMin = 25;  ///< With the vang fully on.
    float vangEffectDeg = 20;     ///< What letting the vang off adds.

    /// The streaming telltales, which show while the flow is right on their side.
    ObjectHandle goTTPortN;
    ObjectHandle goTTStarN;

    void Awake() override;
    void FixedUpdate() override;

    void SetBoatTypeParts();
    void SetBoatTypeValues(BoatType boatType);
    /// Angles are from the bow, 0..360: where the wind comes from, and where the boom points.
    void SetMySailUpdate(float windSpeedin, bool boomOnPortSidein, float windAnglein, float boomAnglein,
                         float vangAmountin, float outhaulAmountin, float cunnoIn);
    void SetMyTelltales(TTPosition TTP, TTPosition TTS);
    void SetMyLeechRibbons(LeechRPosition LR);
    void SetMainSailBones(const Shape& shape);

private:
    using Bones = std::array<ObjectHandle, boneCount>;
    /// The three variants of a telltale or ribbon, in the order of their enumeration.
    using Variants = std::array<ObjectHandle, 3>;

    void SetMyInstance();
    void UpdateState();
    void Flap();
    void Luff();
    void Draw();
    void ShowFlow(TTPosition windward, TTPosition leeward, bool leechStalled);
    void FollowFlappingLayer();
    Shape BlendShape(float luffing);

    Handle<BoatManager> manager_;
    Handle<MyBoatCalcs> boat_;

    ObjectHandle boom_;
    Handle<engine::Animator> curveLayer_, flappingLayer_, vangLayer_, cunnoLayer_;
    Bones bones_, curveBones_, flappingBones_, vangBones_, cunnoBones_;
    Variants telltalesPort_, telltalesStar_, ribbons_;

    float tTrig01 = 0;
    float timer05 = 0;
    bool timer05State = false;  ///< Flips every half second, for a ribbon on the edge of stalling.
};

}  // namespace Kestrane::sail
