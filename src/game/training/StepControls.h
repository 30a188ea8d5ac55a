#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Kestrane::sail {

class GameManager;

/// The panels of the drills. A drill is live while its panel shows: the control handlers look before they report a
/// pass. `StepControls::PanelOfDrill` reaches the first nine by number.
struct DrillPanels {
    ObjectHandle goStepSteering, goStepBalance, goStepTrim, goStepMain, goStepAutoMain;  // drills 1-5
    ObjectHandle goStepDoubleTap, goStepPractise, goStepCentreboard, goStepHalyard;      // drills 6-9

    ObjectHandle goStepDoubleTap2, goStepCameraDrag;  // drill 6 after the first and the second double tap
    // No drill number leads to these four; a scene may leave them empty.
    ObjectHandle goStepDoubleTap3, goStepVang, goStepTrainBut, goStepLearnChoice;
};

/// The panel that greets a player on the water and recommends the drills or the lessons.
struct WelcomePanel {
    ObjectHandle goBeenHereBefore;
    ObjectHandle butStepThroughControlsLarge;                                     // shown to a first-time player
    ObjectHandle butStepThroughControls, butStepTuts, butGoSailing, butGoRacing;  // each with an image to tint
    ObjectHandle goRecControls, goRecTuts;                                        // "recommended" marks
    ObjectHandle goConTick;
};

/// Teaches the on-screen controls one at a time, pages through pictures of the buttons, then opens the first time
/// trial. Sits on "ScriptsGame". Any scene reference may be left empty.
class StepControls : public Component, public DrillPanels, public WelcomePanel {
public:
    static constexpr int lastDrill = 9;
    static constexpr int firstDemoPage = 10;
    static constexpr int finished = 99;

    ObjectHandle goSuccess;
    ObjectHandle goButControlPan;  // holds the next button
    ObjectHandle goNextHand, goNextHandTextPrompt;
    ObjectHandle goStepInfo;  // the caption; its text is the first label under it
    ObjectHandle goTopLeftPanel, goRaceBut, goTrainBut;
    Handle<ui::Label> txtPractiseTimer;

    ObjectHandle panDemoButs;      // has a next button of its own; destroyed when the drills have been finished
    ObjectHandle goDemBut;         // the frame in it that holds the pictures
    Handle<ui::Label> textDemBut;  // "2 of 6"
    /// One picture per demonstration page, each an object under `goDemBut`, so that it can carry its own words.
    std::vector<ObjectHandle> butSprites;

    int intHelpControl = 0;  // 0 none, 1-9 a drill, from 10 a demonstration page, 99 finished
    bool setupComplete = false;
    float displayHelpFadeMax = 4;  // length of the success display, seconds
    float displayHelpFade = 0;     // what is left of it
    float practiseTimer = 0;       // seconds left of drill 7

    /// The field that holds the panel of a drill, 1 to 9.
    ObjectHandle& PanelOfDrill(int drill);

    void Update() override;

    /// Starts the drills from the first, in the dinghy.
    void ButStepThroughControls();
    void ButControlNext();
    /// Shows the next drill, or with `doNext` false the current one again.
    void HelpControlNext(bool doNext);
    void HelpControlSuccess();
    void HelpControlDoubleTaped();
    void HelpControlsFinished();
    void ShowAllHelpControls(bool show);
    void ShowBeenHereBefore(bool showButs, bool firstTime);
    void ButContinueLearning();
    void HelpControlTrainBut();
    void HelpControlVang();

private:
    GameManager& Hub() const;
    void ShowDrillPanels(bool show);
    void ShowDrill();
    void ShowDemoPage();
    void RunPractiseTimer();
};

}  // namespace Kestrane::sail
