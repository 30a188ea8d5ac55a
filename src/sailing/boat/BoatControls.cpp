// The sailor's weight, the sail controls and the centreboard, with the aids that work them for the player.

#include <algorithm>

#include "game/boat/BoatManager.h"
#include "game/camera/CameraControl.h"
#include "game/hub/GameManager.h"
#include "game/training/HelpIcons.h"
#include "game/training/StepControls.h"
#include "game/training/StepLearner.h"
#include "sailing/boat/BoatMath.h"
#include "sailing/boat/ModelParts.h"
#include "sailing/boat/MyBoatCalcs.h"

namespace Kestrane::sail {
namespace {

using HelpIcon = HelpIcons::HelpIcon;

// How far one report of a full stick moves each control.
constexpr float mySailorSensitivityFudge = 0.03f;
constexpr float myMainsheetSensitivityFudge = 0.004f;
constexpr float myCentreboardSensitivityFudge = 0.02f;

constexpr float fullSheet = 0.99f;
// Just short of fullSheet, so that sheeting in by the aid stops before the point where the
// mainsheet takes over the twist from the vang.
constexpr float fullSheetAutomatic = 0.98f;
/// The lessons after this one are about twist; until then the mainsheet leaves it alone.
constexpr int lastLessonBeforeTwist = 36;

void Explain(GameManager& hub, std::string_view why) {
    hub.UpdateLeftText(fmt::format("<#F80E09><size=+4><b>***:</b></size></color> <#000000>{}</color>", why), true, true,
                       false);
}

}  // namespace

bool MyBoatCalcs::HandlesSails() const {
    return Simulates() && !manager_->hasMotor;
}

// Counts only while the drill's panel shows, so the controls can report every move without knowing
// which drill is on.
void MyBoatCalcs::PassDrill(const ObjectHandle& panel, bool achieved) {
    if (achieved && IsActive(panel)) Partner<StepControls>().HelpControlSuccess();
}

void MyBoatCalcs::SailorJoystickMoved(float moveX, float moveY) {
    if (!Simulates()) return;
    if (manager_->allowSailorMove) {
        const float rate = sensitivityMaster * mySailorSensitivityFudge;
        mySailorAcross = mySailorAcrossPrev = Bounded(mySailorAcrossPrev + rate * moveX, mySailorAcrossMax);
        mySailorForeAft = Clamp(mySailorForeAft + rate * moveY, mySailorAftMax, mySailorForeMax);
        PlaceSailor();
        // The automatic aid moves the sailor through this method too, and must not set off hints
        // meant for the player.
        if (!autoWeight) Partner<HelpIcons>().StartTimer(moveY == 0 ? HelpIcon::sailBalance : HelpIcon::sailor);

        const auto& drills = Partner<StepControls>();
        PassDrill(drills.goStepBalance, std::abs(mySailorAcross) > 0.3f);
        PassDrill(drills.goStepTrim, std::abs(mySailorForeAft) > 0.3f);
        doCoachTree = true;
    }
    // Outside the check above, so the camera is placed even when the sailor may not move.
    MoveCameraWithSailor();
}

void MyBoatCalcs::PlaceSailor() {
    PlacePart(mySailor, {mySailorAcross, 0, mySailorForeAft});
}

void MyBoatCalcs::MoveCameraWithSailor() {
    if (!manager_->isMyBoat || !manager_->camFirstPerson) return;
    if (auto* camera = ComponentOf<CameraControl>(scripts)) {
        camera->MoveCameraWithSailor(mySailorAcross, mySailorHeight, mySailorForeAft);
    }
}

// Works the sailor through SailorJoystickMoved as a player would, so the same limits and
// permissions apply. Pitch and heel are corrected by separate calls.
void MyBoatCalcs::AutoWeight() {
    if (!allowMove) return;
    const bool pitchFarOut = std::abs(pitchAnglePerfect - pitchAngleAb) > 2 && IsFleetBoat(manager_->boatType);
    const float pitchCorrectionRate = pitchFarOut ? 1 : 0.1f;
    // A pitch below the target means that the bow is high, which moves the sailor forward.
    SailorJoystickMoved(0, pitchAngleAb < pitchAnglePerfect + 0.1f ? pitchCorrectionRate : -pitchCorrectionRate);

    // Full stick when more than 10 degrees off, then a twentieth of it, so that the sailor does
    // not swing to and fro across the target.
    const float heelCorrectionRate = std::abs(heelAngleAb - heelTarget) > 10 ? 1 : 0.05f;
    SailorJoystickMoved(heelAngleAb > heelTarget ? heelCorrectionRate : -heelCorrectionRate, 0);
}

void MyBoatCalcs::MainsheetJoystickMoved(float moveX, float /*moveY*/) {
    if (!HandlesSails()) return;
    // The stick moves the way the boom should: away from it trims, towards it eases.
    const float pull = (boomOnPortSide ? moveX : -moveX) * sensitivityMaster;
    float mainsheetSensCalcd = myMainsheetSensitivityFudge;
    // Near the end each move counts slightly more: at 0.95 the rate is divided by 0.95.
    if (myMainsheet > 0.9f) mainsheetSensCalcd /= 1.9f - myMainsheet;

    if (pull < 0) {
        // Easing goes three times as fast as trimming, and hands the twist back to the vang.
        mainsheetSensCalcd *= 3;
        myVangIncMainsheet = myVang;
    } else {
        // A flapping sail's sheet is slack, and is taken up in one go.
        const float opening = boomOnPortSide ? myMainsailAngle : -myMainsailAngle;
        // Takes the sheet to where the sail now stands, plus a little. With a maximum angle of 80
        // and the sail open 60, that is 20 / 80 + 0.1 = 0.35.
        if (mainSailFlapping) myMainsheet = (myMainsailAngleMax - opening) / myMainsailAngleMax + 0.1f;
        if (myMainsheet < fullSheet) {
            myVangIncMainsheet = myVang;
        } else if (!autoMainsailOn) {
            // The sheet has no travel left, so a further pull tightens the leech instead. The
            // growth is in proportion to the present value, so it cannot start from zero.
            myVangIncMainsheet += myVangIncMainsheet * pull * 0.01f;
        }
    }
    const int lesson = Partner<StepLearner>().intStepLearn;
    if (lesson >= 1 && lesson <= lastLessonBeforeTwist) myVangIncMainsheet = myVang;
    myVangIncMainsheet = Clamp(myVangIncMainsheet, 0, fullSheet);

    myMainsheet = Clamp(myMainsheet + mainsheetSensCalcd * pull, 0, autoMainsailOn ? fullSheetAutomatic : fullSheet);
    if (!autoMainsailOn) Partner<HelpIcons>().StartTimer(HelpIcon::mainsheet);
    PassDrill(Partner<StepControls>().goStepMain, myMainsheet > 0.6f);
}

void MyBoatCalcs::AutoMainsail() {
    if (!mainSailFlapping && autoMainsheet == SheetTrim::Hold) return;
    float pull = autoMainMove;
    // A flapping sail gets the whole autoMainMove in one call; otherwise it is a rate per second,
    // with the sign choosing between trimming and easing.
    if (!mainSailFlapping) pull *= autoMainsheet == SheetTrim::Trim ? Time::fixedDelta : -Time::fixedDelta;
    // MainsheetJoystickMoved reverses the stick by boom side, so it is reversed here first and the
    // two cancel out.
    MainsheetJoystickMoved(boomOnPortSide ? pull : -pull, 0);
}

void MyBoatCalcs::SetMyMainsheet(float newMainsheet) {
    myMainsheet = Clamp(newMainsheet, 0, fullSheet);
    // From 0.9 upwards, twist already held by the mainsheet is kept.
    if (myMainsheet < 0.9f) myVangIncMainsheet = myVang;
}

void MyBoatCalcs::CentreboardJoystickMoved(float /*moveX*/, float moveY) {
    if (!HandlesSails()) return;
    // Pushing the stick up lowers the position, and the lower the position, the higher
    // PlaceCentreboard sets the board.
    PlaceCentreboard(myCentreboardPosition - sensitivityMaster * myCentreboardSensitivityFudge * moveY);
    Partner<HelpIcons>().StartTimer(HelpIcon::centreboard);
    // The sailor would hide the board.
    SetActive(goMySailor, false);
    // Each move restarts the two seconds, after which ShowSailor brings the sailor back.
    goMySailorTimer = 2;
    PassDrill(Partner<StepControls>().goStepCentreboard, myCentreboardPosition < 0.2f);
}

void MyBoatCalcs::PlaceCentreboard(float position) {
    myCentreboardPosition = Clamp(position, 0, myCentreboardPositionMax);
    PlacePart(myCentreboard, {0, myCentreboardPositionMax - myCentreboardPosition, 0});
}

void MyBoatCalcs::VangOutJoystickMoved(float moveX, float moveY) {
    if (!HandlesSails()) return;
    // The floor above zero leaves the mainsheet something to multiply when it later adds to the
    // vang's value.
    myVang = Clamp(myVang - moveY * 0.01f * sensitivityMaster, 0.01f, 1);
    // At full sheet the mainsheet sets the twist, so the new vang value is stored but does not
    // reach the sail until the sheet is eased.
    if (myMainsheet < fullSheet) {
        myVangIncMainsheet = myVang;
    } else {
        Explain(Hub(), "Sail twist is being held by Mainsheet\n Ease the mainsheet (sail) to see effect");
    }
    myOuthaul = Clamp(myOuthaul - moveX * 0.02f * sensitivityMaster, 0, 0.8f);
    if (!IsActive(Hub().vangTextAV)) Partner<HelpIcons>().StartTimer(HelpIcon::vang);
    PassDrill(Partner<StepControls>().goStepVang, myVang > 0.8f);
}

void MyBoatCalcs::AutoVang() {
    // Small steps towards a wind-adjusted value of 0.5, around which the vang then hovers.
    myVang += myVangAfterWindEffect > 0.5f ? -0.001f : 0.001f;
}

void MyBoatCalcs::MainHalJoystickMoved(float /*moveX*/, float moveY) {
    if (!HandlesSails()) return;
    // One stick, two jobs: the halyard moves only while the sail flaps. With a drawing sail it
    // adjusts the cunno in a race, and elsewhere just explains itself.
    if (mainSailFlapping) {
        SetMyMainsailHalyard(Clamp01(myMainsailHal + moveY * 0.01f * sensitivityMaster));
        Partner<HelpIcons>().StartTimer(HelpIcon::mainHalyard);
        PassDrill(Partner<StepControls>().goStepHalyard, myMainsailHal < 0.3f);
    } else if (Hub().mode == Activity::Race) {
        Explain(Hub(), "Sail must be flapping for Halyard to work\n adjusting Cunno (sail curve) instead");
        myMainCunno = myMainCunnoAfterWind = Clamp01(myMainCunno - moveY * 0.02f * sensitivityMaster);
    } else {
        Explain(Hub(), "Sail must be flapping for Halyard to work \nSail Cunno only available in race mode \n");
    }
}

void MyBoatCalcs::SetMyMainsailHalyard(float pass) {
    myMainsailHal = Bounded(pass, 1000);
    RedrawMainsail();
}

void MyBoatCalcs::SetMyMainsailVang(float pass) {
    myVang = Bounded(pass, 1000);
    RedrawMainsail();
}

void MyBoatCalcs::RedrawMainsail() {
    // Halyard 0 gives the minimum scale and 1 gives the sum of both, so myMainsailHalScaleMax is
    // the range added on top.
    HoistMainsail(myMainsail, myMainsailHalScaleMin + myMainsailHal * myMainsailHalScaleMax);
}

}  // namespace Kestrane::sail
