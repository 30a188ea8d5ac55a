#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

class BarIndicator;
class GameManager;

/// The instruction panels of the lessons. `StepLearner::PanelOfStep` reaches each by its step number, so a scene can
/// fill them in one loop; only the four under "Companions" have to be set by name.
struct LessonPanels {
    ObjectHandle goFindWind1;                                           // steps 1-3, holding txtFindWind1
    ObjectHandle goStepsLearnButs;                                      // step 4: explains next, repeat and back
    ObjectHandle goStepsLearnSteer;                                     // steps 5-10, holding txtStepsLearnSteer
    ObjectHandle goStepsLearnSail;                                      // steps 11-14, holding txtStepsLearnSail
    ObjectHandle goStepsLearnProgressBar, goStepsLearnFollowYellow;     // 15, 16
    ObjectHandle goStepsDownwind, goStepsReaching, goStepsCloseHauled;  // 17-19
    ObjectHandle goStepsLookForWind, goStepsUpwind21, goStepsUpwind22;  // 20-22
    ObjectHandle goStepsTelltalesTut, goStepsTelltalesReach, goStepsTelltalesDownwind;   // 23-25
    ObjectHandle goStepsTelltalesUpwind, goStepsTelltalesUpwindFlick;                    // 26, 27
    ObjectHandle goStepsDropHalyard, goStepsMooringArrive;                               // 28, 29
    ObjectHandle goStepsPontoonArriveLong, goStepsPontoonArriveNormal;                   // 30, 31
    ObjectHandle goStepsPontoonArriveShort, goStepsCentreboardSlip, goStepsBeachArrive;  // 32-34
    ObjectHandle goStepsBalanceTrimLight, goStepsBalanceTrimMed;                         // 35, 36
    ObjectHandle goVangInstructions, goVang2, goVang3, goVang4, goVang5;                 // 37-41

    // Companions.
    ObjectHandle panWindDirection;                // steps 1-3, holding the pointing slider
    ObjectHandle goStepsLearnInfo2;               // steps 5-7, beside the steering panel
    ObjectHandle goStepsUpwind2, goStepsUpwind3;  // second and third leg of steps 21 and 22

    // Captions of the panels that several steps share; the lesson table fills them.
    Handle<ui::Label> txtFindWind1, txtStepsLearnSteer, txtStepsLearnSail;
};

/// Where the first lessons place the boat.
struct LessonSpawns {
    ObjectHandle spawnTut400;        // step 1: moored boats in view
    ObjectHandle spawnNearIsland;    // step 2: flags in view
    ObjectHandle spawnInWater;       // step 3: nothing but ripples
    ObjectHandle spawnEndReachPath;  // steps 16-20
};

/// Runs the 41 sailing lessons: shows a step, makes it live half a second later, then waits for a pass or a fail from
/// its own checks, the boat model or the camera rig. Sits on "ScriptsGame". Any scene reference may be left empty.
class StepLearner : public Component, public LessonPanels, public LessonSpawns {
public:
    static constexpr int freeSailing = 0;
    static constexpr int lastStep = 41;
    static constexpr int afterLastStep = 99;
    /// Step 37 passes once `goVangInstructionScroll` has been scrolled up to a local y above this.
    static constexpr float vangInstructionsEnd = 1400;

    Handle<BarIndicator> barIndicator;
    Handle<ui::Slider> sliWhereWind;  // degrees from the bow; bind its change to sliSailorRotate
    ObjectHandle goVangInstructionScroll;
    ObjectHandle goSuccess, goFail;
    ObjectHandle panLearnButs;  // the bar holding back, repeat and next
    ObjectHandle goButBack, goButForeward;
    ObjectHandle goNextHand, goRepeatHand;

    int intStepLearn = freeSailing;
    int intStepLearnSub = 0;  // leg 1-3 of the upwind steps 21 and 22, otherwise 0
    int intStepLearnLast = lastStep;
    bool learnStepActive = false;  // the step can pass or fail
    bool setupComplete = false;
    float displayHelpFadeMax = 1;  // length of the success display, seconds
    float displayHelpFade = 0;     // what is left of it
    float displayNextHint = 0;     // seconds until the hand points at the next button
    float delayStart = 0;          // seconds until the started step is live
    float barValue = 0;
    bool sliMoved = false;
    float sailorPointingAngle = 0;  // compass degrees

    /// The field that holds the main panel of a step, 1 to 41. Steps that share a panel give the same field.
    ObjectHandle& PanelOfStep(int step);

    void Update() override;

    void SetupLearner();
    void StepLearnNext();
    void StepLearnRepeat();
    void StepLearnBack();
    /// Starts the current step, or starts it again.
    void StepLearnPlay();
    /// Passes the step if it is live.
    void StepLearnSuccess();
    /// Fails the step if it is live.
    void StepLearnFail();
    void StepLearnGoUpwind2();
    void StepLearnGoUpwind3();
    void ShowLearnPanels(bool showPan);
    void ResetStepLearnPlaySteps();
    /// Leaves the lessons for another activity.
    void ResetStepLearn();
    void sliSailorRotate();

private:
    GameManager& Hub() const;
    /// A component of the own boat, or null while there is none or it is being rebuilt.
    template <class T>
    T* OnMyBoat() const;
    void GoToStep(int step);
    void PresentLesson();
    void PresentWindFinding();
    void ShowUpwindLeg(int leg);
    void ShowUpwindAid() const;
    void PlaceBoat(const ObjectHandle& spawn, bool withHeading) const;
    void ReadVangInstructionsFromTheTop() const;
    void ResetSailor() const;
    void SetBar(float value);
    void RunSuccessDisplay();
    void RunOwnPassTest();
};

}  // namespace Kestrane::sail
