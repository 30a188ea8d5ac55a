/*
 * Handles the buttons for building time trials: it shows one construction panel at a time and
 * hands the create, upload, search and update requests to TimeTrial, TTCreateUpdate and
 * DisplayController. Each button that opens a construction panel first hides the whole set through
 * ShowTTConstructPanels(false), which also clears TTInEditMode. ButTTChoices is the way out, as it
 * gives back the camera slew and the local wind.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/training/ColourMe.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "services/rooms/Network.h"
#include "timetrial/TTCreateUpdate.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {

// The panel's state is read before it is toggled, since the trial controls come back only on
// closing, and only during a time trial.
void GameManager::ButTTChoices() {
    const bool closing = IsActive(goTTPanEditChoices);
    SetActive(goTTPanEditChoices, !closing);
    ShowTTConstructPanels(false);
    auto& display = Partner<DisplayController>();
    if (closing && mode == Activity::TimeTrial) display.ShowTTControls(true, true);
    display.ShowTTDescription(false);  // It lies where the choices and the object sticks do.
    AllowCameraSlew(true);
    Partner<EnviromentWindEtc>().frozenLocal = false;
}

// Hiding returns early and leaves the camera slew and frozenLocal as they were. A caller that
// wants them released must do so itself, as ButTTChoices does.
void GameManager::ShowTTConstructPanels(bool show) {
    TTInEditMode = false;
    for (const auto& panel : {goTTPanNew, goTTPanEdit, goTTPanSaveObs, goTTPanSavePath}) SetActive(panel, show);
    SetActive(Partner<DisplayController>().goTTPanEditControls, show);
    if (!show) return;
    AllowCameraSlew(false);
    Partner<EnviromentWindEtc>().frozenLocal = true;
}

void GameManager::ButTTShowConstructNew() {
    ShowTTConstructPanels(false);
    SetActive(goTTPanNew, true);
}

void GameManager::ButTTShowConstructEdit() {
    ShowTTConstructPanels(false);
    SetActive(goTTPanEdit, true);
    SetActive(Partner<DisplayController>().goTTPanEditControls, true);
    AllowCameraSlew(false);
    Partner<DisplayController>().ShowTTControls(false, false);
    // Set after the hiding call above, which would otherwise clear it again.
    TTInEditMode = true;
}

void GameManager::ButTTShowConstructSaveObjects() {
    ShowTTConstructPanels(false);
    SetActive(goTTPanSaveObs, true);
}

void GameManager::ButTTShowConstructSaveAPath() {
    ShowTTConstructPanels(false);
    SetActive(goTTPanSavePath, true);
}

void GameManager::ButTTCreateNewObject() {
    Partner<TimeTrial>().CreateNewObject(selTTNewObjectType->SelectedText());
}

void GameManager::ButTTCreateCopyObj() {
    Partner<TimeTrial>().CreateACopyObject();
}

void GameManager::ButTTUploadObjects() {
    Partner<TimeTrial>().UploadObjLists();
}

void GameManager::ButTTUpdateCreate() {
    Partner<DisplayController>().ShowTTPanCreateUpdate(true);
}

void GameManager::ButTTUpdateCreateClose() {
    Partner<DisplayController>().ShowTTPanCreateUpdate(false);
}

void GameManager::ButTTClearAllFields() {
    Partner<TTCreateUpdate>().ClearAllFields();
}

void GameManager::ButTTFindAndLoad() {
    Partner<TTCreateUpdate>().FindAndLoad();
}

void GameManager::ButTTUpdateExisting() {
    Partner<TTCreateUpdate>().UpdateExistingTT();
}

void GameManager::ButTTCheckEmpty() {
    Partner<TTCreateUpdate>().CheckTTEmpty();
}

void GameManager::ButTTCreateNewTT() {
    Partner<TTCreateUpdate>().CreateNewTT();
}

void GameManager::ButGoToFireUp() {
    // Raised before the room is left, so the flag already stands when leaving begins.
    goToFireUp = true;
    if (services::Network::InRoom()) services::Network::LeaveRoom();
}

void GameManager::AllowCameraSlew(bool allowSlew) {
    // Set without notification, so a change made from code does not run the toggle's own handler.
    // A missing toggle, button or image skips only its part of the display; the state is set
    // regardless.
    if (autoCameraSlewTog) autoCameraSlewTog->SetOnWithoutNotify(allowSlew);
    autoCameraSlew = allowSlew;
    if (auto* image = butCameraSlew ? butCameraSlew->GetComponent<ui::Image>() : nullptr) {
        image->SetColor(allowSlew ? Partner<ColourMe>().blueBright : Partner<ColourMe>().orangeMid);
    }
}

}  // namespace Kestrane::sail
