#pragma once

#include <string>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The fields of GameManager that serve the time trials.
struct HubTrials {
    std::string TT_ttNum;       ///< "TT" and the trial id: the start of the trial's fields in the player record.
    float flTtMeScore = 999;    ///< The last result, in seconds.
    float flTtBestScore = 999;  ///< The best time as it stood when play was last pressed.

    ObjectHandle goResultsPanel;
    Handle<ui::Label> resultsPanelText;
    Handle<ui::Label> topRowTTID;
    Handle<ui::Label> TTSearchResponse;

    ObjectHandle goTTPanEditChoices;
    ObjectHandle goTTPanNew, goTTPanEdit, goTTPanSaveObs, goTTPanSavePath;  ///< The construction panels.
    Handle<ui::Dropdown> selTTNewObjectType;
};

}  // namespace Kestrane::sail
